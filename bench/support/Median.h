#pragma once

#include <algorithm>

// The middle run of a benchmark's timings (the upper middle for an even count), the figure every budget
// is held to; 0 for no runs.
template <class Runs> double median(Runs runs)
{
    if (runs.empty())
        return 0;
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}
