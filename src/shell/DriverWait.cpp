/*
 * Races a repeating check of the condition against one sleep on the clock; both lead to end(),
 * which lets only the first report.
 */
#include "shell/DriverWait.h"

#include "services/Clock.h"

#include <QCoroTask>
#include <QPointer>

namespace {

// Ends with the wait object at the latest: its time-out never outlives it.
QCoro::Task<> time_out(Clock &clock, int timeout_ms, QPointer<QObject> wait, std::function<void()> expire)
{
    const bool waited = co_await clock.sleep(timeout_ms / 1000.0, *wait);
    // The object is checked again after the sleep because expire holds its bare pointer.
    if (waited && wait)
        expire();
}

} // namespace

DriverWait::DriverWait(std::function<bool()> reached, Clock &clock, QObject *parent)
    : QObject(parent), _reached(std::move(reached)), _clock(clock)
{
    _poll.setInterval(POLL_MS);
    connect(&_poll, &QTimer::timeout, this, &DriverWait::poll);
}

void DriverWait::start(int timeout_ms)
{
    if (_reached()) {
        end(true);
        return;
    }
    _poll.start();
    time_out(_clock, timeout_ms, this, [this] { end(false); });
}

void DriverWait::poll()
{
    if (_reached())
        end(true);
}

void DriverWait::end(bool reached)
{
    // The sleep runs on after a poll has succeeded, so its late call lands here and is dropped.
    if (_ended)
        return;
    _ended = true;
    _poll.stop();
    Q_EMIT finished(reached);
}
