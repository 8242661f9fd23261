#pragma once

#include "services/Clock.h"

#include <QList>

// A clock for tests: every wait is recorded and moves the time on at once, without waiting.
class FakeClock : public Clock {
public:
    using Clock::sleep;
    QCoro::Task<> sleep(double seconds, CancelToken cancel = {}) override;
    qint64 monotonic_ms() const override { return _ms; }
    qint64 unix_seconds() const override { return _unix_start + _ms / 1000; }

    void set_unix_seconds(qint64 now);
    void advance(double seconds);
    const QList<double> &waits() const { return _waits; }
    void forget_waits() { _waits.clear(); }

private:
    QList<double> _waits;
    qint64 _ms = 0;
    qint64 _unix_start = 1'800'000'000;
};
