#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

class QPainter;

// The game's own drawings of a star and a padlock, in the target's coordinates. Plain data in, a
// painter out, so that widgets, the figure renderer and tests all share them.
class UIDraw {
public:
    static QList<QPointF> star_points(const QPointF &centre, qreal radius);
    static void star(QPainter &p, const QPointF &centre, qreal radius, bool filled);
    static void lock(QPainter &p, const QPointF &centre, qreal size, const QColor &color);

    static constexpr qreal INNER_RATIO = 0.48;
};
