/*
 * Checks the geometry and the pixels of drawn figures: how a grid fits its view, colours, corner
 * points, hit tests, markers, crosses, text and the card behind it all. Most tests paint through
 * FigurePainter into a transparent image, where alpha 0 means that nothing was drawn; some render
 * a whole FigureView instead. The usual setting is a 424 x 224 view with a 4 x 4 grid: 12 px of
 * padding, 50 px cells and an origin at (112, 12), which puts item (1, 1) at (187, 87). The
 * colour-safe palette is a switch shared by all painting, so a test that turns it on has to turn
 * it off again.
 */
#include "ui/GameFonts.h"
#include "ui/components/FigurePainter.h"
#include "ui/components/FigureView.h"

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Position and radius are in cells: the default 0.4 is R = 20 px when cells are 50 px. Rotation,
// text and the hidden flag keep their defaults, and tests set them afterwards.
FigureItem item(double x, double y, const QString &shape = QStringLiteral("circle"), double r = 0.4,
                const QString &color = QStringLiteral("red"))
{
    FigureItem it;
    it.x = x;
    it.y = y;
    it.s = shape;
    it.r = r;
    it.c = color;
    return it;
}

Figure figure_of(QList<FigureItem> items, double w = 4, double h = 4)
{
    Figure f;
    f.w = w;
    f.h = h;
    f.items = std::move(items);
    return f;
}

// The fill is needed because a new QImage holds undefined pixels, and several tests compare whole
// images. The card is off by default, since its white ground would hide whether an item covers a
// pixel.
QImage paint(QSize size, const Figure &figure, const QMap<int, QColor> &markers = {},
             const QList<QPointF> &crosses = {}, bool card = false)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    FigurePainter::paint(p, size, figure, card, markers, crosses);
    return image;
}

// Alpha is compared as well, so a half-covered edge pixel does not pass for a solid one. The
// default tolerance of 3 leaves room for rounding in the blending.
bool near(QColor a, QColor b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

// Rounds to the nearest pixel, so 137.5 reads column 138. Tests that need the pixel a point lies
// in use floor instead.
QColor at(const QImage &image, QPointF point)
{
    return image.pixelColor(point.toPoint());
}

} // namespace

class TestFigureView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // These slots are found through moc, and each table is tied to its test by the _data suffix.
    void grid_fits_the_view_data();
    void grid_fits_the_view();
    void color_names_and_codes_data();
    void color_names_and_codes();
    void items_are_drawn_in_their_colour_data();
    void items_are_drawn_in_their_colour();
    void friendly_palette_swaps_names_not_codes_data();
    void friendly_palette_swaps_names_not_codes();
    void friendly_palette_gives_each_colour_a_texture();
    void circle_has_shade_below();
    void shape_corners_data();
    void shape_corners();
    void turned_square_is_a_larger_diamond();
    void unlisted_shape_is_a_plain_polygon();
    void concave_shapes_keep_their_notches_data();
    void concave_shapes_keep_their_notches();
    void hit_test_data();
    void hit_test();
    void hidden_item_is_not_drawn();
    void markers_past_the_items_draw_nothing();
    void marker_rings_its_item();
    void round_lines_have_no_seam_data();
    void round_lines_have_no_seam();
    void crosses_are_drawn_in_danger();
    void tiny_view_draws_no_item();
    void empty_grid_draws_only_the_card();
    void card_has_a_bottom_edge_and_round_corners();
    void text_item_is_drawn();
    void text_sits_on_its_baseline_data();
    void text_sits_on_its_baseline();
    void never_mirrored();
    void new_view_defaults();
};

void TestFigureView::grid_fits_the_view_data()
{
    QTest::addColumn<QSizeF>("view");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("origin");
    // The padding leaves 400 x 200, so a cell could be 100 px wide but only 50 px high, and the
    // smaller wins. The grid is then 200 px wide and is centred: (424 - 200) / 2 = 112.
    QTest::newRow("wide view, height decides") << QSizeF(424, 224) << 4.0 << 4.0 << 50.0 << QPointF(112, 12);
    QTest::newRow("tall view, width decides") << QSizeF(224, 424) << 4.0 << 4.0 << 50.0 << QPointF(12, 112);
    // 600 / 6 = 100 is less than 600 / 3 = 200. The grid is 300 px high, so it starts at (624 -
    // 300) / 2 = 162.
    QTest::newRow("wide grid") << QSizeF(624, 624) << 6.0 << 3.0 << 100.0 << QPointF(12, 162);
    // Grid sizes need not be whole: 100 / 2.5 = 40 wins over 500 / 5 = 100.
    QTest::newRow("fractional cells") << QSizeF(124, 524) << 2.5 << 5.0 << 40.0 << QPointF(12, 162);
    // 20 px less 24 px of padding would be negative. The scale stops at 0 and the origin falls on
    // the middle of the view.
    QTest::newRow("view smaller than the padding")
        << QSizeF(20, 300) << 4.0 << 4.0 << 0.0 << QPointF(10, 150);
}

