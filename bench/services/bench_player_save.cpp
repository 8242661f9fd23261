// One change of a large profile, written to its file: budget 2 ms with 1,200 scored questions and
// 240 completed stages.
#include "core/RoundSummary.h"
#include "services/ConfigFile.h"
#include "services/Player.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr double BUDGET_MS = 2.0;
    constexpr int SCORED = 1200;
    constexpr int STAGES = 240;
    constexpr int RUNS = 200;

    QTemporaryDir dir;
    Player player(dir.filePath(QStringLiteral("player.cfg")));
    QJsonObject stars;
    // Eight sections of 30 stages: i = 0 gives "section0:1" and i = 239 gives "section7:30". The
    // stars go round 1, 2, 3.
    for (int i = 0; i < STAGES; ++i)
        stars.insert(QStringLiteral("section%1:%2").arg(i / 30).arg(i % 30 + 1), i % 3 + 1);
    QJsonArray scored;
    // 150 questions to a section, numbered through with four digits: i = 7 gives "section0-q0007",
    // i = 1199 gives "section7-q1199".
    for (int i = 0; i < SCORED; ++i)
        scored.append(QStringLiteral("section%1-q%2").arg(i / 150).arg(i, 4, 10, QLatin1Char('0')));
    // Fills the profile in one step before any timer starts, so the cost of building it is in none
    // of the samples.
    player.apply_server_profile(QJsonObject{{QStringLiteral("nickname"), QStringLiteral("Bench")},
                                            {QStringLiteral("points"), 5000},
                                            {QStringLiteral("hints"), 3},
                                            {QStringLiteral("stars"), stars},
                                            {QStringLiteral("scored"), scored}});

    std::vector<double> times;
    std::vector<double> in_memory;
    for (int run = 0; run < RUNS; ++run) {
        // The same work without the disk, to tell the code's share from the file system's.
        QElapsedTimer serialise;
        serialise.start();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        player.to_config().write(buffer);
        in_memory.push_back(serialise.nsecsElapsed() / 1e6);

        RoundSummary round;
        round.section_id = QStringLiteral("section0");
        // Goes round the 30 stages of section0, which the prepared stars already name; run 30 is
        // back at stage 1.
        round.stage = run % 30 + 1;
        round.passed = true;
        round.stars = 3;
        round.total_points = 7;
        QElapsedTimer timer;
        // Started only once the round is filled in, so the sample holds apply_round and nothing
        // else.
        timer.start();
        player.apply_round(round);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::sort(in_memory.begin(), in_memory.end());
    // Of 200 sorted runs this is number 100 counted from zero, the upper of the two middle ones.
    const double median = times[times.size() / 2];
    std::printf("player save: serialising alone, median %.3f ms\n", in_memory[in_memory.size() / 2]);
    std::printf(
        "player save: %d scored, %d stages, median %.3f ms, best %.3f ms, worst %.3f ms (budget %.0f ms)\n",
        int(player.scored_ids().size()), player.total_completed(), median, times.front(), times.back(),
        BUDGET_MS);
    // Only the median of the full save decides. The serialising time and the worst run are printed
    // for reading, so one slow disk write does not fail the bench.
    return median <= BUDGET_MS ? 0 : 1;
}
