/*
 * Paints a pixmap of the element through a single transform made of scale, rotation, offset and
 * pivot. The animated setters end in changed(), and draw() and boundingRectFor() share
 * transform(), so the painted area and the announced bounds agree.
 */
#include "ui/FxEffect.h"

#include <QPainter>
#include <QTransform>
#include <QtMath>

FxEffect::FxEffect(QObject *parent) : QGraphicsEffect(parent) {}

void FxEffect::set_scale(qreal s)
{
    _scale = s;
    changed();
}

void FxEffect::set_rotation(qreal radians)
{
    _rotation = radians;
    changed();
}

void FxEffect::set_opacity(qreal o)
{
    _opacity = std::clamp<qreal>(o, 0, 1);
    changed();
}

void FxEffect::set_offset_x(qreal x)
{
    _offset.setX(x);
    changed();
}

void FxEffect::set_offset_y(qreal y)
{
    _offset.setY(y);
    changed();
}

bool FxEffect::at_rest() const
{
    return _scale == 1 && _rotation == 0 && _opacity == 1 && _offset.isNull();
}

QTransform FxEffect::transform() const
{
    // The call made last acts on a point first: pivot to the origin, scale, rotate, then back with
    // the offset. With pivot (50, 20) and scale 2 alone, (60, 20) becomes (10, 0), (20, 0) and
    // finally (70, 20).
    QTransform t;
    t.translate(_pivot.x() + _offset.x(), _pivot.y() + _offset.y());
    t.rotateRadians(_rotation);
    t.scale(_scale, _scale);
    t.translate(-_pivot.x(), -_pivot.y());
    return t;
}

QRectF FxEffect::boundingRectFor(const QRectF &rect) const
{
    return rect.united(transform().mapRect(rect));
}

void FxEffect::changed()
{
    updateBoundingRect();
    update();
}

void FxEffect::draw(QPainter *painter)
{
    if (at_rest()) {
        drawSource(painter);
        return;
    }
    if (_opacity <= 0)
        return;
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    // Multiplied, so that a fade already set on the painter still counts.
    painter->setOpacity(painter->opacity() * _opacity);
    painter->setTransform(transform(), true);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}
