/*
 * Keeps time as a millisecond count that sleep() itself moves on, so code that waits runs straight
 * through.
 */
#include "FakeClock.h"

#include <cmath>

QCoro::Task<> FakeClock::sleep(double seconds, CancelToken)
{
    _waits.append(seconds);
    advance(seconds);
    co_return;
}

void FakeClock::set_unix_seconds(qint64 now)
{
    // Takes off the time already run, so that unix_seconds() reads now at once.
    _unix_start = now - _ms / 1000;
}

void FakeClock::advance(double seconds)
{
    _ms += std::llround(seconds * 1000.0);
}
