/*
 * Implements one-shot cancellation tokens that can follow an owner's destruction or two other
 * tokens, and wakes the coroutines waiting on them.
 */
#include "services/Cancellation.h"

void Cancellation::cancel()
{
    if (_cancelled)
        return;
    // Set before the signal, so that slots already see it and a nested cancel() returns at once.
    _cancelled = true;
    Q_EMIT cancelled();
}

std::shared_ptr<Cancellation> Cancellation::on_destruction(const QObject &owner)
{
    auto token = std::make_shared<Cancellation>();
    QObject::connect(&owner, &QObject::destroyed, token.get(), &Cancellation::cancel);
    return token;
}

std::shared_ptr<Cancellation> Cancellation::any_of(const std::shared_ptr<Cancellation> &first,
                                                   const std::shared_ptr<Cancellation> &second)
{
    auto either = std::make_shared<Cancellation>();
    for (const std::shared_ptr<Cancellation> &one : {first, second}) {
        if (!one)
            continue;
        if (one->is_cancelled())
            either->cancel();
        QObject::connect(one.get(), &Cancellation::cancelled, either.get(), &Cancellation::cancel);
    }
    return either;
}

void Cancellation::Wait::await_suspend(std::coroutine_handle<> handle)
{
    resumer = QObject::connect(
        &cancellation, &Cancellation::cancelled, &cancellation,
        [this, handle] {
            // Disconnected first: resuming may destroy the coroutine's frame and this Wait with
            // it, so no member may be touched afterwards.
            QObject::disconnect(resumer);
            handle.resume();
        },
        Qt::QueuedConnection);
}
