// The sealed session file on the UI thread. Sealing follows every sign-up and renewal, which can fall
// mid-question; opening is part of start-up. The key stretching is the cost, paid once per run: the
// first use (start-up's open, or a first run's first seal) has 100 ms; after it, sealing has 1 ms, a
// whole save (sealing and the atomic write to disk) 10 ms and an open 2 ms, medians of the runs.
#include "Median.h"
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

double elapsed_ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr double FIRST_BUDGET_MS = 100.0;
    constexpr double SEAL_BUDGET_MS = 1.0;
    constexpr double SAVE_BUDGET_MS = 10.0;
    constexpr double OPEN_BUDGET_MS = 2.0;
    constexpr int RUNS = 25;

    QTemporaryDir dir;
    const QString passphrase =
        SessionCrypto::device_passphrase(QStringLiteral("ztr"), QStringLiteral("bench-device"));
    const SessionStore store(dir.filePath(QStringLiteral("session.dat")), passphrase);
    const Session session{QString(900, QLatin1Char('a')), QString(40, QLatin1Char('r')), 1'800'000'000,
                          QStringLiteral("6f1c2a9e-0b7d-4c1e-9a55-1d2e3f4a5b6c")};

    QElapsedTimer timer;
    timer.start();
    if (!store.save(session)) {
        std::printf("session save failed\n");
        return 1;
    }
    const double first_ms = elapsed_ms(timer);

    const QByteArray plain = QByteArray(1000, 'p');
    std::vector<double> seals;
    std::vector<double> saves;
    std::vector<double> loads;
    for (int run = 0; run < RUNS; ++run) {
        timer.restart();
        if (SessionCrypto::seal(plain, passphrase).isEmpty()) {
            std::printf("session seal failed\n");
            return 1;
        }
        seals.push_back(elapsed_ms(timer));
        timer.restart();
        if (!store.save(session)) {
            std::printf("session save failed\n");
            return 1;
        }
        saves.push_back(elapsed_ms(timer));
        timer.restart();
        const auto loaded = store.load();
        loads.push_back(elapsed_ms(timer));
        if (!loaded || loaded->access_token != session.access_token) {
            std::printf("session did not open\n");
            return 1;
        }
    }
    const double seal_ms = median(seals);
    const double save_ms = median(saves);
    const double load_ms = median(loads);
    std::printf("session first save of the run: %.1f ms (budget %.0f); then medians of %d runs: seal %.3f ms "
                "(budget %.0f), save %.2f ms (budget %.0f), open %.3f ms (budget %.0f)\n",
                first_ms, FIRST_BUDGET_MS, RUNS, seal_ms, SEAL_BUDGET_MS, save_ms, SAVE_BUDGET_MS, load_ms,
                OPEN_BUDGET_MS);
    return first_ms <= FIRST_BUDGET_MS && seal_ms <= SEAL_BUDGET_MS && save_ms <= SAVE_BUDGET_MS &&
                   load_ms <= OPEN_BUDGET_MS
               ? 0
               : 1;
}
