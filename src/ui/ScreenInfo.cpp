/*
 * Watches one widget's resizes and turns its size into a layout scale and an orientation.
 * update_area() publishes a new scale through LayoutScale, has Scaled set the recorded sizes
 * again, and only then emits a changed orientation, so receivers find the new sizes in place.
 */
#include "ui/ScreenInfo.h"

#include "ui/LayoutScale.h"
#include "ui/Scaled.h"

#include <QEvent>
#include <QWidget>

ScreenInfo::ScreenInfo(QWidget &viewport, QObject *parent) : QObject(parent), _viewport(&viewport)
{
    viewport.installEventFilter(this);
    // A new window starts at the canvas's own scale; an area that has never been shown has no real
    // size yet, and its first resize decides.
    LayoutScale::set_factor(1);
    LayoutScale::set_text_factor(1);
    // A signal sent from here reaches nobody, as nothing can be connected yet; the creator reads
    // is_portrait() instead.
    if (viewport.isVisible())
        update_area();
}

QSize ScreenInfo::viewport_size() const
{
    return _viewport ? _viewport->size() : QSize();
}

QSizeF ScreenInfo::visible_canvas() const
{
    // At scale 0.5, an area of 960 x 540 is 1920 x 1080 canvas pixels.
    return QSizeF(viewport_size()) / _scale;
}

bool ScreenInfo::is_tall() const
{
    return visible_canvas().height() >= TALL_HEIGHT;
}

bool ScreenInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _viewport && event->type() == QEvent::Resize)
        update_area();
    return false;
}

void ScreenInfo::set_text_factor(double factor)
{
    if (factor == LayoutScale::text_factor())
        return;
    LayoutScale::set_text_factor(factor);
    if (_viewport)
        Scaled::reapply(*_viewport);
}

void ScreenInfo::update_area()
{
    const QSize size = viewport_size();
    const double scale = LayoutScale::for_window(size);
    if (scale != _scale) {
        _scale = scale;
        // Has to precede reapply(), which reads the factor from LayoutScale.
        LayoutScale::set_factor(scale);
        if (_viewport)
            Scaled::reapply(*_viewport);
    }
    const bool now = portrait(size);
    if (now == _portrait)
        return;
    _portrait = now;
    Q_EMIT orientation_changed(now);
}