void TestFigureView::grid_fits_the_view()
{
    QFETCH(QSizeF, view);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, scale);
    QFETCH(QPointF, origin);
    FigureView v;
    v.resize(view.toSize());
    v.set_figure(figure_of({item(1, 2)}, w, h));
    QCOMPARE(v.grid_scale(), scale);
    QCOMPARE(v.grid_origin(), origin);
    // An item's centre is half a cell past its x and y, so (1, 2) lies at (1.5, 2.5) cells from
    // the origin. At scale 0 that is the origin itself.
    QCOMPARE(v.item_center(v.figure().items[0]), origin + QPointF(1.5, 2.5) * scale);
}

void TestFigureView::color_names_and_codes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("table name") << "red" << QColor(0xFF, 0x5A, 0x6E);
    // Differs from the light grey of the failing rows below, so this row proves that the name was
    // found in the table.
    QTest::newRow("gray") << "gray" << QColor(0xA4, 0x9E, 0xBD);
    QTest::newRow("teal") << "teal" << QColor(0x1F, 0xB5, 0xA7);
    // Names are matched exactly, capitals included; whatever is neither a name nor a code becomes
    // light grey.
    QTest::newRow("capitalised name") << "Red" << QColor(0xBE, 0xBE, 0xBE);
    QTest::newRow("other spelling") << "grey" << QColor(0xBE, 0xBE, 0xBE);
    QTest::newRow("six digits") << "#00FF00" << QColor(0, 255, 0);
    QTest::newRow("no hash") << "00ff00" << QColor(0, 255, 0);
    QTest::newRow("three digits") << "#0f0" << QColor(0, 255, 0);
    // Short codes double each digit, so 8 becomes 0x88. Alpha comes last, unlike in Qt's own
    // eight-digit names, where it comes first, so these codes cannot go to QColor as they stand.
    QTest::newRow("four digits, alpha last") << "#0f08" << QColor(0, 255, 0, 0x88);
    QTest::newRow("eight digits, alpha last") << "#11223380" << QColor(0x11, 0x22, 0x33, 0x80);
    // Only 3, 4, 6 and 8 digits are tried with success in this table; five fall back to grey and
    // are not cut or padded.
    QTest::newRow("five digits") << "#12345" << QColor(0xBE, 0xBE, 0xBE);
    QTest::newRow("not hex") << "#GG0000" << QColor(0xBE, 0xBE, 0xBE);
    QTest::newRow("empty") << "" << QColor(0xBE, 0xBE, 0xBE);
}

void TestFigureView::color_names_and_codes()
{
    QFETCH(QString, name);
    QFETCH(QColor, expected);
    QCOMPARE(FigureView::color_of(name), expected);
}

void TestFigureView::items_are_drawn_in_their_colour_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("capitalised name is grey") << "circle"
                                              << "Blue" << QColor(0xBE, 0xBE, 0xBE);
    QTest::newRow("code is pure green") << "circle"
                                        << "#00FF00" << QColor(0, 255, 0);
    QTest::newRow("square in the table colour") << "square"
                                                << "yellow" << QColor(0xFF, 0xC2, 0x33);
    QTest::newRow("missing colour is purple") << "star"
                                              << "purple" << QColor(0x7B, 0x5C, 0xFF);
}

void TestFigureView::items_are_drawn_in_their_colour()
{
    QFETCH(QString, shape);
    QFETCH(QString, color);
    QFETCH(QColor, expected);
    FigureView view;
    view.resize(424, 224);
    // This goes through the widget with its card, which a new view draws by default. The grid
    // starts at x = 112, so the pixel read at x = 20 shows bare card.
    view.set_figure(figure_of({item(1, 1, shape, 0.4, color)}));
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    view.render(&image);
    // The card is white; the item's centre shows the item's own colour.
    QCOMPARE(image.pixelColor(20, 100), QColor(Qt::white));
    QVERIFY(near(at(image, view.item_center(view.figure().items[0])), expected));
}

void TestFigureView::friendly_palette_swaps_names_not_codes_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red turns vermillion") << "red" << QColor(0xD5, 0x5E, 0x00);
    QTest::newRow("green turns bluish green") << "green" << QColor(0x00, 0x9E, 0x73);
    // A code is the author's exact colour, so the friendly palette leaves it alone.
    QTest::newRow("a code stays itself") << "#00FF00" << QColor(0, 255, 0);
}

