/*
 * Derives the scale from a window's size and converts canvas lengths with process-wide factors;
 * values handed out earlier do not follow a later change of factor.
 */
#include "ui/LayoutScale.h"

#include "ui/TextSize.h"

#include <algorithm>
#include <cmath>

double LayoutScale::for_window(const QSize &window)
{
    if (window.isEmpty())
        return 1;
    // A square window counts as portrait. At 360×960 the ratios are 0.5 and 0.75, so the factor is
    // 0.5.
    const QSize canvas = window.height() >= window.width() ? PORTRAIT_CANVAS : LANDSCAPE_CANVAS;
    return std::min(
        {1.0, double(window.width()) / canvas.width(), double(window.height()) / canvas.height()});
}

QSizeF LayoutScale::visible_canvas(const QSize &window)
{
    return QSizeF(window) / for_window(window);
}

void LayoutScale::set_factor(double factor)
{
    _factor = factor > 0 ? factor : 1;
}

void LayoutScale::set_text_factor(double factor)
{
    _text_factor = factor > 0 ? factor : 1;
}

int LayoutScale::px(double canvas)
{
    if (canvas == 0)
        return 0;
    // At factor 0.5, 0.4 rounds to 0 and is raised to 1.
    const long scaled = std::lround(canvas * _factor);
    return int(canvas > 0 ? std::max(1L, scaled) : std::min(-1L, scaled));
}

QMargins LayoutScale::margins(const QMargins &canvas)
{
    return QMargins(px(canvas.left()), px(canvas.top()), px(canvas.right()), px(canvas.bottom()));
}

bool LayoutScale::large_text()
{
    return _text_factor * 100 >= TextSize::LARGE;
}
