#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// The game's own drawings of a star, a twinkle and a padlock, in the target's coordinates. Plain data in, a
// painter out, so that widgets, the figure renderer and tests all share them.
class UIDraw {
public:
    static QList<QPointF> star_points(const QPointF &centre, qreal radius);
    static void star(QPainter &p, const QPointF &centre, qreal radius, bool filled);
    static void lock(QPainter &p, const QPointF &centre, qreal size, const QColor &color);
    // A difference marker ringed at radius in the given colour. Missed differences (the danger
    // colour) get a dashed ring outside the solid one as well, so that found and missed differ in
    // shape for a player who cannot tell green from red.
    static void missed_mark(QPainter &p, const QPointF &centre, qreal radius, const QColor &color);

    // A white disc holding a check (right) or a cross (wrong), the shape that goes with a verdict's colour.
    static void verdict_glyph(QPainter &p, const QPointF &centre, qreal radius, bool right);

    // A four-pointed twinkle of radius r.
    static QPainterPath twinkle(const QPointF &centre, qreal r);

    static constexpr qreal MISSED_GAP = 9;

    static constexpr qreal INNER_RATIO = 0.48;
};