void TestFigureView::friendly_palette_swaps_names_not_codes()
{
    QFETCH(QString, color);
    QFETCH(QColor, expected);
    FigurePainter::set_colour_safe(true);
    FigureView view;
    view.resize(424, 224);
    view.set_figure(figure_of({item(1, 1, QStringLiteral("circle"), 0.4, color)}));
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    view.render(&image);
    // Switched back before any check, because a failing check returns from the test at once and
    // would leave the friendly palette on for the tests after it.
    FigurePainter::set_colour_safe(false);
    // Between the marks of its texture the item shows its colour.
    const QPointF c = view.item_center(view.figure().items[0]);
    // Looks at eight pixels in a row 4 px below the centre. The texture may cover some of them, so
    // three in the item's colour are enough.
    int shown = 0;
    for (int dx = 0; dx < 8; ++dx)
        shown += near(at(image, c + QPointF(dx, 4)), expected) ? 1 : 0;
    QVERIFY(shown >= 3);
}

void TestFigureView::friendly_palette_gives_each_colour_a_texture()
{
    // Which pixels of the item's lower half differ from its colour: the texture's marks.
    const auto marks = [](const QString &shape, const QString &colour, bool safe) {
        FigurePainter::set_colour_safe(safe);
        const Figure figure = figure_of({item(1, 1, shape, 0.4, colour)});
        const QImage image = paint(QSize(424, 224), figure);
        const QPointF c = FigurePainter::item_center(QSizeF(424, 224), figure, figure.items[0]);
        // Has to be read while the switch is still set, since the colour of a name depends on the
        // palette in force. Read later, it would be the usual colour, and the whole item would
        // count as marked.
        const QColor base = FigurePainter::color_of(colour);
        FigurePainter::set_colour_safe(false);
        QList<bool> marked;
        // The samples stay inside both shapes at R = 20: the farthest, (9, 9), is about 12.7 px
        // from the centre. They also keep to the lower half, away from the glint at the upper
        // left.
        for (int dy = 1; dy < 10; ++dy)
            for (int dx = -9; dx < 10; ++dx)
                marked << !near(at(image, c + QPointF(dx, dy)), base);
        return marked;
    };
    // Nine rows of 19 pixels, as sampled above, with no mark in them.
    const QList<bool> plain(9 * 19, false);
    for (const QString &shape : {u"circle"_s, u"square"_s}) {
        QCOMPARE(marks(shape, u"red"_s, false), plain); // the usual palette draws no texture
        const QList<bool> red = marks(shape, u"red"_s, true);
        const QList<bool> green = marks(shape, u"green"_s, true);
        // Both kinds are needed: marks that show, and ground between them that keeps the colour.
        QVERIFY(red.contains(true) && red.contains(false));
        QVERIFY(green.contains(true));
        // Two items that differ only in colour differ in texture too.
        QVERIFY(red != green);
    }
}

void TestFigureView::circle_has_shade_below()
{
    // 50 px cells, R = 20: the shade is the colour darkened by a quarter, 2 px further down.
    const Figure figure = figure_of({item(1, 1, QStringLiteral("circle"), 0.4, QStringLiteral("#C8A064"))});
    const QImage image = paint(QSize(424, 224), figure);
    const QPointF c = FigurePainter::item_center(QSizeF(424, 224), figure, figure.items[0]);
    // The colour is 200, 160, 100, and three quarters of it are 150, 120, 75. The disc ends about
    // 20 px down and its shade about 22 px, so this pixel shows the shade and the one at 23 px is
    // clear.
    QVERIFY(near(at(image, c + QPointF(0, 20)), QColor(150, 120, 75)));
    QVERIFY(near(at(image, c + QPointF(0, -19)), QColor(0xC8, 0xA0, 0x64)));
    QCOMPARE(at(image, c + QPointF(0, -21)).alpha(), 0);
    QCOMPARE(at(image, c + QPointF(0, 23)).alpha(), 0);
    // The glint sits up and to the left, white at 45 % over the colour.
    const QColor glint = at(image, c + QPointF(-6, -7));
    // 45 % of white takes red from 200 to about 225 and blue from 100 to about 170. The test asks
    // only that both get lighter.
    QVERIFY(glint.red() > 0xC8 && glint.blue() > 0x64);
}

