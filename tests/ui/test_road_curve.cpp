#include "ui/components/RoadCurve.h"

#include <QtTest>
#include <cmath>

class TestRoadCurve : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handles_are_a_quarter_of_the_neighbours_chord();
    void a_straight_road_needs_no_subdivision();
    void a_winding_road_is_split_where_it_turns();
};

void TestRoadCurve::handles_are_a_quarter_of_the_neighbours_chord()
{
    const QList<QPointF> points{{0, 300}, {100, 150}, {0, 0}};
    const QPainterPath path = RoadCurve::path(points);
    QCOMPARE(path.elementCount(), 7);
    // First point: its missing neighbour before is itself.
    QCOMPARE(QPointF(path.elementAt(1)), QPointF(25, 262.5));
    // Middle point: t = (p2 - p0) / 4 = (0, -75), so the handle into it is p1 - t.
    QCOMPARE(QPointF(path.elementAt(2)), QPointF(100, 225));
    QCOMPARE(QPointF(path.elementAt(4)), QPointF(100, 75));
    QCOMPARE(QPointF(path.elementAt(6)), QPointF(0, 0));
}

void TestRoadCurve::a_straight_road_needs_no_subdivision()
{
    const QPolygonF road = RoadCurve::flatten(RoadCurve::path({{50, 600}, {50, 450}, {50, 300}, {50, 150}}));
    QCOMPARE(road, QPolygonF({{50, 600}, {50, 450}, {50, 300}, {50, 150}}));
}

void TestRoadCurve::a_winding_road_is_split_where_it_turns()
{
    QList<QPointF> points;
    for (int i = 0; i < 30; ++i)
        points << QPointF(360 + std::sin(0.9 * i) * 200, 4610 - 150 * i);
    const QPolygonF road = RoadCurve::flatten(RoadCurve::path(points));
    QCOMPARE(road.first(), points.first());
    QCOMPARE(road.last(), points.last());
    // Every stage point lies on the polyline, and no span takes more than 2^5 pieces.
    qsizetype at = 0;
    for (int i = 1; i < points.size(); ++i) {
        const qsizetype next = road.indexOf(points[i], at + 1);
        QVERIFY(next > at);
        QVERIFY(next - at <= 32);
        at = next;
    }
    QVERIFY(road.size() > 3 * points.size()); // the bends are split
    // Where a piece was not split further, the road turns by less than 3 degrees across it; only
    // the deepest pieces may turn more. On this road the pieces stay short, so no two neighbours
    // turn by more than a few degrees.
    for (qsizetype i = 2; i < road.size(); ++i) {
        const QLineF a(road[i - 2], road[i - 1]);
        const QLineF b(road[i - 1], road[i]);
        QVERIFY2(a.angleTo(b) < 12 || a.angleTo(b) > 348, qPrintable(QString::number(a.angleTo(b))));
    }
}

QTEST_MAIN(TestRoadCurve)
#include "test_road_curve.moc"
