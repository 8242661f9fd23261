#pragma once

#include "services/Clock.h"

#include <QList>

#include <coroutine>

// A clock for tests that must hold time: it stands still until the test moves it, and a wait ends only
// when advance() reaches its end, in the order the waits end. A test can thus look at a screen in the
// middle of a pause, or let an answer and a time-out meet in one frame.
class ManualClock : public Clock {
public:
    QCoro::Task<> sleep(double seconds) override;
    qint64 monotonic_ms() const override { return _ms; }
    qint64 unix_seconds() const override { return _unix_start + _ms / 1000; }

    // Moves the time on, resuming each wait that is over on the way at its own moment.
    void advance(double seconds);
    // Waits asked for and not over yet.
    int pending() const { return int(_sleepers.size()); }
    const QList<double> &waits() const { return _waits; }

private:
    struct Sleeper {
        qint64 until;
        std::coroutine_handle<> handle;
    };
    struct Wait {
        ManualClock &clock;
        qint64 until;
        bool await_ready() const noexcept { return until <= clock._ms; }
        void await_suspend(std::coroutine_handle<> handle) { clock._sleepers.append({until, handle}); }
        void await_resume() const noexcept {}
    };

    QList<Sleeper> _sleepers;
    QList<double> _waits;
    qint64 _ms = 0;
    qint64 _unix_start = 1'800'000'000;
};
