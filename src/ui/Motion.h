#pragma once

#include <QtGlobal>

// How fast decoration moves: the fades between screens, pop-ins, shakes, bounces, toast fades and
// the characters' moods. Screen tests run them at 0 (the end state at once) so that none waits real
// time for decoration; the game runs them at 1. What is not decoration (the feedback pauses, the
// question clock, the stage map's glide) runs on the clock and never reads this.
class Motion {
public:
    static double speed() { return _speed; }
    static void set_speed(double factor) { _speed = factor > 0 ? factor : 0; }
    // A duration of the game's motions at the current speed.
    static int ms(int real_ms) { return qRound(real_ms * _speed); }
    // Motions that loop for ever (idle floats, a thinking sway) only run while time passes.
    static bool still() { return _speed == 0; }

private:
    static inline double _speed = 1;
};
