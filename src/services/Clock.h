#pragma once

#include "services/Cancellation.h"

#include <QCoroTask>
#include <QDateTime>
#include <QtGlobal>

// The one place where the game waits or reads the time. Services take a Clock by reference so that
// tests can swap in a clock that records the waits it is asked for and completes them at once.
class Clock {
public:
    virtual ~Clock() = default;

    // Ends early, at once, when the cancellation is (or already was) cancelled.
    virtual QCoro::Task<> sleep(double seconds, CancelToken cancel = {});
    // Ends early when the owner is destroyed, so that a wait of a screen or a helper never outlives it:
    // false then. The owner may still look alive to whoever resumes (its destruction is under way), so
    // the result, not a pointer to the owner, says whether to go on.
    [[nodiscard]] QCoro::Task<bool> sleep(double seconds, const QObject &owner);
    virtual qint64 monotonic_ms() const;
    virtual qint64 unix_seconds() const;
    // The time in the device's own time zone: whose date is the player's calendar day.
    QDateTime local_time() const { return QDateTime::fromSecsSinceEpoch(unix_seconds()); }
};
