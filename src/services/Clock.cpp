#include "services/Clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <coroutine>
#include <memory>
#include <utility>

namespace {

// Ends at the timer or at the cancellation, whichever comes first, and at once when cancelled already.
// Resumed directly from either, so that a wait cancelled while the program shuts down still ends.
struct TimerWait {
    qint64 ms;
    Cancellation *cancel;
    std::unique_ptr<QTimer> timer = std::make_unique<QTimer>();
    QMetaObject::Connection fired{};
    QMetaObject::Connection early{};

    bool await_ready() const noexcept { return cancel && cancel->is_cancelled(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        timer->setSingleShot(true);
        fired = QObject::connect(timer.get(), &QTimer::timeout, [this, handle] { end(handle); });
        if (cancel)
            early = QObject::connect(cancel, &Cancellation::cancelled, timer.get(),
                                     [this, handle] { end(handle); });
        timer->start(std::chrono::milliseconds(ms));
    }
    void await_resume() const noexcept {}

    void end(std::coroutine_handle<> handle)
    {
        // Both connections go before the frame (and the timer with it) does: a slot still running
        // is then kept by the emission, not freed under it.
        timer->stop();
        QObject::disconnect(fired);
        QObject::disconnect(early);
        handle.resume();
    }
};

} // namespace

QCoro::Task<> Clock::sleep(double seconds, CancelToken cancel)
{
    // The timer lives in this coroutine's frame: it is released when the wait ends.
    // A named awaiter, not a temporary: GCC 12 destroys some temporaries of a co_await twice.
    TimerWait wait{std::max<qint64>(0, std::llround(seconds * 1000.0)), cancel.get()};
    co_await std::move(wait);
}

QCoro::Task<bool> Clock::sleep(double seconds, const QObject &owner)
{
    const CancelToken gone = Cancellation::on_destruction(owner);
    co_await sleep(seconds, gone);
    co_return !gone->is_cancelled();
}

qint64 Clock::monotonic_ms() const
{
    static QElapsedTimer since_start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since_start.elapsed();
}

qint64 Clock::unix_seconds() const
{
    return QDateTime::currentSecsSinceEpoch();
}
