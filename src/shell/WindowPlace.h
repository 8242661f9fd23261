#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Where the game's window opens: where the player left it, when that place still lies on a screen,
// else the canvas's portrait shape at the largest size the screen has room for. The place is kept in
// a small device-wide file of the data folder, written when the window closes.
class WindowPlace {
public:
    // The canvas scaled down, never up, to the room the screen leaves for it; its shape stays.
    static QSize first_size(const QSize &available, const QSize &canvas);
    // The saved frame when it still fits: inside one of the screens' available areas and no smaller
    // than the least window; empty otherwise.
    static QRect restorable(const QRect &saved, const QList<QRect> &available_areas);

    // Places the window (before it is shown) and remembers its place when it closes.
    static void follow(QWidget &window, const QSize &canvas, const QString &file = default_file());
    static void save(const QWidget &window, const QString &file = default_file());
    static QRect load(const QString &file = default_file());

    static QString default_file();

    // The least window in either orientation: 320×480 upright, 480×320 (a phone on its side) across.
    static constexpr QSize LEAST{320, 320};
    static inline const QString FILE_NAME = QStringLiteral("window.cfg");
};
