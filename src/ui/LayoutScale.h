#pragma once

#include "ui/UITokens.h"
#include <QMargins>
#include <QSize>

#include <QSizeF>

#include <algorithm>

// The window's layout scale: how many of the window's logical pixels one canvas pixel takes. Every
// size in the game's code is a canvas pixel of the 720×1280 portrait (1280×720 landscape) design.
// Above the canvas Qt's global factor enlarges the whole window; below it Qt 6.4 paints wrongly, so
// the layouts shrink instead, by the factor handed out here. There is one window, so one factor.
class LayoutScale {
public:
    // The factor for a window of this size: the canvas of its orientation fitted in it, never above 1.
    static double for_window(const QSize &window);
    // What the window shows, in canvas pixels; the rules that compare the visible area with a number
    // (tall portrait, columns, card widths) compare this.
    static QSizeF visible_canvas(const QSize &window);

    static double factor() { return _factor; }
    static void set_factor(double factor);
    // The player's text size on top of the scale (1 for 100 %): it enlarges text, not the layouts.
    static double text_factor() { return _text_factor; }
    // The player reads large text (TextSize::LARGE or more): answers stand in one column, screens may scroll.
    static bool large_text();
    static void set_text_factor(double factor);

    // A canvas length in the window's pixels; a length that is not zero never shrinks to nothing.
    static int px(double canvas);
    static qreal pxf(double canvas) { return canvas * _factor; }
    // A font's canvas pixel size in the window's pixels, at the player's text size. Text grows by what
    // body text grows: a title, already large, gains as many pixels as body text does, not twice as
    // many, so that larger text fits the same screens.
    static int text_px(double canvas)
    {
        return px(canvas + (_text_factor - 1) * std::min<double>(canvas, UITokens::FONT_BODY));
    }
    static QSize size(const QSize &canvas) { return QSize(px(canvas.width()), px(canvas.height())); }
    static QMargins margins(const QMargins &canvas);

    static constexpr QSize PORTRAIT_CANVAS{720, 1280};
    static constexpr QSize LANDSCAPE_CANVAS{1280, 720};

private:
    static inline double _factor = 1;
    static inline double _text_factor = 1;
};
