#include "shell/UiScale.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::StringLiterals;

std::optional<double> UiScale::from_arguments(const QStringList &arguments)
{
    std::optional<double> found;
    for (const QString &arg : arguments) {
        if (!arg.startsWith(u"--ui-scale="_s))
            continue;
        bool ok = false;
        const double value = arg.mid(11).toDouble(&ok);
        if (ok && value > 0.05 && value < 20)
            found = value;
    }
    return found;
}

double UiScale::fit(const QSize &available, const QSize &canvas)
{
    if (available.isEmpty() || canvas.isEmpty())
        return 1;
    return ROOM *
           std::min(double(available.width()) / canvas.width(), double(available.height()) / canvas.height());
}

QSize UiScale::window_size(const QSize &available, const QSize &canvas)
{
    if (available.isEmpty())
        return canvas;
    return canvas.boundedTo((QSizeF(available) * ROOM).toSize());
}

void UiScale::apply(int argc, char **argv, const QSize &canvas)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    std::optional<double> factor = from_arguments(arguments);
    if (!factor) {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            return; // the user's own choice stands
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.startsWith("offscreen") || platform.startsWith("minimal") ||
            arguments.contains(u"-platform"_s))
            return; // a virtual screen has no size worth fitting
        // Ask the screen once with a short-lived application; the real one reads the factor.
        int probe_argc = 1;
        QGuiApplication probe(probe_argc, argv);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            factor = fit(screen->availableGeometry().size(), canvas);
    }
    if (factor && usable(*factor) != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(usable(*factor), 'f', 3));
}
