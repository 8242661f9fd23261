/*
 * Holds sleeping coroutines until advance_ms() walks the time to their end or a cancellation wakes
 * them early. The walk stops at each deadline, so a resumed coroutine reads its own deadline as
 * the time, and a new sleep that ends within the same span is served too: moving 5 s on from 0
 * wakes a loop of 2 s sleeps at 2 s and 4 s.
 */
#include "ManualClock.h"

#include <cmath>
#include <utility>

struct ManualClock::Wait {
    ManualClock &clock;
    qint64 until;
    Cancellation *cancel;
    QMetaObject::Connection early{};

    bool await_ready() const noexcept { return until <= clock._ms; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        clock._sleepers.append({until, handle});
        if (cancel) {
            early = QObject::connect(cancel, &Cancellation::cancelled, cancel,
                                     [this, handle] { clock._resume_early(handle); });
        }
    }
    // Drops the cancellation hook, whose lambda points at this awaiter and must not outlive it.
    void await_resume() { QObject::disconnect(early); }
};

QCoro::Task<> ManualClock::sleep(double seconds, CancelToken cancel)
{
    // Recorded even when the token is cancelled already and no wait follows.
    _waits.append(seconds);
    if (cancel && cancel->is_cancelled())
        co_return;
    Wait wait{*this, _ms + std::max<qint64>(0, std::llround(seconds * 1000.0)), cancel.get()};
    co_await std::move(wait);
}

void ManualClock::_resume_early(std::coroutine_handle<> handle)
{
    for (qsizetype i = 0; i < _sleepers.size(); ++i) {
        if (_sleepers[i].handle == handle) {
            // Taken off the list before it is resumed, since the coroutine may sleep again and
            // change the list.
            _sleepers.removeAt(i);
            handle.resume();
            return;
        }
    }
}

void ManualClock::advance(double seconds)
{
    advance_ms(std::llround(seconds * 1000.0));
}

void ManualClock::advance_ms(qint64 ms)
{
    const qint64 target = _ms + std::max<qint64>(0, ms);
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
