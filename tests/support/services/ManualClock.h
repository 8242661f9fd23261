#pragma once

#include "services/Clock.h"

#include <QList>

#include <coroutine>

// The clock for tests that must hold time: it stands still until the test moves it, and a wait ends
// only when advance() reaches its end, in the order the waits end (waits that end at the same moment
// in the order they were asked for), or at once when its cancellation is cancelled. A test can thus
// look at a screen in the middle of a pause, or let an answer and a time-out meet in one frame.
class ManualClock : public Clock {
public:
    using Clock::sleep;
    QCoro::Task<> sleep(double seconds, CancelToken cancel = {}) override;
    qint64 monotonic_ms() const override { return _ms; }
    qint64 unix_seconds() const override { return _unix_start + _ms / 1000; }

    // Moves the time on, resuming each wait that is over on the way at its own moment.
    void advance(double seconds);
    void advance_ms(qint64 ms);
    // Waits asked for and not over yet.
    int pending() const { return int(_sleepers.size()); }
    const QList<double> &waits() const { return _waits; }

private:
    struct Sleeper {
        qint64 until;
        std::coroutine_handle<> handle;
    };
    struct Wait;

    void _resume_early(std::coroutine_handle<> handle);

    QList<Sleeper> _sleepers;
    QList<double> _waits;
    qint64 _ms = 0;
    qint64 _unix_start = 1'800'000'000;
};
