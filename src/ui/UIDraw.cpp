/*
 * Draws stars, a padlock, a dashed warning ring and a check or cross with plain QPainter calls,
 * and builds a twinkle as a path for the caller to paint. Each painting function saves the painter
 * and restores it before it returns, so its pen, brush and antialiasing hint do not reach the
 * caller's later drawing. Inner measures are mostly shares of the given radius or size, so the
 * shapes scale with it, while the dashed ring keeps fixed widths.
 */
#include "ui/UIDraw.h"

#include "ui/UITokens.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

QList<QPointF> UIDraw::star_points(const QPointF &centre, qreal radius)
{
    QList<QPointF> points;
    points.reserve(10);
    for (int k = 0; k < 10; ++k) {
        // Starts at -90 degrees, which is straight up because y grows downwards. Even points lie
        // on the radius and odd ones at 0.48 of it, so a radius of 50 alternates between 50 and
        // 24.
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * k);
        const qreal r = (k % 2 == 0) ? radius : radius * INNER_RATIO;
        points.append(centre + QPointF(std::cos(angle) * r, std::sin(angle) * r));
    }
    return points;
}

void UIDraw::star(QPainter &p, const QPointF &centre, qreal radius, bool filled)
{
    if (radius < 1)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPolygonF shape(star_points(centre, radius));
    if (filled) {
        p.setBrush(UITokens::ACCENT_DARK);
        // The darker copy sits 12 % of the radius lower and must be drawn first, so that only its
        // lower rim shows.
        p.drawPolygon(shape.translated(0, 0.12 * radius));
        p.setBrush(UITokens::ACCENT);
        p.drawPolygon(shape);
        p.setBrush(QColor::fromRgbF(1, 1, 1, 0.7f));
        p.drawEllipse(centre + QPointF(-0.2 * radius, -0.25 * radius), 0.13 * radius, 0.13 * radius);
    } else {
        p.setBrush(QColor::fromRgbF(0, 0, 0, 0.16f));
        p.drawPolygon(shape);
    }
    p.restore();
}

void UIDraw::missed_mark(QPainter &p, const QPointF &centre, qreal radius, const QColor &color)
{
    // Compares the whole colour, so a darkened or translucent shade of DANGER draws nothing.
    if (color != UITokens::DANGER)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const qreal outer = radius + MISSED_GAP;
    // The white ring is 7 wide under dashes of 4, so it shows 1.5 on either side of them and in
    // their gaps.
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(centre, outer, outer);
    QPen dashes(UITokens::DANGER, 4, Qt::CustomDashLine, Qt::FlatCap);
    dashes.setDashPattern({2.0, 1.5}); // in pen widths: 8 px dashes, 6 px gaps
    p.setPen(dashes);
    p.drawEllipse(centre, outer, outer);
    p.restore();
}

void UIDraw::verdict_glyph(QPainter &p, const QPointF &centre, qreal radius, bool right)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    p.setPen(
        QPen(UITokens::INK, std::max<qreal>(2, radius * 0.28), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // At radius 20 this is 9, and the check runs from (-9, 0) down to (-2.7, 6.3) and up to (9,
    // -5.4), measured from the centre.
    const qreal a = radius * 0.45;
    if (right) {
        p.drawPolyline(QPolygonF{centre + QPointF(-a, 0), centre + QPointF(-a * 0.3, a * 0.7),
                                 centre + QPointF(a, -a * 0.6)});
    } else {
        p.drawLine(centre + QPointF(-a, -a), centre + QPointF(a, a));
        p.drawLine(centre + QPointF(-a, a), centre + QPointF(a, -a));
    }
    p.restore();
}

void UIDraw::lock(QPainter &p, const QPointF &centre, qreal size, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Shackle: the upper half circle as a polyline of 16 segments.
    constexpr int SEGMENTS = 16;
    // The shackle ends 0.12 of the size above the centre and the body's top edge lies at 0.15, so
    // the body, drawn later, covers the open ends.
    const QPointF hub = centre + QPointF(0, -0.12 * size);
    const qreal r = 0.3 * size;
    QPolygonF arc;
    // The bound is inclusive, since 16 segments need 17 points.
    for (int i = 0; i <= SEGMENTS; ++i) {
        const qreal angle = M_PI + M_PI * i / SEGMENTS; // 180° through straight up to 360°
        arc.append(hub + QPointF(std::cos(angle) * r, std::sin(angle) * r));
    }
    p.setPen(QPen(color, 0.13 * size, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(arc);

    // Body.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const qreal corner = std::floor(0.14 * size);
    p.drawRoundedRect(QRectF(centre + QPointF(-0.45 * size, -0.15 * size), QSizeF(0.9 * size, 0.65 * size)),
                      corner, corner);

    // Keyhole.
    p.setBrush(QColor::fromRgbF(1, 1, 1, 0.8f));
    p.drawEllipse(centre + QPointF(0, 0.15 * size), 0.08 * size, 0.08 * size);
    p.restore();
}

QPainterPath UIDraw::twinkle(const QPointF &c, qreal r)
{
    QPainterPath path;
    path.moveTo(c + QPointF(0, -r));
    // With the centre as control point, each side bends inwards between two tips.
    path.quadTo(c, c + QPointF(r, 0));
    path.quadTo(c, c + QPointF(0, r));
    path.quadTo(c, c + QPointF(-r, 0));
    path.quadTo(c, c + QPointF(0, -r));
    return path;
}