void TestFigureView::shape_corners_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPointF>("first");
    // First corners are offsets from the centre with y growing downwards, so a negative y is above
    // it.
    const double R = 10;
    QTest::newRow("triangle apex up") << "triangle" << 0.0 << 3 << QPointF(0, -1.15 * R);
    QTest::newRow("pentagon apex up") << "pentagon" << 0.0 << 5 << QPointF(0, -1.05 * R);
    QTest::newRow("hexagon corner right") << "hexagon" << 0.0 << 6 << QPointF(1.05 * R, 0);
    QTest::newRow("diamond on its corner") << "diamond" << 0.0 << 4 << QPointF(0, -1.1 * R);
    // The corners lie 1.2 R from the centre. The first is at the lower right, at about (8.49,
    // 8.49) for R = 10.
    QTest::newRow("square level") << "square" << 0.0 << 4
                                  << QPointF(1.2 * R * M_SQRT1_2, 1.2 * R * M_SQRT1_2);
    // Five points and the five notches between them make ten corners.
    QTest::newRow("star point up") << "star" << 0.0 << 10 << QPointF(0, -1.15 * R);
    QTest::newRow("star turned a quarter") << "star" << M_PI / 2 << 10 << QPointF(1.15 * R, 0);
    QTest::newRow("heart notch") << "heart" << 0.0 << 32 << QPointF(0, -5 * R / 16);
    QTest::newRow("plus first corner") << "plus" << 0.0 << 12 << QPointF(-0.35 * R, -R);
    // A quarter turn clockwise takes (x, y) to (-y, x), so (-0.35 R, -R) becomes (R, -0.35 R).
    QTest::newRow("plus turned") << "plus" << M_PI / 2 << 12 << QPointF(R, -0.35 * R);
    QTest::newRow("arrow tail") << "arrow" << 0.0 << 7 << QPointF(-R, -0.3 * R);
    QTest::newRow("arrow turned down") << "arrow" << M_PI / 2 << 7 << QPointF(0.3 * R, -R);
    QTest::newRow("triangle turned clockwise") << "triangle" << M_PI / 2 << 3 << QPointF(1.15 * R, 0);
}

void TestFigureView::shape_corners()
{
    QFETCH(QString, shape);
    QFETCH(double, rotation);
    QFETCH(int, count);
    QFETCH(QPointF, first);
    // The two coordinates differ and neither is 0, so a missing offset or swapped axes would show.
    const QPointF centre(100, 50);
    const QPolygonF points = FigurePainter::shape_points(shape, centre, 10, rotation);
    QCOMPARE(points.size(), count);
    // Compared by difference, because sines and cosines of a quarter turn leave tiny remainders
    // where the exact value is 0.
    const QPointF d = points.first() - (centre + first);
    QVERIFY2(
        qAbs(d.x()) < 1e-9 && qAbs(d.y()) < 1e-9,
        qPrintable(QStringLiteral("first corner at %1,%2").arg(points.first().x()).arg(points.first().y())));
}

void TestFigureView::turned_square_is_a_larger_diamond()
{
    const QPointF c(0, 0);
    const QPolygonF square =
        FigurePainter::shape_points(QStringLiteral("square"), c, 10, qDegreesToRadians(45.0));
    const QPolygonF diamond = FigurePainter::shape_points(QStringLiteral("diamond"), c, 10, 0.0);
    QCOMPARE(square.size(), 4);
    // Both stand on their corners along the axes, the square 12 px out and the diamond 11 px.
    for (const QPolygonF &shape : {square, diamond}) {
        const double rho = shape == square ? 12.0 : 11.0;
        for (QPointF q : shape) {
            QVERIFY(qAbs(std::hypot(q.x(), q.y()) - rho) < 1e-9);
            // A corner on an axis has one coordinate at zero, up to rounding.
            QVERIFY(qAbs(q.x()) < 1e-9 || qAbs(q.y()) < 1e-9);
        }
    }
    // Drawn: a pixel 11.5 px above a 20 px item belongs to the turned square only.
    FigureItem turned = item(1, 1, QStringLiteral("square"), 0.4);
    // An item's rotation is in degrees, while shape_points takes radians.
    turned.rot = 45;
    const Figure a = figure_of({turned});
    const Figure b = figure_of({item(1, 1, QStringLiteral("diamond"), 0.4)});
    const QPointF centre = FigurePainter::item_center(QSizeF(424, 224), a, a.items[0]);
    // With R = 20 the turned square's corner is 24 px up and the diamond's 22 px, so 23 px up
    // falls between them. The limit of 200 leaves room for smoothing near the narrow tip.
    QVERIFY(at(paint(QSize(424, 224), a), centre + QPointF(0, -23)).alpha() > 200);
    QCOMPARE(at(paint(QSize(424, 224), b), centre + QPointF(0, -23)).alpha(), 0);
}

