/*
 * Settles one scale factor and hands it to Qt through an environment variable, which Qt reads when
 * the application object is created. A chosen factor skips the look at the environment and the
 * screen.
 */
#include "shell/UiScale.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::StringLiterals;

std::optional<double> UiScale::parse(const QString &value)
{
    bool ok = false;
    const double factor = value.toDouble(&ok);
    // Text such as "nan" converts successfully but fails these comparisons, so it is refused too.
    if (ok && factor > 0.05 && factor < 20)
        return factor;
    return std::nullopt;
}

double UiScale::fit(const QSize &available, const QSize &canvas)
{
    if (available.isEmpty() || canvas.isEmpty())
        return 1;
    // The tighter side decides: a 720×1280 canvas in 1920×1040 gives 0.92 × 0.8125 = 0.7475, which
    // usable() raises to 1.
    return ROOM *
           std::min(double(available.width()) / canvas.width(), double(available.height()) / canvas.height());
}

void UiScale::apply(std::optional<double> chosen, int argc, char **argv, const QSize &canvas)
{
    std::optional<double> factor = chosen;
    if (!factor) {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            return; // the user's own choice stands
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.startsWith("offscreen") || platform.startsWith("minimal") ||
            std::any_of(argv, argv + argc, [](const char *arg) { return qstrcmp(arg, "-platform") == 0; }))
            return; // a virtual screen has no size worth fitting
        // Ask the screen once with a short-lived application; the real one reads the factor.
        int probe_argc = 1;
        // Lives only in this block, so it is gone before the variable is set.
        QGuiApplication probe(probe_argc, argv);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            factor = fit(screen->availableGeometry().size(), canvas);
    }
    if (factor && usable(*factor) != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(usable(*factor), 'f', 3));
}
