#include "services/OtherQueues.h"

#include "services/Backend.h"

#include <QPointer>

OtherQueues::OtherQueues(BackendConfig config, QString key_dir, Clock &clock, QObject *parent)
    : QObject(parent), _config(std::move(config)), _key_dir(std::move(key_dir)), _clock(clock)
{
}

OtherQueues::~OtherQueues() = default;

void OtherQueues::replay(const QString &folder)
{
    if (_running.contains(folder))
        return;
    auto backend = std::make_shared<Backend>(_config, folder, _clock, nullptr, _key_dir);
    if (!backend->is_configured() || backend->pending_count() == 0)
        return;
    _running.insert(folder, backend);
    run(folder, backend.get());
}

void OtherQueues::stop(const QString &folder)
{
    _running.remove(folder);
}

QCoro::Task<> OtherQueues::run(QString folder, Backend *backend)
{
    QPointer<OtherQueues> alive(this);
    QPointer<Backend> still(backend);
    co_await backend->flush_pending();
    if (!alive || !still || _running.value(folder).get() != backend)
        co_return;
    _running.remove(folder);
    Q_EMIT finished(folder);
}