void TestFigureView::unlisted_shape_is_a_plain_polygon()
{
    // An unknown name gives 24 corners on a circle of radius R, starting at the right, here (5 +
    // 10, 5). Rotation does not change them.
    const QPolygonF plain = FigurePainter::shape_points(QStringLiteral("blob"), QPointF(5, 5), 10, 0.0);
    const QPolygonF turned = FigurePainter::shape_points(QStringLiteral("blob"), QPointF(5, 5), 10, 1.0);
    QCOMPARE(plain.size(), 24);
    QCOMPARE(plain, turned);
    for (QPointF q : plain)
        QVERIFY(qAbs(std::hypot(q.x() - 5, q.y() - 5) - 10) < 1e-9);
    QCOMPARE(plain.first(), QPointF(15, 5));

    // Blue is 61, 139, 255, and a quarter darker it is about 45, 104, 191, the shade looked for
    // below the item.
    FigureItem blob = item(1, 1, QStringLiteral("blob"), 0.4, QStringLiteral("blue"));
    blob.rot = 33;
    const Figure figure = figure_of({blob});
    const QImage image = paint(QSize(424, 224), figure);
    const QPointF c = FigurePainter::item_center(QSizeF(424, 224), figure, blob);
    // 18 px to the right is just inside the radius of 20 px.
    QVERIFY(near(at(image, c + QPointF(18, 0)), QColor(0x3D, 0x8B, 0xFF)));
    // Shaded like every polygon: the darker copy shows below.
    QVERIFY(near(at(image, c + QPointF(0, 20)), QColor(0x2D, 0x68, 0xBF), 4));
}

void TestFigureView::concave_shapes_keep_their_notches_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QPointF>("filled");
    QTest::addColumn<QPointF>("notch");
    // In units of the item's pixel radius; a convex fill would cover the notch.
    QTest::newRow("plus arm and corner") << "plus" << QPointF(0, -0.8) << QPointF(-0.75, -0.75);
    QTest::newRow("heart lobe and notch") << "heart" << QPointF(0.5, -0.45) << QPointF(0, -0.5);
    // The shaft reaches 0.3 R to each side of the axis, so the point 0.6 R above it is in the open
    // space behind the head.
    QTest::newRow("arrow shaft and gap") << "arrow" << QPointF(-0.8, 0) << QPointF(-0.5, -0.6);
    // The ring is a line 0.4 R wide at 0.75 R, open in the middle and outside.
    QTest::newRow("ring line and hole") << "ring" << QPointF(0, 0.75) << QPointF(0, 0);
    // The line runs from 0.55 R to 0.95 R. At R = 80 its outer edge is at 76 px and the second
    // sample at about 82 px.
    QTest::newRow("ring line and outside") << "ring" << QPointF(-0.75, 0) << QPointF(0, 1.02);
}

void TestFigureView::concave_shapes_keep_their_notches()
{
    QFETCH(QString, shape);
    QFETCH(QPointF, filled);
    QFETCH(QPointF, notch);
    // One 200 px cell: R = 80.
    const Figure figure = figure_of({item(0, 0, shape, 0.4, QStringLiteral("green"))}, 1, 1);
    // 224 px less 12 px of padding on both sides leaves the 200 px cell, centred at (112, 112).
    const QImage image = paint(QSize(224, 224), figure);
    const QPointF c(112, 112);
    QVERIFY(near(at(image, c + filled * 80), QColor(0x2D, 0xBE, 0x63)));
    QCOMPARE(at(image, c + notch * 80).alpha(), 0);
}

void TestFigureView::hit_test_data()
{
    QTest::addColumn<QList<FigureItem>>("items");
    QTest::addColumn<QPointF>("tap");
    QTest::addColumn<int>("expected");
    // 424 x 224 view: 50 px cells from (112, 12); item (0, 0) is centred at (137, 37).
    FigureItem hidden = item(2, 2);
    hidden.hide = true;
    QTest::newRow("on the centre") << QList<FigureItem>{item(0, 0), item(2, 2)} << QPointF(137, 37) << 0;
    // The limit lies between 26.9 and 27.1 px for R = 20, which fits 1.35 R. The big item further
    // down has R = 50 and so about 67.5 px, enough for its tap at 67 px.
    QTest::newRow("just within reach") << QList<FigureItem>{item(0, 0)} << QPointF(137 + 26.9, 37) << 0;
    QTest::newRow("just out of reach") << QList<FigureItem>{item(0, 0)} << QPointF(137 + 27.1, 37) << -1;
    // x = 162 is 25 px from both centres, 137 and 187, and so within reach of both. A later item
    // has to be strictly nearer to win.
    QTest::newRow("equal distance, earlier wins")
        << QList<FigureItem>{item(0, 0), item(1, 0)} << QPointF(162, 37) << 0;
    // The same tap with the items swapped shows that the order in the list decides, not which item
    // is further left.
    QTest::newRow("equal distance, reversed list")
        << QList<FigureItem>{item(1, 0), item(0, 0)} << QPointF(162, 37) << 0;
    QTest::newRow("nearest wins over earlier")
        << QList<FigureItem>{item(0, 0), item(1, 0)} << QPointF(165, 37) << 1;
    QTest::newRow("larger reach of a big item")
        << QList<FigureItem>{item(0, 0, QStringLiteral("circle"), 1.0)} << QPointF(137 + 67, 37) << 0;
    // Hiding affects drawing, not hit tests: the tap is right on the centre of item (2, 2) and
    // returns its index.
    QTest::newRow("hidden item still hit") << QList<FigureItem>{item(0, 0), hidden} << QPointF(237, 137) << 1;
    QTest::newRow("no items") << QList<FigureItem>{} << QPointF(137, 37) << -1;
}

