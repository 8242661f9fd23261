/*
 * Turns a list of points into a smooth road in two steps. First path joins them with cubic spans
 * whose handles come from the neighbouring points; then flatten samples each span, halving it
 * where it bends, and returns a polyline.
 */
#include "ui/components/RoadCurve.h"

#include <QLineF>
#include <cmath>

namespace {

struct Cubic {
    QPointF p0, c1, c2, p3;

    QPointF at(double t) const
    {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
    }
};

QPointF unit(const QPointF &v)
{
    const double len = std::hypot(v.x(), v.y());
    // Two samples at the same place give a zero vector, not a division by zero; its cosine of 0
    // then counts as a sharp turn and splits further.
    return len > 0 ? v / len : QPointF();
}

void subdivide(const Cubic &c, double t0, double t1, int level, QPolygonF &out)
{
    const double mid = (t0 + t1) / 2;
    const QPointF a = c.at(t0);
    const QPointF m = c.at(mid);
    const QPointF b = c.at(t1);
    const QPointF da = unit(m - a);
    const QPointF db = unit(b - m);
    static const double min_cos = std::cos(RoadCurve::MIN_TURN_DEGREES * M_PI / 180.0);
    const double turn_cos = da.x() * db.x() + da.y() * db.y();
    // The cosine falls as the angle grows, so a value below the limit means a sharper turn. The
    // level stops the recursion at 32 pieces a span.
    if (level < RoadCurve::MAX_LEVELS && turn_cos < min_cos) {
        subdivide(c, t0, mid, level + 1, out);
        subdivide(c, mid, t1, level + 1, out);
        return;
    }
    // Just the end is added, since the piece before, or the path's first point, has already put
    // down the start.
    out << b;
}

} // namespace

QPainterPath RoadCurve::path(const QList<QPointF> &points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    const qsizetype n = points.size();
    const auto handle = [&](qsizetype i) {
        const QPointF &before = points[std::max<qsizetype>(i - 1, 0)];
        const QPointF &after = points[std::min(i + 1, n - 1)];
        return (after - before) * 0.25;
    };
    path.moveTo(points.first());
    for (qsizetype i = 0; i + 1 < n; ++i)
        path.cubicTo(points[i] + handle(i), points[i + 1] - handle(i + 1), points[i + 1]);
    return path;
}

QPolygonF RoadCurve::flatten(const QPainterPath &path)
{
    QPolygonF out;
    if (path.elementCount() == 0)
        return out;
    out << QPointF(path.elementAt(0));
    // Elements after the first come in threes: two handles and the span's end.
    for (int i = 1; i + 2 < path.elementCount(); i += 3) {
        const Cubic span{out.last(), path.elementAt(i), path.elementAt(i + 1), path.elementAt(i + 2)};
        subdivide(span, 0, 1, 0, out);
    }
    return out;
}
