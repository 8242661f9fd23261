// The game's start-up against its budgets.
//
// Time: the game started several times on the offscreen platform, from launch to its first painted
// frame, then the same to the main menu's first frame against a bare Qt window started alike.
//
// Memory: resident memory of the real game in a real X window (its own Xvfb, no GPU), sampled from
// launch through the splash onto the next screen, a returning player's start onto the main menu,
// and a whole round in the game's window: the peak (the kernel's high-water mark) and the settled
// figure at the end, each against the budget. No OpenGL library may be mapped meanwhile: with no
// GPU that is Mesa's software renderer, which costs more than the rest of the game and never
// unloads. Over budget, the largest mappings are listed.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int RUNS = 7;
constexpr double STARTUP_BUDGET_MS = 300;
constexpr double RSS_BUDGET_MIB = 64;
constexpr double MENU_FACTOR_BUDGET = 2.5;
// Past the splash's five seconds, with the next screen settled.
constexpr int SPLASH_RUN_MS = 7000;
constexpr int ROUND_LIMIT_MS = 60000;
constexpr int SAMPLE_MS = 20;
constexpr int FIRST_FRAME_LIMIT_MS = 30000;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A figure of /proc/PID/status in MiB ("VmRSS", "VmHWM"); negative when it cannot be read.
double status_mib(qint64 pid, const QByteArray &field)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(field + ":")))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Resident memory per mapped file (anonymous memory under its kind), largest first.
QList<std::pair<QString, double>> largest_mappings(qint64 pid, int count)
{
    QFile smaps(u"/proc/%1/smaps"_s.arg(pid));
    QHash<QString, double> by_name;
    if (smaps.open(QIODevice::ReadOnly)) {
        static const QRegularExpression header(u"^[0-9a-f]+-[0-9a-f]+ \\S+ \\S+ \\S+ \\S+\\s*(.*)$"_s);
        QString name;
        for (const QByteArray &raw : smaps.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            const auto match = header.match(line);
            if (match.hasMatch()) {
                name = match.captured(1).isEmpty() ? u"[anonymous]"_s : match.captured(1);
            } else if (line.startsWith(u"Rss:"_s)) {
                by_name[name] += line.mid(4).trimmed().section(u' ', 0, 0).toDouble() / 1024.0;
            }
        }
    }
    QList<std::pair<QString, double>> list;
    for (auto it = by_name.cbegin(); it != by_name.cend(); ++it)
        list.append({it.key(), it.value()});
    std::sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    return list.mid(0, count);
}

// The OpenGL and software-rendering libraries mapped into the process.
QStringList opengl_mappings(qint64 pid)
{
    QFile maps(u"/proc/%1/maps"_s.arg(pid));
    QStringList found;
    if (!maps.open(QIODevice::ReadOnly))
        return found;
    // Qt GUI itself links the vendor-neutral dispatch (libGLX, libEGL, libGLdispatch), which costs
    // little until a context asks a vendor's driver in: that, and the renderer it loads, is counted.
    static const QRegularExpression opengl(u"/(libGLX_[A-Za-z]+|libEGL_[A-Za-z]+|libLLVM|libgallium|"
                                           u"[a-z0-9_]+_dri)[^/]*\\.so"_s);
    for (const QByteArray &raw : maps.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const auto match = opengl.match(line);
        if (match.hasMatch() && !found.contains(match.captured(1)))
            found << match.captured(1);
    }
    return found;
}

// Its own X server without a GPU, on a display number the server picks itself, so that several
// benches on one machine never meet.
class VirtualDisplay {
public:
    bool start()
    {
        _server.setProcessChannelMode(QProcess::SeparateChannels);
        _server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s,
                                  u"-nolisten"_s, u"tcp"_s});
        QByteArray number;
        while (!number.contains('\n') && _server.waitForReadyRead(10000))
            number += _server.readAllStandardOutput();
        _display = u":"_s + QString::fromLatin1(number.trimmed());
        return number.contains('\n');
    }
    ~VirtualDisplay()
    {
        _server.terminate();
        _server.waitForFinished(3000);
    }
    QString display() const { return _display; }

private:
    QProcess _server;
    QString _display;
};

struct Launch {
    double ms = -1; // launch to the reported first frame; negative when none came
    double peak_mib = -1;
    double settled_mib = -1;
    QStringList opengl;
    QList<std::pair<QString, double>> largest;
    bool reached_end = false; // the end line came (or none was asked for)
};

