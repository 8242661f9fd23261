/*
 * Advances one 64-bit state per draw, so results depend on the seed and on the order of calls; an
 * added or removed draw shifts all that follow.
 */
#include "SeededRandom.h"

quint64 SeededRandom::next()
{
    // splitmix64: tiny, fast and well distributed for content shuffling.
    quint64 z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededRandom::bounded(int n)
{
    // Returns before drawing, so the state does not move.
    if (n <= 0)
        return 0;
    return int(next() % quint64(n));
}

int SeededRandom::range(int low, int high)
{
    return low + bounded(high - low + 1);
}

bool SeededRandom::chance(int percent)
{
    return bounded(100) < percent;
}
