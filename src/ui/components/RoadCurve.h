#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

// The stage map's road: a smooth cubic spline through the stage points, flattened into a polyline
// by adaptive subdivision. Plain points in, plain geometry out.
class RoadCurve {
public:
    // The spline: at each point the handles are -t and +t with t a quarter of the chord between its
    // neighbours (the point itself standing in for a missing neighbour).
    static QPainterPath path(const QList<QPointF> &points);
    // Each span split in halves while the direction turns by MIN_TURN_DEGREES or more, at most
    // MAX_LEVELS deep; the first point starts the polyline.
    static QPolygonF flatten(const QPainterPath &path);

    static constexpr int MAX_LEVELS = 5;
    static constexpr double MIN_TURN_DEGREES = 3.0;
};
