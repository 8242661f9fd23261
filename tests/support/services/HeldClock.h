#pragma once

#include "services/Clock.h"

#include <QList>
#include <coroutine>

// A clock for tests that must hold time: waits end only when the test moves the time past them, so
// that what happens before, at and after a deadline can each be watched.
class HeldClock : public Clock {
public:
    QCoro::Task<> sleep(double seconds) override;
    qint64 monotonic_ms() const override { return _ms; }
    qint64 unix_seconds() const override { return 1'800'000'000 + _ms / 1000; }

    // Moves the time on and ends, in the order they were asked for, the waits now over.
    void advance(double seconds);
    void advance_ms(qint64 ms);
    qsizetype waiting() const { return _waits.size(); }

private:
    struct Wait {
        qint64 until;
        std::coroutine_handle<> resume;
    };
    struct Awaiter;

    qint64 _ms = 0;
    QList<Wait> _waits;
};