void TestFigureView::hit_test()
{
    QFETCH(QList<FigureItem>, items);
    QFETCH(QPointF, tap);
    QFETCH(int, expected);
    FigureView view;
    view.resize(424, 224);
    view.set_figure(figure_of(items));
    QCOMPARE(view.item_at(tap), expected);
}

void TestFigureView::hidden_item_is_not_drawn()
{
    FigureItem hidden = item(1, 1);
    hidden.hide = true;
    // Whole images are compared, so a shade or glint left behind would fail as well.
    QCOMPARE(paint(QSize(424, 224), figure_of({hidden})), paint(QSize(424, 224), figure_of({})));
}

void TestFigureView::markers_past_the_items_draw_nothing()
{
    const Figure figure = figure_of({item(0, 0), item(2, 2)});
    const QImage plain = paint(QSize(424, 224), figure);
    // Marker keys are item indexes. With two items, 2 is the first one past the end, and a
    // negative key has to be ignored too.
    QCOMPARE(paint(QSize(424, 224), figure, {{2, Qt::blue}, {7, Qt::blue}, {-1, Qt::blue}}), plain);
    // A valid key does change the picture, so the check above does not pass merely because markers
    // are not drawn.
    QVERIFY(paint(QSize(424, 224), figure, {{1, Qt::blue}}) != plain);
}

void TestFigureView::marker_rings_its_item()
{
    const Figure figure = figure_of({item(0, 0), item(2, 2)});
    const QImage image = paint(QSize(424, 224), figure, {{1, QColor(0, 0, 255)}});
    // Item 1 at (237, 137), R = 20: the ring runs at 29 px.
    QVERIFY(near(at(image, QPointF(237 - 29, 137)), QColor(0, 0, 255), 40));
    // The same spot beside item 0 stays clear, so the marker went to the item its key names and to
    // no other.
    QCOMPARE(at(image, QPointF(137 - 29, 37)).alpha(), 0);
}

void TestFigureView::round_lines_have_no_seam_data()
{
    QTest::addColumn<bool>("marker");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("middle");
    QTest::addColumn<double>("half");
    // One 300 px cell. A ring of R = 120 has its 48 px line about 90 px; a marker round R = 60 its
    // 5 px line about 87 px. Only the inner part of each line is read, clear of the smoothed edges.
    QTest::newRow("ring item") << false << 0.4 << 90.0 << 20.0;
    // The circle itself ends at 60 px, well inside the marker, so it cannot fill a gap in the
    // line. Distances from 86 to 88 px are read.
    QTest::newRow("marker ring") << true << 0.2 << 87.0 << 1.0;
}

void TestFigureView::round_lines_have_no_seam()
{
    QFETCH(bool, marker);
    QFETCH(double, r);
    QFETCH(double, middle);
    QFETCH(double, half);
    const QColor blue(0x3D, 0x8B, 0xFF);
    const QString shape = marker ? QStringLiteral("circle") : QStringLiteral("ring");
    const Figure figure = figure_of({item(0, 0, shape, r, QStringLiteral("blue"))}, 1, 1);
    // 324 px less the padding gives the 300 px cell, with its centre at (162, 162).
    const QImage image =
        paint(QSize(324, 324), figure, marker ? QMap<int, QColor>{{0, blue}} : QMap<int, QColor>{});
    // All the way round, the place where the line starts and ends included, the line is solid.
    for (int degree = 0; degree < 360; ++degree) {
        const double a = qDegreesToRadians(double(degree));
        // Steps of half a pixel: 81 distances at each degree for the ring item, from 70 to 110 px,
        // and 5 for the marker.
        for (double d = middle - half; d <= middle + half; d += 0.5) {
            const QPointF point = QPointF(162, 162) + QPointF(std::cos(a), std::sin(a)) * d;
            // Floor gives the pixel the point lies in. Rounding could read its neighbour, which
            // matters when the line is only a few pixels wide.
            const QColor seen = image.pixelColor(int(std::floor(point.x())), int(std::floor(point.y())));
            QVERIFY2(
                near(seen, blue, 8),
                qPrintable(
                    QStringLiteral("%1 deg, %2 px: %3").arg(degree).arg(d).arg(seen.name(QColor::HexArgb))));
        }
    }
}

