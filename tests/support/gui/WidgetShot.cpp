/*
 * Renders a widget into an image and compares colours in it, so that a test can measure, for
 * instance, how high a column is filled from its bottom edge.
 */
#include "WidgetShot.h"

#include <QPainter>
#include <QWidget>

QImage WidgetShot::take(QWidget *widget, const QColor &ground)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    image.fill(ground);
    // DrawChildren alone leaves out the window background, so the ground stays visible wherever
    // nothing is painted.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool WidgetShot::near(const QColor &a, const QColor &b, int tolerance)
{
    // Each channel is judged by itself, alpha included: at tolerance 6 a red of 100 matches 94 to
    // 106.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

int WidgetShot::run_from_bottom(const QImage &image, int x, const QColor &color, int tolerance)
{
    int count = 0;
    for (int y = image.height() - 1; y >= 0; --y) {
        if (!near(image.pixelColor(x, y), color, tolerance))
            break;
        ++count;
    }
    return count;
}
