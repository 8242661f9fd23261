/*
 * Paints props into a transparent picture and reads single pixels back. One table samples named
 * parts by colour, another finds the left border of the boxed props, and a scan over all pixels
 * bounds how far a prop may reach. The cases share the paint() helper with its fixed centre and
 * radius, so table positions are in units of the radius and become pixels as centre + offset * R.
 */
#include "ui/components/SectionProp.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

constexpr double R = 50.0;
// The middle of the 220 px picture, with 110 px or 2.2 R on each side, so that a stroke beyond the
// allowed 1.4 R still lands in the picture and is caught.
const QPointF CENTRE(110, 110);

QImage paint(const QString &id)
{
    QImage image(220, 220, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; the tests rely on untouched ones having alpha 0.
    image.fill(Qt::transparent);
    QPainter p(&image);
    SectionProp::paint(p, id, CENTRE, R);
    return image;
}

} // namespace

class TestProp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void every_prop_draws_its_parts_data();
    void every_prop_draws_its_parts();
    void unknown_prop_draws_nothing();
    void props_keep_to_their_size();
    void boxes_keep_to_their_rectangle_data();
    void boxes_keep_to_their_rectangle();
};

void TestProp::every_prop_draws_its_parts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QPointF>("where"); // in units of r about the centre
    QTest::addColumn<QColor>("expected");
    QTest::newRow("magnifier lens") << "magnifier" << QPointF(0.2, 0.2) << QColor(0xBF, 0xE8, 0xFF);
    QTest::newRow("magnifier rim") << "magnifier" << QPointF(0.75, 0) << QColor(0xFF, 0xC2, 0x33);
    QTest::newRow("magnifier handle") << "magnifier" << QPointF(0.95, 0.95) << QColor(0xA0, 0x66, 0x3A);
    QTest::newRow("globe sea") << "globe" << QPointF(0.1, 0.7) << QColor(0x3D, 0x8B, 0xFF);
    QTest::newRow("globe land") << "globe" << QPointF(0.4, 0.3) << QColor(0x2D, 0xBE, 0x63);
    QTest::newRow("globe edge") << "globe" << QPointF(-1.05, 0) << QColor(0x2B, 0x22, 0x50);
    QTest::newRow("globe ring") << "globe" << QPointF(1.15, 0) << QColor(0xFF, 0xC2, 0x33);
    QTest::newRow("calculator body") << "calculator" << QPointF(-0.6, 0.2) << QColor(0xFF, 0x8A, 0x3D);
    QTest::newRow("calculator display") << "calculator" << QPointF(0.3, -0.6) << QColor(0xD6, 0xFF, 0xE4);
    QTest::newRow("calculator key") << "calculator" << QPointF(0.38, 0.74) << QColor(Qt::white);
    QTest::newRow("palette wood") << "palette" << QPointF(0.5, 0.5) << QColor(0xE9, 0xBE, 0x83);
    QTest::newRow("palette thumb hole") << "palette" << QPointF(0.15, 0.4) << QColor(0x2B, 0x22, 0x50);
    // Given as an angle and a distance: -2.6 rad at 0.6 r is about (-0.51, -0.31), up and to the
    // left as y grows downward, which reads pixel (84, 95).
    QTest::newRow("palette first paint")
        << "palette" << QPointF(0.6 * std::cos(-2.6), 0.6 * std::sin(-2.6)) << QColor(0xFF, 0x5A, 0x6E);
    QTest::newRow("cards back card") << "cards" << QPointF(-0.6, 0.6) << QColor(0x3D, 0x8B, 0xFF);
    QTest::newRow("cards front card") << "cards" << QPointF(0.8, 0.4) << QColor(Qt::white);
    QTest::newRow("cards star") << "cards" << QPointF(0.45, -0.1) << QColor(0xFF, 0xC2, 0x33);
    QTest::newRow("frames first dot") << "frames" << QPointF(-0.6, 0) << QColor(0xFF, 0x5A, 0x6E);
    QTest::newRow("frames second dot") << "frames" << QPointF(0.55, 0) << QColor(0x3D, 0x8B, 0xFF);
    QTest::newRow("frames picture") << "frames" << QPointF(-0.8, -0.45) << QColor(0xBF, 0xEF, 0xD0);
    QTest::newRow("letters first tile") << "letters" << QPointF(-0.85, 0.3) << QColor(0xF2, 0xA1, 0x00);
    QTest::newRow("letters second tile") << "letters" << QPointF(0.9, 0.0) << QColor(0x2D, 0xBE, 0x63);
    QTest::newRow("flask liquid") << "flask" << QPointF(-0.4, 0.5) << QColor(0x19, 0xC7, 0xE6);
    QTest::newRow("flask bubble") << "flask" << QPointF(0.15, 0.5) << QColor(Qt::white);
    // The alpha of 230 can be read back because the picture under the neck starts out transparent.
    QTest::newRow("flask neck") << "flask" << QPointF(0, -0.6) << QColor(255, 255, 255, 230);
}

