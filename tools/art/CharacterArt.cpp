/*
 * Paints the companions, the section cast and the companions wearing shop items, each as one
 * transparent image. look_of turns an id into a Look of colours and face positions, and render
 * passes it through helpers that paint from back to front on one shared painter. The Look's kind
 * selects the shapes, while the mood string selects eyes, mouth, arms and extras; an unknown id
 * gives the blob and an unknown mood a plain smile with resting arms. Helpers leave their pen and
 * brush behind on the painter, so each one must set what it needs before drawing.
 */
#include "CharacterArt.h"
#include "services/Player.h"

#include "ArtKit.h"
#include "ui/UIDraw.h"
#include "ui/components/CharacterView.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

const QStringList CharacterArt::SECTION_CAST = {u"owlo"_qs, u"numo"_qs, u"lexi"_qs, u"zapp"_qs};

// Accessory ids count as characters here because render accepts them and draws their wearer. They
// come from a hash, so their order at the end of the list can differ between runs.
QStringList CharacterArt::all_ids()
{
    return Player::CHARACTERS + SECTION_CAST + ACCESSORIES.keys();
}

namespace {

const QColor INK(0x2B, 0x22, 0x50);
// In rig units: render scales by 0.88, so 7 becomes about 6.2 px in the image.
constexpr double OUTLINE = 7.0;
// The coloured part only; draw_arm adds OUTLINE on both sides, which makes 24 + 14 = 38.
constexpr double ARM_W = 24.0;

// The switches in draw_back, body_path and draw_front have no default branch. A kind added here
// without a case there gets nothing behind or on its body and the blob's silhouette.
enum class Kind { Blob, Cat, Dino, Robot, Owl, Block, Book, Bulb };

// Where the face and limbs sit on a body; coordinates have the feet's ground point at the origin,
// y pointing down, so the whole character lives at negative y.
struct Look {
    Kind kind;
    QColor body;
    QColor belly;
    // Colours the part that marks a kind, such as the cat's inner ears, the dino's spikes, the
    // owl's eye rings or the bulb's bolt.
    QColor accent;
    // Also used away from the feet: the robot's side pieces, the owl's beak and the bulb's socket.
    QColor feet;
    double eye_y;
    // Distance of each eye from the middle line, so the eyes stand 2 * eye_dx apart.
    double eye_dx;
    // Half the eye's width; open eyes are 1.12 times as tall. Cheeks, brows, tear and glasses are
    // sized or placed from it too.
    double eye_r;
    // Also places the scarf, 40 below it, and the thinking hand, 30 below it.
    double mouth_y;
    QPointF shoulder; // the right shoulder; the left one is its mirror
    // Makes the arms wider and darker and leaves off the round hands.
    bool wings = false;
};

// The values are given by position, in the order of the fields of Look, so a field added or moved
// there shifts each entry here. For mira they put the eyes at (±42, -185) with radius 25, the
// mouth at -132 and the right shoulder at (88, -115).
Look look_of(const QString &id)
{
    if (id == u"mira")
        return {Kind::Cat,
                QColor(0xB0, 0x7C, 0xFF),
                QColor(0xFF, 0xF0, 0xE0),
                QColor(0xFF, 0x9E, 0xC4),
                QColor(0x8E, 0x5B, 0xE8),
                -185,
                42,
                25,
                -132,
                {88, -115}};
    if (id == u"rafi")
        return {Kind::Dino,
                QColor(0x2D, 0xBE, 0x63),
                QColor(0xFF, 0xE4, 0x8A),
                QColor(0xFF, 0x8A, 0x3D),
                QColor(0x1E, 0x95, 0x4C),
                -200,
                40,
                23,
                -148,
                {98, -112}};
    if (id == u"sami")
        return {Kind::Robot,
                QColor(0x1F, 0xB5, 0xA7),
                QColor(0xE4, 0xFF, 0xFB),
                QColor(0xFF, 0x5A, 0x6E),
                QColor(0x5E, 0x6B, 0x8C),
                -212,
                40,
                22,
                -163,
                {112, -120}};
    if (id == u"owlo")
        return {Kind::Owl,
                QColor(0xB0, 0x7A, 0x4E),
                QColor(0xF6, 0xE4, 0xC8),
                QColor(0xFF, 0xC2, 0x33),
                QColor(0xFF, 0x8A, 0x3D),
                -205,
                44,
                25,
                -145,
                {96, -150},
                true};
    if (id == u"numo")
        return {Kind::Block,
                QColor(0xFF, 0x8A, 0x3D),
                QColor(0xFF, 0xFF, 0xFF),
                QColor(0x3D, 0x8B, 0xFF),
                QColor(0xD9, 0x62, 0x1E),
                -205,
                44,
                23,
                -155,
                {118, -120}};
    if (id == u"lexi")
        return {Kind::Book,
                QColor(0xFF, 0x5A, 0x6E),
                QColor(0xFF, 0xF6, 0xE6),
                QColor(0xFF, 0xC2, 0x33),
                QColor(0xB8, 0x2E, 0x48),
                -215,
                40,
                22,
                -165,
                {112, -125}};
    if (id == u"zapp")
        return {Kind::Bulb,
                QColor(0xFF, 0xD8, 0x4D),
                QColor(0xFF, 0xF6, 0xC2),
                QColor(0x19, 0xC7, 0xE6),
                QColor(0x8F, 0x9B, 0xB8),
                -215,
                40,
                22,
                -165,
                {104, -165}};
    // Reached by bilo, who has no entry of his own, and by any id not listed above.
    return {Kind::Blob,
            QColor(0x3D, 0x8B, 0xFF),
            QColor(0xD4, 0xEE, 0xFF),
            QColor(0x2D, 0xBE, 0x63),
            QColor(0xFF, 0x9F, 0x43),
            -185,
            42,
            25,
            -135,
            {100, -120}};
}

QPen ink(double width = OUTLINE)
{
    return QPen(INK, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A filled shape with soft light from the upper left and the dark cartoon outline.
void fill_shape(QPainter &p, const QPainterPath &path, const QColor &color)
{
    // The light is placed from the path's own bounding box, so it follows each shape. The cat's
    // body is 236 by 280: the centre falls at about (-35, -204), the radius is 252, and the plain
    // colour is reached 139 units out.
    const QRectF box = path.boundingRect();
    QRadialGradient light(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3,
                          qMax(box.width(), box.height()) * 0.9);
    light.setColorAt(0.0, color.lighter(122));
    light.setColorAt(0.55, color);
    light.setColorAt(1.0, color.darker(112));
    p.setPen(ink());
    p.setBrush(light);
    p.drawPath(path);
}

void flat_shape(QPainter &p, const QPainterPath &path, const QColor &color, double outline = OUTLINE)
{
    // Zero has to become "no pen", because Qt draws a pen of width 0 as a one-pixel line.
    p.setPen(outline > 0 ? ink(outline) : QPen(Qt::NoPen));
    p.setBrush(color);
    p.drawPath(path);
}

QPainterPath ellipse(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon leaves the outline open; without closing, the last edge would be filled but not
    // stroked.
    path.closeSubpath();
    return path;
}

QPainterPath rounded(QRectF r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A four-pointed twinkle used for sparkles.
void sparkle(QPainter &p, QPointF c, double r, const QColor &color)
{
    flat_shape(p, UIDraw::twinkle(c, r), color, 3.5);
}

void five_star(QPainter &p, QPointF c, double r, const QColor &color, double outline)
{
    QPolygonF star;
    // Ten corners 36° apart, starting straight up because y points down, with the odd ones at half
    // the radius. For r = 100, k = 1 gives -54° at distance 50, which is (29.4, -40.5).
    for (int k = 0; k < 10; ++k) {
        const double a = qDegreesToRadians(-90.0 + 36.0 * k);
        const double d = k % 2 == 0 ? r : r * 0.5;
        star << c + QPointF(qCos(a) * d, qSin(a) * d);
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    flat_shape(p, path, color, outline);
}

// --- Bodies: what lies behind the body, the body itself, and what sits on it ------------------

void draw_feet(QPainter &p, const Look &l)
{
    // Distance of each foot's centre from the middle line. Boxy feet are 60 wide and stand exactly
    // on y = 0; the oval ones reach 4 below it.
    const double spread = l.kind == Kind::Robot || l.kind == Kind::Book ? 58 : 52;
    for (int side : {-1, 1}) {
        if (l.kind == Kind::Block || l.kind == Kind::Robot || l.kind == Kind::Book)
            fill_shape(p, rounded(QRectF(side * spread - 30, -26, 60, 26), 12), l.feet);
        else
            fill_shape(p, ellipse(QPointF(side * spread, -12), 34, 16), l.feet);
    }
}

// Runs before feet and body, so parts can start inside the silhouette and have their roots
// covered: the blob's stem begins at y = -285 while the body's top is at -292.
void draw_back(QPainter &p, const Look &l)
{
    switch (l.kind) {
    case Kind::Cat: {
        QPainterPath tail;
        tail.moveTo(80, -40);
        tail.cubicTo(170, -40, 175, -150, 140, -185);
        // Outlines a line by stroking it twice: 44 wide in ink, then 30 wide in colour, which
        // leaves 7 of ink on each side. The order can't be swapped, since the ink would cover the
        // colour.
        p.setPen(QPen(INK, 30 + 2 * OUTLINE, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tail);
        p.setPen(QPen(l.body, 30, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(tail);
        p.setPen(QPen(l.body.lighter(125), 30, Qt::SolidLine, Qt::RoundCap));
        // A point drawn with a round 30-wide pen is a disc, which gives the tail a lighter tip.
        p.drawPoint(QPointF(140, -185));
        for (int side : {-1, 1}) {
            fill_shape(p, polygon({{side * 38.0, -268}, {side * 112.0, -345}, {side * 118.0, -222}}), l.body);
            flat_shape(p, polygon({{side * 60.0, -258}, {side * 104.0, -318}, {side * 106.0, -240}}),
                       l.accent, 0);
        }
        // A bow on one ear: mira likes to look her best.
        for (int wing : {-1, 1})
            fill_shape(p, polygon({{-92, -286}, {-92 + wing * 40.0, -306}, {-92 + wing * 34.0, -262}}),
                       QColor(0xFF, 0x5A, 0x9E));
        fill_shape(p, ellipse(QPointF(-92, -285), 11, 11), QColor(0xFF, 0x5A, 0x9E));
        break;
    }
    case Kind::Dino: {
        fill_shape(p, polygon({{-70, -90}, {-172, -22}, {-60, -20}}), l.body);
        const QPointF spikes[] = {{0, -300}, {-52, -290}, {52, -290}, {-95, -258}, {95, -258}};
        for (QPointF s : spikes) {
            // Each spike points away from (0, -150), inside the body. out is the 48-unit step to
            // the tip and side is half the base, at right angles to it. The spike at (0, -300) has
            // a = -90° and becomes the triangle (-22, -300), (0, -348), (22, -300).
            const double a = qAtan2(s.y() + 150, s.x());
            const QPointF out(qCos(a) * 48, qSin(a) * 48);
            const QPointF side(-qSin(a) * 22, qCos(a) * 22);
            fill_shape(p, polygon({s - side, s + out, s + side}), l.accent);
        }
        break;
    }
    case Kind::Robot: {
        p.setPen(ink(8));
        p.drawLine(QPointF(0, -300), QPointF(0, -345));
        fill_shape(p, ellipse(QPointF(0, -350), 16, 16), l.accent);
        for (int side : {-1, 1})
            fill_shape(p, rounded(QRectF(side * 122 - 14, -232, 28, 56), 10), l.feet);
        break;
    }
    case Kind::Owl: {
        for (int side : {-1, 1})
            fill_shape(p, polygon({{side * 42.0, -282}, {side * 108.0, -332}, {side * 88.0, -258}}),
                       l.body.darker(115));
        break;
    }
    case Kind::Block: {
        QPainterPath curl;
        curl.moveTo(0, -282);
        curl.cubicTo(-10, -330, 45, -340, 38, -305);
        p.setPen(ink(22));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curl);
        // 9 over 22 leaves 6.5 of ink on each side of the curl.
        p.setPen(QPen(l.body, 9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(curl);
        break;
    }
    case Kind::Book:
        // The pages reach x = 128 but the cover drawn later ends at 110, so a white strip stays
        // visible on the right.
        fill_shape(p, rounded(QRectF(-100, -296, 228, 282), 18), QColor(0xFF, 0xFF, 0xFF));
        p.setPen(QPen(QColor(0xC9, 0xC4, 0xDD), 3));
        for (int i = 1; i <= 4; ++i)
            p.drawLine(QPointF(116 + 2, -290 + i * 4), QPointF(116 + 2, -20 - i * 4));
        break;
    case Kind::Bulb: {
        // The bolt's foot at y = -300 is below the glass's top at -312, so the body painted later
        // hides it.
        QPainterPath bolt;
        bolt.addPolygon(
            QPolygonF({{-6, -300}, {-40, -352}, {-8, -346}, {-26, -388}, {30, -330}, {2, -334}, {22, -300}}));
        bolt.closeSubpath();
        fill_shape(p, bolt, l.accent);
        break;
    }
    case Kind::Blob: {
        QPainterPath stem;
        stem.moveTo(0, -285);
        stem.quadTo(-4, -315, 6, -330);
        p.setPen(ink(14));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        p.setPen(QPen(l.accent.darker(120), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stem);
        // The leaf starts and ends at (6, -330), the tip of the stem; moving one means moving the
        // other.
        QPainterPath leaf;
        leaf.moveTo(6, -330);
        leaf.cubicTo(30, -372, 78, -360, 84, -340);
        leaf.cubicTo(64, -318, 30, -314, 6, -330);
        fill_shape(p, leaf, l.accent);
        QPainterPath small;
        small.moveTo(4, -326);
        small.cubicTo(-16, -356, -52, -350, -58, -334);
        small.cubicTo(-40, -316, -18, -316, 4, -326);
        fill_shape(p, small, l.accent.lighter(115));
        break;
    }
    }
}

// Gives the silhouette that render fills. draw_accessory also takes the top of its bounding box as
// the height for hats, so a change of shape here moves the hat as well.
QPainterPath body_path(const Look &l)
{
    switch (l.kind) {
    case Kind::Cat:
        return ellipse(QPointF(0, -148), 118, 140);
    case Kind::Dino: {
        // Four curves run from the top over the right side, the foot and the left side. The left
        // half repeats the right with x negated, so both must be edited together.
        QPainterPath path;
        path.moveTo(0, -300);
        path.cubicTo(80, -300, 128, -200, 128, -110);
        path.cubicTo(128, -40, 80, -10, 0, -10);
        path.cubicTo(-80, -10, -128, -40, -128, -110);
        path.cubicTo(-128, -200, -80, -300, 0, -300);
        return path;
    }
    case Kind::Robot:
        return rounded(QRectF(-118, -302, 236, 284), 56);
    case Kind::Owl:
        return ellipse(QPointF(0, -150), 122, 146);
    case Kind::Block:
        return rounded(QRectF(-122, -284, 244, 262), 42);
    // Not centred on x = 0: it ends at 110 on the right, which lets the pages behind it show.
    case Kind::Book:
        return rounded(QRectF(-118, -302, 228, 286), 18);
    case Kind::Bulb: {
        // Ends in a flat edge at y = -78 between x = ±58; the socket rings from draw_front start
        // at -84 and cover that edge.
        QPainterPath path;
        path.moveTo(-58, -78);
        path.cubicTo(-70, -120, -122, -150, -122, -205);
        path.cubicTo(-122, -270, -68, -312, 0, -312);
        path.cubicTo(68, -312, 122, -270, 122, -205);
        path.cubicTo(122, -150, 70, -120, 58, -78);
        path.closeSubpath();
        return path;
    }
    case Kind::Blob:
        // The blob's shape stands after the switch, so the function returns a path for any value
        // of kind.
        break;
    }
    QPainterPath path;
    path.moveTo(0, -292);
    path.cubicTo(85, -292, 130, -220, 130, -140);
    path.cubicTo(130, -50, 80, -14, 0, -14);
    path.cubicTo(-80, -14, -130, -50, -130, -140);
    path.cubicTo(-130, -220, -85, -292, 0, -292);
    return path;
}

// Paints what sits on the filled body but under the face, so eyes and mouth land on top of it.
void draw_front(QPainter &p, const Look &l)
{
    switch (l.kind) {
    case Kind::Blob:
        flat_shape(p, ellipse(QPointF(0, -78), 72, 56), l.belly, 0);
        break;
    case Kind::Cat:
        flat_shape(p, ellipse(QPointF(0, -70), 70, 52), l.belly, 0);
        p.setPen(ink(4));
        for (int side : {-1, 1}) {
            // The whiskers start 40 outside the eye's centre and run 58 further. For mira that is
            // x = 82 to 140, past the body's edge at 118; the upper one rises by 8 and the lower
            // one falls by 4, so they fan out.
            const double x = side * (l.eye_dx + 40);
            p.drawLine(QPointF(x, l.eye_y + 38), QPointF(x + side * 58, l.eye_y + 30));
            p.drawLine(QPointF(x, l.eye_y + 48), QPointF(x + side * 58, l.eye_y + 52));
        }
        break;
    case Kind::Dino:
        flat_shape(p, ellipse(QPointF(0, -72), 76, 56), l.belly, 0);
        // Three belly lines, each 12 shorter than the one above: ±40 at y = -95, ±34 at -71 and
        // ±28 at -47.
        p.setPen(QPen(l.belly.darker(125), 5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(-40 + i * 6, -95 + i * 24), QPointF(40 - i * 6, -95 + i * 24));
        for (QPointF s : {QPointF(-80, -200), QPointF(-92, -175), QPointF(-68, -178)})
            flat_shape(p, ellipse(s, 5, 5), l.body.darker(125), 0);
        break;
    case Kind::Robot:
        // The panel spans y = -258 to -132 and has to hold the eyes at -212 and the mouth at -163,
        // so these values of the Look and the panel move together.
        flat_shape(p, rounded(QRectF(-88, -258, 176, 126), 38), l.belly, 5);
        for (int i = 0; i < 3; ++i) {
            const QColor lamp = i == 0   ? QColor(0xFF, 0xC2, 0x33)
                                : i == 1 ? QColor(0xFF, 0x5A, 0x6E)
                                         : QColor(0x3D, 0x8B, 0xFF);
            flat_shape(p, ellipse(QPointF(-40 + i * 40, -80), 13, 13), lamp, 5);
        }
        break;
    case Kind::Owl: {
        QPainterPath chest = ellipse(QPointF(0, -84), 78, 66);
        flat_shape(p, chest, l.belly, 0);
        p.setPen(QPen(l.body.lighter(115), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int row = 0; row < 3; ++row)
            for (int col = -1; col <= 1; ++col) {
                // Odd rows shift by 18, half the column step of 36, so feathers sit in the gaps of
                // the row above. The -9 balances the two: row 0 has x = -45, -9, 27 and row 1 has
                // -27, 9, 45.
                const QPointF c(col * 36 + (row % 2) * 18 - 9, -118 + row * 28);
                QPainterPath v;
                v.moveTo(c + QPointF(-11, 0));
                v.quadTo(c + QPointF(0, 12), c + QPointF(11, 0));
                p.drawPath(v);
            }
        break;
    }
    case Kind::Block: {
        flat_shape(p, rounded(QRectF(-28, -80, 56, 20), 8), l.belly, 4);
        flat_shape(p, rounded(QRectF(-10, -98, 20, 56), 8), l.belly, 4);
        // The upright bar's outline now crosses the level bar. This borderless rectangle, 2 units
        // inside the level bar, paints over those lines so that both bars read as one plus sign.
        p.setPen(Qt::NoPen);
        p.setBrush(l.belly);
        p.drawRoundedRect(QRectF(-26, -78, 52, 16), 6, 6);
        flat_shape(p, ellipse(QPointF(-88, -250), 10, 6), l.body.lighter(140), 0);
        break;
    }
    case Kind::Book: {
        // The spine repeats the left 30 units of the cover in a darker tone.
        flat_shape(p, rounded(QRectF(-118, -302, 30, 286), 14), l.body.darker(130));
        p.setPen(QPen(l.accent, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // An A with its peak at (8, -118). The ends of its crossbar stop about 2 units short of
        // the middle of the legs and vanish inside the 12-wide strokes.
        p.drawPolyline(QPolygonF({{-20, -50}, {8, -118}, {36, -50}}));
        p.drawLine(QPointF(-7, -76), QPointF(23, -76));
        QPainterPath ribbon;
        ribbon.addPolygon(QPolygonF({{60, -40}, {84, -40}, {84, 10}, {72, -2}, {60, 10}}));
        ribbon.closeSubpath();
        flat_shape(p, ribbon, l.accent, 4);
        break;
    }
    case Kind::Bulb: {
        // Each ring starts 20 below the last but is 22 high, so they overlap by 2, and each is 8
        // narrower.
        for (int i = 0; i < 3; ++i)
            fill_shape(p, rounded(QRectF(-56 + i * 4, -84 + i * 20, 112 - i * 8, 22), 10), l.feet);
        // The white fades to nothing at 60, the radius of the ellipse it fills, so the shine has
        // no visible rim.
        QRadialGradient glow(QPointF(-40, -250), 60);
        glow.setColorAt(0, QColor(255, 255, 255, 200));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(-40, -250), 60, 60);
        break;
    }
    }
}

// --- Face ----------------------------------------------------------------------------------

void open_eye(QPainter &p, QPointF c, double r, QPointF look)
{
    flat_shape(p, ellipse(c, r, r * 1.12), Qt::white, 5);
    // look is a direction in which 1 means a shift of 0.38 r. With r = 25 the thinking glance
    // (0.55, -0.65) moves the pupil by about (5.2, -6.2), which keeps it within the white. The
    // highlight is placed from the pupil and moves along.
    const QPointF pupil = c + look * (r * 0.38);
    flat_shape(p, ellipse(pupil, r * 0.56, r * 0.6), INK, 0);
    flat_shape(p, ellipse(pupil + QPointF(-r * 0.2, -r * 0.24), r * 0.2, r * 0.2), Qt::white, 0);
}

void closed_eye(QPainter &p, QPointF c, double r)
{
    QPainterPath arc;
    arc.moveTo(c + QPointF(-r, r * 0.25));
    // The curve passes halfway to its control point: it peaks 0.475 r above the centre, about 12
    // for r = 25.
    arc.quadTo(c + QPointF(0, -r * 1.2), c + QPointF(r, r * 0.25));
    p.setPen(ink(8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
}

void brow(QPainter &p, QPointF outer, QPointF inner)
{
    p.setPen(ink(7));
    p.drawLine(outer, inner);
}

void draw_eyes(QPainter &p, const Look &l, const QString &mood)
{
    const double r = l.eye_r;
    for (int side : {-1, 1}) {
        const QPointF c(side * l.eye_dx, l.eye_y);
        if (l.kind == Kind::Owl) {
            p.setPen(ink(6));
            p.setBrush(Qt::NoBrush);
            // With r = 25 this ring covers radii 30.5 to 39.5, and the thin ink circle at 40 then
            // edges it.
            p.setPen(QPen(l.accent, 9));
            p.drawEllipse(c, r + 10, r + 10);
            p.setPen(ink(3));
            p.drawEllipse(c, r + 15, r + 15);
        }
        if (mood == u"happy") {
            closed_eye(p, c, r);
        } else if (mood == u"celebrate") {
            five_star(p, c, r * 1.15, QColor(0xFF, 0xC2, 0x33), 5);
        } else if (mood == u"sad") {
            open_eye(p, c, r, QPointF(0, 0.7));
            // The inner end is the higher one, 1.85 r against 1.3 r above the centre, and side
            // mirrors the slope for the other eye.
            brow(p, c + QPointF(side * r * 1.0, -r * 1.3), c + QPointF(-side * r * 0.7, -r * 1.85));
        } else if (mood == u"thinking") {
            // The glance isn't multiplied by side, so both pupils turn the same way, up and to the
            // right. Only the brows differ, with the right one raised.
            open_eye(p, c, r, QPointF(0.55, -0.65));
            if (side > 0)
                brow(p, c + QPointF(-r * 0.8, -r * 1.75), c + QPointF(r * 0.8, -r * 2.0));
            else
                brow(p, c + QPointF(-r * 0.8, -r * 1.45), c + QPointF(r * 0.8, -r * 1.35));
        } else {
            // Any mood not named above also ends here, looking almost straight ahead.
            open_eye(p, c, r, mood == u"welcome" ? QPointF(0.15, -0.1) : QPointF(0, 0.1));
        }
    }
    if (l.kind == Kind::Owl) {
        p.setPen(QPen(l.accent, 6));
        // Joins the two rings across the middle; for owlo it runs from x = -7 to 7.
        p.drawLine(QPointF(-l.eye_dx + r + 12, l.eye_y), QPointF(l.eye_dx - r - 12, l.eye_y));
        // The beak hangs from 22 to 44 below the eye line, y = -183 to -161 for owlo; draw_mouth
        // still adds a mouth beneath it at -145.
        flat_shape(p, polygon({{-13, l.eye_y + 22}, {13, l.eye_y + 22}, {0, l.eye_y + 44}}), l.feet, 5);
    }
}

void draw_cheeks(QPainter &p, const Look &l, double alpha)
{
    QColor blush(0xFF, 0x6F, 0x91);
    // render passes 0.6 for the warm moods and 0.3 for the rest.
    blush.setAlphaF(alpha);
    p.setPen(Qt::NoPen);
    p.setBrush(blush);
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(side * (l.eye_dx + l.eye_r * 1.25), l.eye_y + l.eye_r * 1.55), 17, 10);
}

void open_mouth(QPainter &p, QPointF c, double w, double depth)
{
    // c is the middle of the line between the mouth's corners, w the distance between them and
    // depth how far the mouth hangs below c.
    QPainterPath mouth;
    mouth.moveTo(c + QPointF(-w / 2, 0));
    mouth.quadTo(c + QPointF(0, 4), c + QPointF(w / 2, 0));
    mouth.cubicTo(c + QPointF(w / 2, depth * 0.8), c + QPointF(w * 0.2, depth), c + QPointF(0, depth));
    mouth.cubicTo(c + QPointF(-w * 0.2, depth), c + QPointF(-w / 2, depth * 0.8), c + QPointF(-w / 2, 0));
    flat_shape(p, mouth, QColor(0x7A, 0x1E, 0x3A), 6);
    // The clip keeps the tongue inside the mouth. Without the restore it would stay on the painter
    // and cut off what is drawn afterwards.
    p.save();
    p.setClipPath(mouth);
    flat_shape(p, ellipse(c + QPointF(0, depth), w * 0.32, depth * 0.45), QColor(0xFF, 0x7F, 0x9A), 0);
    p.restore();
    p.setPen(ink(6));
    p.setBrush(Qt::NoBrush);
    // The tongue was painted over the inner half of the outline, so the line is drawn again on
    // top.
    p.drawPath(mouth);
}

void draw_mouth(QPainter &p, const Look &l, const QString &mood)
{
    const QPointF c(0, l.mouth_y);
    // The eyes leave a brush set, and Qt fills open paths as well, so without this the frown,
    // wobble and smile would become filled shapes.
    p.setBrush(Qt::NoBrush);
    if (mood == u"happy") {
        open_mouth(p, c, 64, 40);
    } else if (mood == u"celebrate") {
        open_mouth(p, c + QPointF(0, -4), 76, 50);
    } else if (mood == u"welcome") {
        open_mouth(p, c, 52, 28);
    } else if (mood == u"sad") {
        QPainterPath frown;
        frown.moveTo(c + QPointF(-22, 14));
        frown.quadTo(c + QPointF(0, -10), c + QPointF(22, 14));
        p.setPen(ink(7));
        p.drawPath(frown);
    } else if (mood == u"thinking") {
        QPainterPath wobble;
        wobble.moveTo(c + QPointF(-8, 6));
        wobble.cubicTo(c + QPointF(2, -2), c + QPointF(12, 10), c + QPointF(26, 0));
        p.setPen(ink(7));
        p.drawPath(wobble);
    } else {
        QPainterPath smile;
        smile.moveTo(c + QPointF(-24, 0));
        smile.quadTo(c + QPointF(0, 22), c + QPointF(24, 0));
        p.setPen(ink(7));
        p.drawPath(smile);
    }
}

// --- Arms and mood extras -------------------------------------------------------------------

void draw_arm(QPainter &p, const Look &l, QPointF shoulder, QPointF elbow, QPointF hand)
{
    const QColor color = l.wings ? l.body.darker(118) : l.body;
    QPainterPath arm;
    arm.moveTo(shoulder);
    // elbow is only a control point: the arm bends towards it without passing through it.
    arm.quadTo(elbow, hand);
    p.setBrush(Qt::NoBrush);
    const double width = l.wings ? ARM_W + 8 : ARM_W;
    // Ink first, then colour on top: 38 under 24 for an arm and 46 under 32 for a wing, so 7 shows
    // on each side.
    p.setPen(QPen(INK, width + 2 * OUTLINE, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    if (!l.wings)
        fill_shape(p, ellipse(hand, 17, 17), color);
}

void draw_arms(QPainter &p, const Look &l, const QString &mood)
{
    const QPointF right = l.shoulder;
    const QPointF left(-right.x(), right.y());
    // Negates x of a point in rig coordinates, which works because the figure is centred on x = 0.
    // It isn't meant for offsets from a shoulder.
    auto mirror = [](QPointF q) { return QPointF(-q.x(), q.y()); };
    // side is 1 for the right arm and -1 for the left. From bilo's right shoulder (100, -120) the
    // elbow is (130, -90) and the hand (138, -48).
    auto resting = [&](QPointF s, double side) {
        draw_arm(p, l, s, s + QPointF(side * 30, 30), s + QPointF(side * 38, 72));
    };
    if (mood == u"welcome") {
        resting(left, -1);
        const QPointF hand(right.x() + 62, right.y() - 150);
        draw_arm(p, l, right, right + QPointF(62, -20), hand);
        p.setPen(ink(5));
        p.setBrush(Qt::NoBrush);
        // Two waving lines beside the hand. Qt counts arc angles in sixteenths of a degree,
        // counter-clockwise from three o'clock, so both run from 105° to 160°, up and to the left
        // of the hand.
        for (double radius : {36.0, 50.0})
            p.drawArc(QRectF(hand.x() - radius, hand.y() - radius, 2 * radius, 2 * radius), 105 * 16,
                      55 * 16);
    } else if (mood == u"thinking") {
        resting(left, -1);
        // Set from the face rather than the shoulder, so the hand meets the chin for each Look;
        // for mira it is (25.2, -102). Arms are painted after the mouth, so the hand lies in
        // front.
        const QPointF chin(l.eye_dx * 0.6, l.mouth_y + 30);
        draw_arm(p, l, right, right + QPointF(40, 70), chin);
    } else if (mood == u"happy") {
        const QPointF hand(right.x() + 58, right.y() - 78);
        draw_arm(p, l, right, right + QPointF(52, 10), hand);
        draw_arm(p, l, left, mirror(right + QPointF(52, 10)), mirror(hand));
    } else if (mood == u"celebrate") {
        const QPointF hand(right.x() + 34, right.y() - 190);
        draw_arm(p, l, right, right + QPointF(64, -60), hand);
        draw_arm(p, l, left, mirror(right + QPointF(64, -60)), mirror(hand));
    } else if (mood == u"sad") {
        // The arms hang closer and lower than at rest: the hand is 10 out and 84 down instead of
        // 38 and 72.
        draw_arm(p, l, right, right + QPointF(14, 40), right + QPointF(10, 84));
        draw_arm(p, l, left, left + QPointF(-14, 40), left + QPointF(-10, 84));
    } else {
        resting(right, 1);
        resting(left, -1);
    }
}

void draw_extras(QPainter &p, const Look &l, const QString &mood)
{
    if (mood == u"sad") {
        // A single tear, under the left eye; for bilo it starts at (-57, -157.5) and is 36 long.
        const QPointF top(-l.eye_dx - l.eye_r * 0.6, l.eye_y + l.eye_r * 1.1);
        QPainterPath tear;
        tear.moveTo(top);
        tear.cubicTo(top + QPointF(14, 22), top + QPointF(14, 34), top + QPointF(0, 36));
        tear.cubicTo(top + QPointF(-14, 34), top + QPointF(-14, 22), top);
        flat_shape(p, tear, QColor(0x6F, 0xC8, 0xFF), 4);
    } else if (mood == u"thinking") {
        const QPointF dots[] = {{-118, -300}, {-140, -332}, {-150, -368}};
        // The bubbles grow as they rise away from the head, in step with the entries of dots.
        const double radii[] = {8, 12, 17};
        for (int i = 0; i < 3; ++i)
            flat_shape(p, ellipse(dots[i], radii[i], radii[i]), Qt::white, 4);
    } else if (mood == u"celebrate") {
        sparkle(p, QPointF(-150, -300), 20, QColor(0xFF, 0xC2, 0x33));
        sparkle(p, QPointF(150, -330), 16, QColor(0x2E, 0xC4, 0xB6));
        sparkle(p, QPointF(-60, -372), 13, QColor(0xF2, 0x50, 0x8F));
        sparkle(p, QPointF(70, -378), 11, QColor(0x7B, 0x5C, 0xFF));
    } else if (mood == u"happy") {
        sparkle(p, QPointF(-150, -250), 14, QColor(0xFF, 0xC2, 0x33));
        sparkle(p, QPointF(152, -280), 11, QColor(0xFF, 0xC2, 0x33));
    }
}

// --- Accessories the shop sells: drawn on the rig last, so that they sit over face and body ----

void draw_party_hat(QPainter &p, double top)
{
    // top is the upper edge of the bare body. The rim lies 22 below it so that the hat sits on the
    // head: for bilo, with top = -292, the rim is at -270 and the tip at -376.
    const QPainterPath cone = polygon({{-46, top + 22}, {46, top + 22}, {6, top - 84}});
    fill_shape(p, cone, QColor(0xFF, 0x5A, 0x6E));
    p.save();
    p.setClipPath(cone);
    p.setPen(QPen(QColor(0xFF, 0xC2, 0x33), 12));
    // Gives three slanted stripes, at top + 4, top - 26 and top - 56. They are wider than the cone
    // and rely on the clip to end at its sides.
    for (double y = top + 4; y > top - 84; y -= 30)
        p.drawLine(QPointF(-60, y + 14), QPointF(60, y - 14));
    p.restore();
    // The stripes have covered the inner half of the cone's outline, so it is stroked once more
    // after the clip is gone.
    p.setPen(ink());
    p.setBrush(Qt::NoBrush);
    p.drawPath(cone);
    flat_shape(p, ellipse(QPointF(6, top - 88), 14, 14), Qt::white);
}

void draw_explorer_hat(QPainter &p, double top)
{
    const QColor khaki(0xC9, 0xA2, 0x6B);
    // The brim comes first so that the crown stands on it, and the band last because it crosses
    // the crown.
    fill_shape(p, ellipse(QPointF(0, top + 14), 108, 24), khaki.darker(108));
    fill_shape(p, rounded(QRectF(-62, top - 52, 124, 70), 34), khaki);
    flat_shape(p, rounded(QRectF(-62, top - 4, 124, 16), 6), QColor(0x7B, 0x5C, 0xFF), 5);
}

void draw_scarf(QPainter &p, const Look &l)
{
    // For mira this is -92, so the wrap covers y = -112 to -72, below her mouth at -132.
    const double y = l.mouth_y + 40;
    const QColor wool(0x2D, 0xBE, 0x63);
    fill_shape(p, rounded(QRectF(-96, y - 20, 192, 40), 20), wool);
    fill_shape(p, rounded(QRectF(34, y - 6, 38, 92), 16), wool.darker(106));
    p.setPen(QPen(QColor(0xFF, 0xC2, 0x33), 8, Qt::SolidLine, Qt::RoundCap));
    for (double x = -70; x <= 70; x += 35)
        p.drawLine(QPointF(x, y - 10), QPointF(x, y + 10));
}

void draw_glasses(QPainter &p, const Look &l)
{
    const double r = l.eye_r + 12;
    p.setPen(QPen(INK, 8, Qt::SolidLine, Qt::RoundCap));
    // Only 35 % opaque, so the eyes drawn earlier show through the lenses.
    p.setBrush(QColor::fromRgbF(0.75, 0.9, 1.0, 0.35));
    p.drawEllipse(QPointF(-l.eye_dx, l.eye_y), r, r);
    p.drawEllipse(QPointF(l.eye_dx, l.eye_y), r, r);
    // The bridge spans what the lenses leave free: for rafi r = 35 and eye_dx = 40, so it runs
    // from -5 to 5. An eye_r + 12 larger than eye_dx would make the lenses overlap.
    p.drawLine(QPointF(-l.eye_dx + r, l.eye_y), QPointF(l.eye_dx - r, l.eye_y));
}

// An accessory name without a branch draws nothing. Hats are placed from the top of the body
// alone, without ears or antenna, while scarf and glasses follow the face.
void draw_accessory(QPainter &p, const Look &l, const QString &accessory)
{
    const double top = body_path(l).boundingRect().top();
    if (accessory == u"hat")
        draw_party_hat(p, top);
    else if (accessory == u"explorer_hat")
        draw_explorer_hat(p, top);
    else if (accessory == u"scarf")
        draw_scarf(p, l);
    else if (accessory == u"glasses")
        draw_glasses(p, l);
}

} // namespace

// Each item of the shop's catalogue that a companion wears: whose it is and what it is.
const QHash<QString, std::pair<QString, QString>> CharacterArt::ACCESSORIES{
    {QStringLiteral("acc_bilo_hat"), {QStringLiteral("bilo"), QStringLiteral("hat")}},
    {QStringLiteral("acc_mira_scarf"), {QStringLiteral("mira"), QStringLiteral("scarf")}},
    {QStringLiteral("acc_rafi_glasses"), {QStringLiteral("rafi"), QStringLiteral("glasses")}},
    {QStringLiteral("acc_sami_hat"), {QStringLiteral("sami"), QStringLiteral("explorer_hat")}},
};

QImage CharacterArt::render(const QString &id, const QString &mood)
{
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // id may name a character or a shop item. "acc_mira_scarf" is found here, so mira's Look is
    // used and the scarf is added at the end; a plain "mira" isn't found and gets no accessory.
    const auto worn = ACCESSORIES.constFind(id);
    const Look l = look_of(worn == ACCESSORIES.cend() ? id : worn->first);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the ground point, 6 px above the bottom edge in the middle. It comes
    // before the scaling, so the 6 stays in image pixels.
    p.translate(WIDTH / 2.0, HEIGHT - 6.0);
    // The rig is drawn a little larger than the canvas would allow; raised arms and sparkles need room.
    p.scale(0.88, 0.88);
    // The sad pose sinks a little so that the whole body reads as downcast.
    if (mood == u"sad") {
        p.translate(0, 6);
        // Scaling works from the ground point, so the feet stay down while the head drops: a top
        // at -292 moves to about -283.
        p.scale(1.03, 0.97);
    }
    // The order is the layering: each step may cover the ones before it. Swapping body and back
    // would bring tail and ears to the front, and arms before the mouth would put the thinking
    // hand behind it.
    draw_back(p, l);
    draw_feet(p, l);
    fill_shape(p, body_path(l), l.body);
    draw_front(p, l);
    const bool warm = mood == u"happy" || mood == u"celebrate" || mood == u"welcome";
    draw_cheeks(p, l, warm ? 0.6 : 0.3);
    draw_eyes(p, l, mood);
    draw_mouth(p, l, mood);
    draw_arms(p, l, mood);
    draw_extras(p, l, mood);
    if (worn != ACCESSORIES.cend())
        draw_accessory(p, l, worn->second);
    p.end();
    // Painting is done with premultiplied alpha; callers receive straight alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}
