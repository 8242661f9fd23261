// Synthesis of all five sound effects, on one thread: budget 15 ms.
#include "services/SoundSynth.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main()
{
    constexpr double BUDGET_MS = 15.0;
    constexpr int RUNS = 30;
    std::vector<double> times;
    qsizetype samples = 0;
    for (int run = 0; run < RUNS; ++run) {
        QElapsedTimer timer;
        timer.start();
        const auto sounds = SoundSynth::render_all();
        // Taken before the samples are counted, so the counting is not part of the time.
        times.push_back(timer.nsecsElapsed() / 1e6);
        // Set back in each run, so the printed figure is for one rendering and not for all 30. A
        // sample takes two bytes.
        samples = 0;
        for (const QByteArray &pcm : sounds)
            samples += pcm.size() / 2;
    }
    std::sort(times.begin(), times.end());
    // The upper middle of the 30 sorted runs, index 15.
    const double median = times[times.size() / 2];
    std::printf("sfx synthesis: %lld samples, median %.2f ms, best %.2f ms, worst %.2f ms (budget %.0f ms)\n",
                static_cast<long long>(samples), median, times.front(), times.back(), BUDGET_MS);
    return median <= BUDGET_MS ? 0 : 1;
}
