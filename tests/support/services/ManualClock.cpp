#include "ManualClock.h"

#include <cmath>

QCoro::Task<> ManualClock::sleep(double seconds)
{
    _waits.append(seconds);
    co_await Wait{*this, _ms + std::max<qint64>(0, std::llround(seconds * 1000.0))};
}

void ManualClock::advance(double seconds)
{
    const qint64 target = _ms + std::max<qint64>(0, std::llround(seconds * 1000.0));
    for (;;) {
        // The earliest wait first; one that ends at the same moment as another keeps its turn.
        qsizetype next = -1;
        for (qsizetype i = 0; i < _sleepers.size(); ++i) {
            if (_sleepers[i].until <= target && (next < 0 || _sleepers[i].until < _sleepers[next].until))
                next = i;
        }
        if (next < 0)
            break;
        const Sleeper due = _sleepers.takeAt(next);
        _ms = std::max(_ms, due.until);
        // A resumed wait may ask for new ones; they join the list and are seen in the next round.
        due.handle.resume();
    }
    _ms = std::max(_ms, target);
}
