// Starts the game process several times on the offscreen platform and reports the time from
// launch to its first painted frame, and its resident memory once the window sits idle: after the
// splash, whose video holds about a second of decoded frames in Qt's player while it plays (that
// figure is shown too). Then the same from launch to the main menu's first frame, against a bare Qt
// window started the same way.
// The menu is opened as the first screen: what stands between is the splash's own wait for its
// video, which is a deliberate pause and not start-up work.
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
constexpr double MENU_FACTOR_BUDGET = 2.5;

struct Launch {
    double ms = -1;        // launch to the reported first frame; negative when none came
    double splash_mb = -1; // while the splash video plays
    double idle_mb = -1;   // once the splash has handed over and the next screen has settled
};

// Memory is read mid-video, then past the five seconds after which the splash has handed over.
constexpr unsigned long SPLASH_PLAYING_MS = 1500;
constexpr unsigned long IDLE_AFTER_MS = 6500;

double rss_mb(qint64 pid);

// One start of the program, until it reports its first painted frame.
Launch launch(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
              bool measure_idle)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    bool painted = false;
    while (!painted && process.waitForReadyRead(5000))
        painted = process.readAllStandardOutput().contains("first-frame");
    Launch result;
    if (painted)
        result.ms = clock.nsecsElapsed() / 1e6;
    if (painted && measure_idle) {
        QThread::msleep(SPLASH_PLAYING_MS);
        result.splash_mb = rss_mb(process.processId());
        QThread::msleep(IDLE_AFTER_MS - SPLASH_PLAYING_MS);
        result.idle_mb = rss_mb(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(3000);
    return result;
}

// The first run pays for cold caches; the median of the rest is the figure.
double warm_median(QList<double> runs)
{
    std::sort(runs.begin() + 1, runs.end());
    return runs.at(1 + (runs.size() - 1) / 2);
}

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
    double splash_rss = -1;
    for (int run = 0; run < RUNS; ++run) {
        const Launch game = launch(QStringLiteral(ZENTORRA_APP), {QStringLiteral("--report-first-frame")},
                                   env, run == RUNS - 1);
        if (game.ms < 0) {
            out << "bench_gui_startup: the game never reported a painted frame\n";
            return 1;
        }
        startups << game.ms;
        idle_rss = std::max(idle_rss, game.idle_mb);
        splash_rss = std::max(splash_rss, game.splash_mb);
    }
    const double median = warm_median(startups);
    out << QStringLiteral("start-up to first frame: median %1 ms (cold run %2 ms), budget %3 ms\n")
               .arg(median, 0, 'f', 1)
               .arg(startups.first(), 0, 'f', 1)
               .arg(STARTUP_BUDGET_MS);
    out << QStringLiteral(
               "idle window resident memory: %1 MB, budget %2 MB (%3 MB while the splash video plays)\n")
               .arg(idle_rss, 0, 'f', 1)
               .arg(RSS_BUDGET_MB)
               .arg(splash_rss, 0, 'f', 1);
    QList<double> bare, menu;
    for (int run = 0; run < RUNS; ++run) {
        bare << launch(QStringLiteral(BARE_WINDOW), {}, env, false).ms;
        menu << launch(QStringLiteral(MENU_WINDOW), {}, env, false).ms;
    }
    if (bare.contains(-1) || menu.contains(-1)) {
        out << "bench_gui_startup: a window never reported a painted frame\n";
        return 1;
    }
    const double factor = warm_median(menu) / warm_median(bare);
    out << QStringLiteral(
               "start-up to the main menu: median %1 ms, a bare Qt window %2 ms: %3x, budget %4x\n")
               .arg(warm_median(menu), 0, 'f', 1)
               .arg(warm_median(bare), 0, 'f', 1)
               .arg(factor, 0, 'f', 2)
               .arg(MENU_FACTOR_BUDGET);
    const bool ok = median <= STARTUP_BUDGET_MS && idle_rss > 0 && idle_rss <= RSS_BUDGET_MB &&
                    factor <= MENU_FACTOR_BUDGET;
    out << (ok ? "within budget\n" : "OVER BUDGET\n");
    return ok ? 0 : 1;
}
