#pragma once

#include <QCoroTask>
#include <QtGlobal>

// The one place where the game waits or reads the time. Services take a Clock by reference so that
// tests can swap in a clock that records the waits it is asked for and completes them at once.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QCoro::Task<> sleep(double seconds);
    virtual qint64 monotonic_ms() const;
    virtual qint64 unix_seconds() const;
};
