#pragma once

#include <QtGlobal>

// How fast decoration moves: the fades between screens, pop-ins, shakes, bounces, toast fades and
// the characters' moods. Screen tests run them at 0 (the end state at once) so that none waits real
// time for decoration; the game runs them at 1. A player who asks for reduced motion gets speed 0
// too, whatever the run's own pace, and no confetti. What is not decoration (the feedback pauses,
// the question clock, the stage map's glide) runs on the clock and never reads this.
class Motion {
public:
    static double speed() { return _reduced ? 0 : _speed; }
    static void set_speed(double factor) { _speed = factor > 0 ? factor : 0; }
    // The player's preference: every decoration jumps to its end state while it holds.
    static bool reduced() { return _reduced; }
    static void set_reduced(bool reduced) { _reduced = reduced; }
    // A duration of the game's motions at the current speed.
    static int ms(int real_ms) { return qRound(real_ms * speed()); }
    // Motions that loop for ever (idle floats, a thinking sway) only run while time passes.
    static bool still() { return speed() == 0; }

private:
    static inline double _speed = 1;
    static inline bool _reduced = false;
};
