#pragma once

#include <QGraphicsEffect>
#include <QPointF>

// Paints its element scaled, rotated, shifted and faded about the element's centre. The motion
// effects animate its properties; with all of them at rest it paints the element untouched.
class FxEffect : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(qreal scale READ scale WRITE set_scale)
    Q_PROPERTY(qreal rotation READ rotation WRITE set_rotation)
    Q_PROPERTY(qreal opacity READ opacity WRITE set_opacity)
    Q_PROPERTY(qreal offset_x READ offset_x WRITE set_offset_x)
    Q_PROPERTY(qreal offset_y READ offset_y WRITE set_offset_y)
public:
    explicit FxEffect(QObject *parent = nullptr);

    qreal scale() const { return _scale; }
    qreal rotation() const { return _rotation; } // radians
    qreal opacity() const { return _opacity; }
    qreal offset_x() const { return _offset.x(); }
    qreal offset_y() const { return _offset.y(); }
    void set_scale(qreal s);
    void set_rotation(qreal radians);
    void set_opacity(qreal o);
    void set_offset_x(qreal x);
    void set_offset_y(qreal y);

    // The centre that scale and rotation act about, in the element's coordinates.
    void set_pivot(const QPointF &pivot) { _pivot = pivot; }
    QPointF pivot() const { return _pivot; }

    bool at_rest() const;
    QTransform transform() const;

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    void changed();

    qreal _scale = 1;
    qreal _rotation = 0;
    qreal _opacity = 1;
    QPointF _offset;
    QPointF _pivot;
};
