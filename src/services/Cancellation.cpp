#include "services/Cancellation.h"

void Cancellation::cancel()
{
    if (_cancelled)
        return;
    _cancelled = true;
    Q_EMIT cancelled();
}

std::shared_ptr<Cancellation> Cancellation::on_destruction(const QObject &owner)
{
    auto token = std::make_shared<Cancellation>();
    QObject::connect(&owner, &QObject::destroyed, token.get(), &Cancellation::cancel);
    return token;
}