void TestFigureView::crosses_are_drawn_in_danger()
{
    // Crosses are given in view pixels, not in cells, and need no items.
    const QImage image = paint(QSize(300, 300), figure_of({}), {}, {QPointF(60, 80)});
    QVERIFY(near(at(image, QPointF(60, 80)), QColor(0xFF, 0x5A, 0x6E)));
    // The arms run diagonally, so 8 px left and 8 px up is on the cross, while 10 px straight up
    // lies between two arms and is clear.
    QVERIFY(near(at(image, QPointF(52, 72)), QColor(0xFF, 0x5A, 0x6E)));
    QVERIFY(near(at(image, QPointF(68, 72)), QColor(0xFF, 0x5A, 0x6E)));
    QCOMPARE(at(image, QPointF(60, 70)).alpha(), 0);
}

void TestFigureView::tiny_view_draws_no_item()
{
    // 30 px: 1.5 px cells, so a 0.4-cell item would be 0.6 px across: too small to draw.
    const Figure small = figure_of({item(1, 1)});
    // The expected picture is a wholly transparent image. The big item further down has R = 1.5
    // px, against 0.6 px for the small one.
    QImage empty(30, 30, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    QCOMPARE(paint(QSize(30, 30), small), empty);
    // A big item in the same view is still drawn.
    QVERIFY(paint(QSize(30, 30), figure_of({item(1, 1, QStringLiteral("circle"), 1.0)})) != empty);
}

void TestFigureView::empty_grid_draws_only_the_card()
{
    // A grid without width has no usable cell size. The painter then draws the card alone, without
    // the item or its marker, just as for a figure with no items.
    const Figure broken = figure_of({item(0, 0)}, 0, 4);
    QCOMPARE(paint(QSize(200, 200), broken, {{0, Qt::blue}}, {}, true),
             paint(QSize(200, 200), figure_of({}), {}, {}, true));
    // Hit tests have to agree with the drawing: no item can be hit on a grid that shows none.
    QCOMPARE(FigurePainter::item_at(QSizeF(200, 200), broken, QPointF(100, 100)), -1);
}

void TestFigureView::card_has_a_bottom_edge_and_round_corners()
{
    const QImage image = paint(QSize(300, 200), figure_of({}), {}, {}, true);
    const QColor edge(0xD9, 0xD2, 0xF5);
    // White down to 5 px above the bottom, then the edge colour; no border on the other sides.
    QCOMPARE(image.pixelColor(150, 0), QColor(Qt::white));
    // The outermost columns are already white, so no border runs down the sides.
    QCOMPARE(image.pixelColor(0, 100), QColor(Qt::white));
    QCOMPARE(image.pixelColor(299, 100), QColor(Qt::white));
    QCOMPARE(image.pixelColor(150, 193), QColor(Qt::white));
    // The edge is the last five rows, 195 to 199. Row 194, where white meets the edge, is left
    // out.
    for (int y = 195; y < 200; ++y)
        QVERIFY2(near(image.pixelColor(150, y), edge), qPrintable(QString::number(y)));
    // Corners rounded with a 22 px radius: clear just inside the corner, filled 22 px in.
    for (QPoint corner : {QPoint(2, 2), QPoint(297, 2), QPoint(2, 197), QPoint(297, 197)})
        QCOMPARE(image.pixelColor(corner).alpha(), 0);
    // The corner's circle is centred at (22, 22). The middle of this pixel, (3.5, 8.5), is about
    // 22.9 px from it and so outside; those of the next two are about 20.4 and 19.1 px away and so
    // inside.
    QCOMPARE(image.pixelColor(3, 8).alpha(), 0);
    QCOMPARE(image.pixelColor(3, 13).alpha(), 255);
    QCOMPARE(image.pixelColor(8, 8).alpha(), 255);
}

void TestFigureView::text_item_is_drawn()
{
    FigureItem text = item(1, 1, QStringLiteral("text"), 0.4, QStringLiteral("black"));
    text.t = QStringLiteral("7");
    const QImage image = paint(QSize(424, 224), figure_of({text}));
    // The count matters because the loop's own checks would all pass on an empty image.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 128) {
                ++ink;
                // Text stays about its centre (187, 87), within the 4 R box and its line.
                QVERIFY(qAbs(x - 187) <= 40 && qAbs(y - 87) <= 30);
            }
    QVERIFY(ink > 20);
}

