#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

// Text that never loses letters: set smaller, down to a floor, where it would not fit its box, and
// with arithmetic kept whole on its line.
class TextFit {
public:
    // Whether text set in font fits in room, wrapped at word boundaries when flags ask for it.
    static bool fits(const QFont &font, const QString &text, const QSizeF &room, int flags);
    // The font at which text fits in room: the given one, or a smaller size of it, never below the
    // floor of its size (where it fits nowhere, the floor). A font enlarged by the player's text size
    // may go down to the floor of its size before it was enlarged.
    static QFont fitted(const QFont &font, const QString &text, const QSizeF &room, int flags,
                        double enlarged = 1);
    static int floor_size(int pixel_size);
    // An expression ("__ + 3 = 8", "١٢ ÷ ٣") is one unit: its spaces become spaces that never break,
    // so that a line never ends inside it; direction isolates around it stay as they are.
    static QString keep_expressions_whole(const QString &text);

    static constexpr double FLOOR_SHARE = 0.55;
    static constexpr int MIN_PIXELS = 9;
};