// One start of the program until its first frame; measured, it runs on until `end_line` comes on
// its standard output (or for `run_ms` when none is asked for), watched every few milliseconds.
Launch launch(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
              bool measure, const QByteArray &end_line = {}, int run_ms = SPLASH_RUN_MS)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray said;
    Launch result;
    // A loaded machine may keep a start silent for a while: only a long silence, or an end, is none.
    while (!said.contains("first-frame") && process.state() != QProcess::NotRunning &&
           clock.elapsed() < FIRST_FRAME_LIMIT_MS) {
        process.waitForReadyRead(SAMPLE_MS);
        said += process.readAllStandardOutput();
    }
    if (said.contains("first-frame"))
        result.ms = clock.nsecsElapsed() / 1e6;
    else
        out() << program << " drew no frame: " << process.readAllStandardError().right(2000) << "\n";
    if (result.ms >= 0 && measure) {
        const qint64 pid = process.processId();
        QElapsedTimer running;
        running.start();
        const int limit = end_line.isEmpty() ? run_ms : ROUND_LIMIT_MS;
        while (running.elapsed() < limit && process.state() == QProcess::Running) {
            process.waitForReadyRead(SAMPLE_MS);
            said += process.readAllStandardOutput();
            for (const QString &library : opengl_mappings(pid))
                if (!result.opengl.contains(library))
                    result.opengl << library;
            if (!end_line.isEmpty() && said.contains(end_line)) {
                QThread::msleep(1000); // the result screen settles
                break;
            }
        }
        result.reached_end = end_line.isEmpty() || said.contains(end_line);
        result.settled_mib = status_mib(pid, "VmRSS");
        result.peak_mib = status_mib(pid, "VmHWM");
        result.largest = largest_mappings(pid, 8);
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

bool write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Prints one memory figure against the budget; false when over it or when OpenGL came in.
bool report_memory(const QString &what, const Launch &run)
{
    const bool measured = run.peak_mib > 0 && run.settled_mib > 0 && run.reached_end;
    const bool ok = measured && run.peak_mib <= RSS_BUDGET_MIB && run.opengl.isEmpty();
    out() << u"resident memory, %1: peak %2 MiB, settled %3 MiB, budget %4 MiB%5\n"_s.arg(what)
                 .arg(run.peak_mib, 0, 'f', 1)
                 .arg(run.settled_mib, 0, 'f', 1)
                 .arg(RSS_BUDGET_MIB)
                 .arg(run.reached_end ? QString() : u" (never reached its end)"_s);
    if (!run.opengl.isEmpty())
        out() << "  OpenGL mapped: " << run.opengl.join(u", "_s) << "\n";
    if (measured && !ok) {
        for (const auto &[name, mib] : run.largest)
            out() << u"  %1 MiB  %2\n"_s.arg(mib, 6, 'f', 1).arg(name);
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"ZENTORRA_DATA_DIR"_s, data.path());
    env.insert(u"ZENTORRA_CONTENT"_s, QStringLiteral(ZENTORRA_SOURCE_ROOT));
    env.insert(u"QT_LOGGING_RULES"_s, u"*=false"_s);

    QList<double> startups;
    for (int run = 0; run < RUNS; ++run) {
        const Launch game = launch(QStringLiteral(ZENTORRA_APP), {u"--report-first-frame"_s}, env, false);
        if (game.ms < 0) {
            out() << "bench_gui_startup: the game never reported a painted frame\n";
            return 1;
        }
        startups << game.ms;
    }
    const double median = warm_median(startups);
    out() << u"start-up to first frame: median %1 ms (cold run %2 ms), budget %3 ms\n"_s
                 .arg(median, 0, 'f', 1)
                 .arg(startups.first(), 0, 'f', 1)
                 .arg(STARTUP_BUDGET_MS);
    QList<double> bare, menu;
    for (int run = 0; run < RUNS; ++run) {
        bare << launch(QStringLiteral(BARE_WINDOW), {}, env, false).ms;
        menu << launch(QStringLiteral(MENU_WINDOW), {}, env, false).ms;
    }
    if (bare.contains(-1) || menu.contains(-1)) {
        out() << "bench_gui_startup: a window never reported a painted frame\n";
        return 1;
    }
    const double factor = warm_median(menu) / warm_median(bare);
    out() << u"start-up to the main menu: median %1 ms, a bare Qt window %2 ms: %3x, budget %4x\n"_s
                 .arg(warm_median(menu), 0, 'f', 1)
                 .arg(warm_median(bare), 0, 'f', 1)
                 .arg(factor, 0, 'f', 2)
                 .arg(MENU_FACTOR_BUDGET);
    bool ok = median <= STARTUP_BUDGET_MS && factor <= MENU_FACTOR_BUDGET;

    VirtualDisplay display;
    if (!display.start()) {
        out() << "bench_gui_startup: Xvfb did not start\n";
        return 1;
    }
    QProcessEnvironment x11 = env;
    x11.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    x11.insert(u"DISPLAY"_s, display.display());
    x11.remove(u"WAYLAND_DISPLAY"_s);
    QTemporaryDir first_start, returning, round;
    x11.insert(u"ZENTORRA_DATA_DIR"_s, first_start.path());
    ok &= report_memory(u"first start (splash, then the language screen)"_s,
                        launch(QStringLiteral(ZENTORRA_APP), {u"--report-first-frame"_s}, x11, true));
    if (!write(QDir(returning.path()).filePath(u"settings.cfg"_s), "[prefs]\nlanguage=\"en\"\n") ||
        !write(QDir(returning.path()).filePath(u"player.cfg"_s), "[profile]\nnickname=\"Bench\"\n")) {
        out() << "bench_gui_startup: cannot write the returning player's files\n";
        return 1;
    }
    x11.insert(u"ZENTORRA_DATA_DIR"_s, returning.path());
    ok &= report_memory(u"returning player (splash, then the main menu)"_s,
                        launch(QStringLiteral(ZENTORRA_APP), {u"--report-first-frame"_s}, x11, true));
    x11.insert(u"ZENTORRA_DATA_DIR"_s, round.path());
    ok &= report_memory(u"a round of stage logic 1 to its result"_s,
                        launch(QStringLiteral(ROUND_WINDOW),
                               {u"--screen=question"_s, u"--section=logic"_s, u"--stage=1"_s, u"--lang=en"_s},
                               x11, true, "round-over"));
    out() << (ok ? "within budget\n" : "OVER BUDGET\n");
    return ok ? 0 : 1;
}
