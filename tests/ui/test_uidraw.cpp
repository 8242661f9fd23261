#include "WidgetShot.h"
#include "ui/UIDraw.h"
#include "ui/UITokens.h"
#include "ui/components/StarIcon.h"

#include <QPainter>
#include <QtTest>

// Stars and padlocks are specified by numbers; these checks read them back from the drawing.
class TestUIDraw : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void star_corners_data();
    void star_corners();
    void tiny_star_draws_nothing();
    void empty_star_is_faint_without_thickness();
    void filled_star_has_thickness_and_highlight();
    void star_icon_radius_in_36_px();
    void lock_parts_sit_where_specified();

private:
    static QImage canvas(int w, int h)
    {
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }
    static int max_alpha_in_column(const QImage &image, int x)
    {
        int best = 0;
        for (int y = 0; y < image.height(); ++y)
            best = std::max(best, image.pixelColor(x, y).alpha());
        return best;
    }
};

void TestUIDraw::star_corners_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("first, straight up") << 0 << QPointF(0, -100);
    QTest::newRow("second, inner, clockwise") << 1 << QPointF(28.21, -38.83);
    QTest::newRow("sixth, inner, straight down") << 5 << QPointF(0, 48);
    QTest::newRow("third, outer, right") << 2 << QPointF(95.11, -30.90);
}

void TestUIDraw::star_corners()
{
    QFETCH(int, index);
    QFETCH(QPointF, expected);
    const QList<QPointF> points = UIDraw::star_points(QPointF(0, 0), 100);
    QCOMPARE(points.size(), 10);
    QVERIFY2(std::abs(points[index].x() - expected.x()) < 0.01,
             qPrintable(QString::number(points[index].x())));
    QVERIFY2(std::abs(points[index].y() - expected.y()) < 0.01,
             qPrintable(QString::number(points[index].y())));
}

void TestUIDraw::tiny_star_draws_nothing()
{
    QImage image = canvas(10, 10);
    QPainter p(&image);
    UIDraw::star(p, QPointF(5, 5), 0.5, true);
    p.end();
    QCOMPARE(image, canvas(10, 10));
}

void TestUIDraw::empty_star_is_faint_without_thickness()
{
    QImage image = canvas(100, 100);
    QPainter p(&image);
    UIDraw::star(p, QPointF(50, 50), 40, false);
    p.end();
    // The centre is black at 16 %; the bottom inner corner (y = 50 + 0.48 R) is the lowest point of
    // an unthickened star, so nothing lies below it in the centre column.
    const QColor centre = image.pixelColor(50, 50);
    QCOMPARE(centre.alpha(), qRound(0.16 * 255));
    QCOMPARE(centre.red(), 0);
    for (int y = 50 + 20; y < 100; ++y)
        QCOMPARE(image.pixelColor(50, y).alpha(), 0);
}

void TestUIDraw::filled_star_has_thickness_and_highlight()
{
    QImage image = canvas(100, 100);
    QPainter p(&image);
    UIDraw::star(p, QPointF(50, 50), 40, true);
    p.end();
    // Below the star's own bottom corner (y = 69.2) lies the 0.12 R (4.8 px) deep shadow copy.
    QVERIFY(WidgetShot::near(image.pixelColor(50, 72), UITokens::ACCENT_DARK, 20));
    QVERIFY(WidgetShot::near(image.pixelColor(50, 60), UITokens::ACCENT, 2));
    // Highlight: white at 70 % over gold, centred at (-0.2 R, -0.25 R).
    const QColor highlight = image.pixelColor(42, 40);
    const QColor expected =
        QColor::fromRgbF(0.3 * UITokens::ACCENT.redF() + 0.7, 0.3 * UITokens::ACCENT.greenF() + 0.7,
                         0.3 * UITokens::ACCENT.blueF() + 0.7);
    QVERIFY2(WidgetShot::near(highlight, expected, 3), qPrintable(highlight.name()));
}

void TestUIDraw::star_icon_radius_in_36_px()
{
    StarIcon icon(nullptr, true);
    icon.resize(36, 36);
    const QImage shot = WidgetShot::take(&icon);
    // Outer radius 16.56: the right-hand corner reaches x = 18 + 16.56 cos 18° = 33.75, so column 33
    // is touched and column 34 is not (a radius of 18 would reach 35.1).
    QVERIFY(max_alpha_in_column(shot, 33) > 0);
    QCOMPARE(max_alpha_in_column(shot, 34), 0);
    QCOMPARE(max_alpha_in_column(shot, 35), 0);
    // The left corner mirrors it: 18 − 15.75 = 2.25.
    QVERIFY(max_alpha_in_column(shot, 2) > 0);
    QCOMPARE(max_alpha_in_column(shot, 1), 0);
}

void TestUIDraw::lock_parts_sit_where_specified()
{
    QImage image = canvas(200, 200);
    QPainter p(&image);
    const QColor color(0x33, 0x66, 0x99);
    UIDraw::lock(p, QPointF(100, 100), 100, color);
    p.end();
    // Body: from (55, 85) to (145, 150).
    QVERIFY(WidgetShot::near(image.pixelColor(60, 120), color, 2));
    QCOMPARE(image.pixelColor(50, 120).alpha(), 0);
    QCOMPARE(image.pixelColor(100, 155).alpha(), 0);
    // Keyhole at (100, 115): white at 80 % over the body.
    const QColor hole = image.pixelColor(100, 115);
    QVERIFY2(hole.red() > 200 && hole.blue() > 200, qPrintable(hole.name()));
    // Shackle: the arc's top at y = 88 − 30 = 58, 13 px thick, nothing at the very centre above the body.
    QVERIFY(WidgetShot::near(image.pixelColor(100, 58), color, 30));
    QCOMPARE(image.pixelColor(100, 75).alpha(), 0);
    QCOMPARE(image.pixelColor(100, 45).alpha(), 0);
}

QTEST_MAIN(TestUIDraw)
#include "test_uidraw.moc"