void TestProp::every_prop_draws_its_parts()
{
    QFETCH(QString, id);
    QFETCH(QPointF, where);
    QFETCH(QColor, expected);
    QVERIFY(SectionProp::IDS.contains(id));
    // toPoint() rounds to the nearest pixel: the magnifier lens at (0.2, 0.2) is read at (120,
    // 120).
    const QColor seen = paint(id).pixelColor((CENTRE + where * R).toPoint());
    // Each channel may be off by 3, alpha included, which leaves room for rounding in blending.
    QVERIFY2(qAbs(seen.red() - expected.red()) <= 3 && qAbs(seen.green() - expected.green()) <= 3 &&
                 qAbs(seen.blue() - expected.blue()) <= 3 && qAbs(seen.alpha() - expected.alpha()) <= 3,
             qPrintable(seen.name(QColor::HexArgb)));
}

void TestProp::unknown_prop_draws_nothing()
{
    QImage empty(220, 220, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    QCOMPARE(paint(QStringLiteral("teapot")), empty);
    QCOMPARE(paint(QString()), empty);
    // Ids are matched by case: "globe" is a prop, "Globe" is not.
    QCOMPARE(paint(QStringLiteral("Globe")), empty);
}

void TestProp::props_keep_to_their_size()
{
    // Every prop stays within 1.4 r of its centre and leaves its corners free.
    for (const QString &id : SectionProp::IDS) {
        const QImage image = paint(id);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > 0) {
                    ++drawn;
                    // 1.4 * 50 = 70, so drawn pixels must lie from 40 to 180 in both directions.
                    // Even a faint antialiased pixel counts.
                    QVERIFY2(qAbs(x - CENTRE.x()) <= 1.4 * R && qAbs(y - CENTRE.y()) <= 1.4 * R,
                             qPrintable(id));
                }
        // Without this an empty picture would pass the bounds check, as it has no drawn pixel to
        // test.
        QVERIFY2(drawn > 2000, qPrintable(id));
    }
}

void TestProp::boxes_keep_to_their_rectangle_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("left"); // the box's left side, in units of r
    QTest::addColumn<double>("y");    // a height where that side is straight
    QTest::addColumn<int>("border");  // in pixels: the larger of 2 and 0.4 x the whole corner radius
    // 110 - 0.75 * 50 = 72.5, so the side falls inside pixel 72. Pixel 71 must be empty and pixel
    // 74 must have the edge colour; the half-covered 72 is not read.
    QTest::newRow("calculator") << "calculator" << -0.75 << 0.0 << 4;
    QTest::newRow("back card") << "cards" << -1.0 << 0.3 << 3;
    QTest::newRow("first frame") << "frames" << -1.1 << 0.0 << 2;
    QTest::newRow("first letter tile") << "letters" << -0.95 << 0.3 << 4;
}

void TestProp::boxes_keep_to_their_rectangle()
{
    QFETCH(QString, id);
    QFETCH(double, left);
    QFETCH(double, y);
    QFETCH(int, border);
    const QImage image = paint(id);
    // The 1e-6 added to this below makes up for floating point: -1.1 * 50 comes out a hair beyond
    // -55, and the side at 54.999... would be floored to 54 instead of 55.
    const double side = CENTRE.x() + left * R;
    const int row = int(CENTRE.y() + y * R);
    // The border is drawn inside the box: nothing left of its side, the edge colour just inside.
    // Pixels are read whole: the one ending at the side, and one in the middle of the border.
    QCOMPARE(image.pixelColor(int(std::floor(side + 1e-6)) - 1, row).alpha(), 0);
    const QColor inside = image.pixelColor(int(std::floor(side + border / 2.0 + 1e-6)), row);
    QVERIFY2(inside == QColor(0x2B, 0x22, 0x50), qPrintable(inside.name(QColor::HexArgb)));
}

QTEST_MAIN(TestProp)
#include "test_prop.moc"
