// Starts the game process several times on the offscreen platform and reports the time from
// launch to its first painted frame, and its resident memory once the window sits idle.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>

namespace {

constexpr int RUNS = 7;
constexpr double STARTUP_BUDGET_MS = 300;
constexpr double RSS_BUDGET_MB = 80;

double rss_mb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir data;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZENTORRA_DATA_DIR"), data.path());
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));

    QList<double> startups;
    double idle_rss = -1;
    for (int run = 0; run < RUNS; ++run) {
        QProcess game;
        game.setProcessEnvironment(env);
        game.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        game.start(QStringLiteral(ZENTORRA_APP), {QStringLiteral("--report-first-frame")});
        bool painted = false;
        while (!painted && game.waitForReadyRead(5000))
            painted = game.readAllStandardOutput().contains("first-frame");
        const double ms = clock.nsecsElapsed() / 1e6;
        if (!painted) {
            out << "bench_gui_startup: the game never reported a painted frame\n";
            return 1;
        }
        startups << ms;
        if (run == RUNS - 1) {
            QThread::msleep(1500); // let the sound synthesis and the first screen settle
            idle_rss = rss_mb(game.processId());
        }
        game.terminate();
        if (!game.waitForFinished(3000))
            game.kill();
        game.waitForFinished(3000);
    }
    // The first run pays for cold caches; the median of the rest is the figure.
    std::sort(startups.begin() + 1, startups.end());
    const double median = startups.at(1 + (startups.size() - 1) / 2);
    out << QStringLiteral("start-up to first frame: median %1 ms (cold run %2 ms), budget %3 ms\n")
               .arg(median, 0, 'f', 1)
               .arg(startups.first(), 0, 'f', 1)
               .arg(STARTUP_BUDGET_MS);
    out << QStringLiteral("idle window resident memory: %1 MB, budget %2 MB\n")
               .arg(idle_rss, 0, 'f', 1)
               .arg(RSS_BUDGET_MB);
    const bool ok = median <= STARTUP_BUDGET_MS && idle_rss > 0 && idle_rss <= RSS_BUDGET_MB;
    out << (ok ? "within budget\n" : "OVER BUDGET\n");
    return ok ? 0 : 1;
}
