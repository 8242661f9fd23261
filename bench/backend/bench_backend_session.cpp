// The sealed session file on the UI thread: opening it is part of start-up, sealing it follows every
// sign-up and renewal. The key stretching is the cost; budget 100 ms for each, median of the runs.
#include "services/Session.h"
#include "services/SessionCrypto.h"
#include "services/SessionStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr double BUDGET_MS = 100.0;
    constexpr int RUNS = 25;

    QTemporaryDir dir;
    const SessionStore store(
        dir.filePath(QStringLiteral("session.dat")),
        SessionCrypto::device_passphrase(QStringLiteral("ztr"), QStringLiteral("bench-device")));
    const Session session{QString(900, QLatin1Char('a')), QString(40, QLatin1Char('r')), 1'800'000'000,
                          QStringLiteral("6f1c2a9e-0b7d-4c1e-9a55-1d2e3f4a5b6c")};

    std::vector<double> saves;
    std::vector<double> loads;
    for (int run = 0; run < RUNS; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!store.save(session)) {
            std::printf("session save failed\n");
            return 1;
        }
        saves.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        const auto loaded = store.load();
        loads.push_back(timer.nsecsElapsed() / 1e6);
        if (!loaded || loaded->access_token != session.access_token) {
            std::printf("session did not open\n");
            return 1;
        }
    }
    const double save_ms = median(saves);
    const double load_ms = median(loads);
    std::printf("session save: median %.1f ms, open: median %.1f ms (budget %.0f ms each, %d runs)\n",
                save_ms, load_ms, BUDGET_MS, RUNS);
    return save_ms <= BUDGET_MS && load_ms <= BUDGET_MS ? 0 : 1;
}