void TestFigureView::text_sits_on_its_baseline_data()
{
    QTest::addColumn<double>("r");
    // One 200 px cell: R = 200 r; the font is 1.7 R cut to whole pixels.
    QTest::newRow("R 80, 136 px") << 0.4;
    // 1.7 x 50.5 is 85.85, which is cut to 85 and not rounded to 86, so this row catches a change
    // in how the size is made whole.
    QTest::newRow("R 50.5, 85 px") << 0.2525;
}

void TestFigureView::text_sits_on_its_baseline()
{
    QFETCH(double, r);
    FigureItem text = item(0, 0, QStringLiteral("text"), r, QStringLiteral("black"));
    text.t = QStringLiteral("H");
    const QImage image = paint(QSize(224, 224), figure_of({text}, 1, 1));
    // Starts as a null rectangle, which uniting ignores, so the result is the exact bounds of the
    // inked pixels.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 128)
                ink |= QRect(x, y, 1, 1);
    // Has to follow the painter's own rule, whole pixels cut downwards, or the metrics below would
    // describe another font size.
    const int size = int(std::floor(1.7 * 200 * r));
    // Where the glyph's ink lies about its pen position, from the font itself.
    const QFontMetricsF metrics(GameFonts::regular(size));
    // The rectangle is relative to the pen on the baseline, so its top is negative for a letter
    // that stands on the line.
    const QRectF glyph = metrics.tightBoundingRect(text.t);
    // The pen starts half the text's advance left of the centre, and the baseline lies 0.35 of the
    // font size below it: for 136 px that is 47.6 px, at y = 159.6.
    const QPointF pen(112 - metrics.horizontalAdvance(text.t) / 2, 112 + 0.35 * size);
    const QRectF expected = glyph.translated(pen);
    auto close = [](double a, double b) { return qAbs(a - b) <= 2; };
    // QRect's right and bottom are the last pixels inside, one less than the true edge, while
    // QRectF gives the edge itself; hence the + 1.
    QVERIFY2(close(ink.top(), expected.top()) && close(ink.bottom() + 1, expected.bottom()) &&
                 close(ink.left(), expected.left()) && close(ink.right() + 1, expected.right()),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 against %5,%6 %7x%8")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
}

void TestFigureView::never_mirrored()
{
    // The arrow and the heart sit in the outer columns, so mirroring would visibly move them. The
    // arrow's R is 22.5 px and its shaft reaches 6.75 px above the axis, so the pixel read 9 px
    // above the axis near the tail has to be white card.
    FigureItem arrow = item(0, 1, QStringLiteral("arrow"), 0.45, QStringLiteral("orange"));
    const Figure figure = figure_of({arrow, item(3, 2, QStringLiteral("heart"))});
    auto grab = [&](Qt::LayoutDirection direction) {
        FigureView view;
        view.setLayoutDirection(direction);
        view.resize(424, 224);
        view.set_figure(figure);
        view.set_markers({{0, Qt::blue}});
        // Markers and crosses are set as well, so that their places are compared between the two
        // directions along with the items.
        view.set_crosses({QPointF(30, 40)});
        QImage image(view.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        view.render(&image);
        return image;
    };
    const QImage ltr = grab(Qt::LeftToRight);
    QCOMPARE(grab(Qt::RightToLeft), ltr);
    // The arrow points right: its tip lies right of its centre (137, 87).
    QVERIFY(ltr.pixelColor(137 + 20, 87).alpha() > 0 && near(ltr.pixelColor(137 - 20, 78), Qt::white));
}

void TestFigureView::new_view_defaults()
{
    FigureView view;
    // Mouse events pass through the view to the widget under it, so a click handler on the view
    // itself would not be reached.
    QVERIFY(view.testAttribute(Qt::WA_TransparentForMouseEvents));
    // The minimum is on the height alone; the width is left to the layout.
    QCOMPARE(view.minimumSize(), QSize(0, 180));
    QVERIFY(view.draw_card());
    QCOMPARE(view.figure(), Figure());
    QVERIFY(view.markers().isEmpty() && view.crosses().isEmpty());
}

// Creates the application object that widgets and fonts need before any test runs.
QTEST_MAIN(TestFigureView)
#include "test_figure_view.moc"
