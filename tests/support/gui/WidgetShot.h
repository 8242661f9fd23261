#pragma once

#include <QColor>
#include <QImage>

class QWidget;

// Pictures of widgets for pixel checks: the widget at its own size, rendered on a transparent or
// plain ground at a device pixel ratio of 1 so that one pixel is one logical pixel.
class WidgetShot {
public:
    static QImage take(QWidget *widget, const QColor &ground = Qt::transparent);
    // The rows of column x whose colour is within tolerance of the colour, counted from the bottom up
    // until the colour stops.
    static int run_from_bottom(const QImage &image, int x, const QColor &color, int tolerance = 6);
    static bool near(const QColor &a, const QColor &b, int tolerance = 6);
};
