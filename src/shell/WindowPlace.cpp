/*
 * Restores a window's saved place or works out a first size, then watches the window so that
 * closing it writes the place back. The path runs from follow() through the config file and
 * restorable() to the geometry, and on close from the event filter to save(). Both directions use
 * the same section and keys, so a renamed key must change in both.
 */
#include "shell/WindowPlace.h"

#include "services/ConfigFile.h"
#include "services/DataDir.h"
#include "shell/UiScale.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString SECTION = u"window"_s;

// Writes the window's place when it closes, whichever way it is closed.
class CloseWatch : public QObject {
public:
    // The window is the parent and deletes this watcher with itself, so nobody else needs to hold
    // it.
    CloseWatch(QWidget &window, QString file) : QObject(&window), _file(std::move(file))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            WindowPlace::save(*static_cast<QWidget *>(watched), _file);
        // The event is only observed; returning true would keep the close from reaching the
        // window.
        return false;
    }

private:
    QString _file;
};

// The place a read file keeps.
QRect place_in(const ConfigFile &config)
{
    // Text that toInt() cannot read becomes 0, and restorable() turns down a width or height of 0.
    const auto whole = [&config](const QString &key) { return config.value(SECTION, key).toInt(); };
    return QRect(whole(u"x"_s), whole(u"y"_s), whole(u"width"_s), whole(u"height"_s));
}

} // namespace

QSize WindowPlace::first_size(const QSize &available, const QSize &canvas)
{
    if (available.isEmpty() || canvas.isEmpty())
        return canvas;
    // With a 720×1280 canvas and 1920×1040 available, the height gives 0.7475 and the result is
    // 538×957. Raising to the least size works on each side separately, so on a very small screen
    // the shape can change.
    const double factor = std::min({1.0, UiScale::ROOM * available.width() / canvas.width(),
                                    UiScale::ROOM * available.height() / canvas.height()});
    return QSize(qRound(canvas.width() * factor), qRound(canvas.height() * factor)).expandedTo(LEAST);
}

QRect WindowPlace::restorable(const QRect &saved, const QList<QRect> &available_areas)
{
    if (saved.width() < LEAST.width() || saved.height() < LEAST.height())
        return {};
    // One area must hold the whole rectangle; a window saved across two screens therefore starts
    // afresh.
    const bool fits = std::any_of(available_areas.cbegin(), available_areas.cend(),
                                  [&saved](const QRect &area) { return area.contains(saved); });
    return fits ? saved : QRect();
}

QString WindowPlace::default_file()
{
    return DataDir::file(FILE_NAME);
}

QRect WindowPlace::load(const QString &file)
{
    ConfigFile config;
    return config.load(file) ? place_in(config) : QRect();
}

void WindowPlace::save(const QWidget &window, const QString &file)
{
    // A maximised or full-screen window keeps the place it had before, for when it is restored.
    const QRect frame = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    ConfigFile config;
    config.set_value(SECTION, u"x"_s, frame.x());
    config.set_value(SECTION, u"y"_s, frame.y());
    config.set_value(SECTION, u"width"_s, frame.width());
    config.set_value(SECTION, u"height"_s, frame.height());
    config.set_value(SECTION, u"maximized"_s, window.isMaximized());
    config.save(file);
}

void WindowPlace::follow(QWidget &window, const QSize &canvas, const QString &file)
{
    window.setMinimumSize(LEAST);
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    ConfigFile config;
    const bool kept = config.load(file);
    // A file that fails to load gives an empty rectangle, which takes the same way as a place that
    // no longer fits.
    if (const QRect saved = restorable(kept ? place_in(config) : QRect(), areas); !saved.isEmpty()) {
        // Set before maximising, so that the window has this place to return to when it is
        // restored.
        window.setGeometry(saved);
        if (config.value(SECTION, u"maximized"_s).toBool())
            window.setWindowState(window.windowState() | Qt::WindowMaximized);
    } else {
        const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
        window.resize(first_size(screen ? screen->availableSize() : QSize(), canvas));
    }
    new CloseWatch(window, file);
}
