/*
 * Parks sleeping coroutines in a list until advance_ms() moves the time to their end or past it.
 * The time jumps to its new value before any of them is resumed, so a resumed coroutine reads the
 * final time rather than its own deadline, and its next sleep counts from there.
 */
#include "HeldClock.h"

#include <cmath>

struct HeldClock::Awaiter {
    HeldClock &clock;
    qint64 until;

    // A wait of zero seconds or less is over already and does not suspend.
    bool await_ready() const { return clock._ms >= until; }
    void await_suspend(std::coroutine_handle<> handle) { clock._waits.append({until, handle}); }
    void await_resume() const {}
};

QCoro::Task<> HeldClock::sleep(double seconds)
{
    co_await Awaiter{*this, _ms + std::llround(seconds * 1000.0)};
}

void HeldClock::advance(double seconds)
{
    advance_ms(std::llround(seconds * 1000.0));
}

void HeldClock::advance_ms(qint64 ms)
{
    _ms += ms;
    QList<std::coroutine_handle<>> over;
    for (qsizetype i = 0; i < _waits.size();) {
        if (_waits[i].until <= _ms) {
            over << _waits[i].resume;
            _waits.removeAt(i);
        } else {
            ++i;
        }
    }
    // Resumed only once the list is settled: a resumed wait may ask for the next one.
    for (const auto &handle : over)
        handle.resume();
}
