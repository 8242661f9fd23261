/*
 * Keeps the times of each address's allowed sign-ups, oldest first, and refuses while the last
 * hour holds the full number. There is no lock, and release() needs the exact time given to
 * allow().
 */
#include "SignupLimiter.h"

bool SignupLimiter::allow(const QString &address, qint64 now_ms)
{
    constexpr qint64 HOUR_MS = 3600 * 1000;
    QList<qint64> &times = _recent[address];
    while (!times.isEmpty() && times.first() <= now_ms - HOUR_MS)
        times.removeFirst();
    // A refused attempt is not recorded, so trying again does not lengthen the wait.
    if (times.size() >= _per_hour)
        return false;
    times.append(now_ms);
    // Addresses whose window has emptied are forgotten, so that the table cannot grow without end.
    if (_recent.size() > 10000) {
        for (auto it = _recent.begin(); it != _recent.end();)
            it = (it->isEmpty() || it->last() <= now_ms - HOUR_MS) ? _recent.erase(it) : std::next(it);
    }
    return true;
}

void SignupLimiter::release(const QString &address, qint64 at_ms)
{
    const auto found = _recent.find(address);
    if (found != _recent.end())
        found->removeOne(at_ms);
}
