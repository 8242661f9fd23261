/*
 * Builds a spot-the-difference pair for a named scene: two pictures, the places where they differ
 * and a description of each place. A theme gives the colours and a cast of objects; render
 * scatters the cast at random, copies the list, alters some of the copies and paints both lists
 * over the same background. The two lists match index for index, which is how a description is
 * read from the before and after of one object. The random generators all start from one seed, and
 * the order of the draws matters, since an extra draw shifts the ones after it.
 */
#include "DifferenceArt.h"

#include "ArtKit.h"
#include "SpotWords.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

// theme_of must know these names by the same spelling. The garden has no branch of its own there
// and is what any other name falls back to, so a misspelt scene is drawn as a garden without an
// error.
const QStringList DifferenceArt::SCENES = {u"garden"_qs, u"beach"_qs,  u"pond"_qs, u"farm"_qs,
                                           u"town"_qs,   u"space"_qs,  u"reef"_qs, u"snow"_qs,
                                           u"picnic"_qs, u"forest"_qs, u"sky"_qs,  u"night"_qs};

namespace {

const QColor INK(0x2B, 0x22, 0x50);
const QList<QColor> BRIGHT = {QColor(0xFF, 0x5A, 0x6E), QColor(0x3D, 0x8B, 0xFF), QColor(0x2D, 0xBE, 0x63),
                              QColor(0xFF, 0xC2, 0x33), QColor(0x7B, 0x5C, 0xFF), QColor(0xFF, 0x8A, 0x3D),
                              QColor(0xF2, 0x50, 0x8F), QColor(0x1F, 0xB5, 0xA7)};

// The order is tied to the list in kind_name, which is indexed by the value: a kind added here
// needs its name at the same position there, and its picture in draw_thing.
enum class Kind {
    Tree,
    Flower,
    House,
    Sun,
    Cloud,
    Balloon,
    Fish,
    Boat,
    Star,
    Mushroom,
    Butterfly,
    Car,
    Snowman,
    Rock,
    Planet,
    Kite,
    Apple
};

// The key of the kind in the nouns of the spot descriptions.
QString kind_name(Kind kind)
{
    static const QStringList names{u"tree"_qs,      u"flower"_qs, u"house"_qs,   u"sun"_qs,  u"cloud"_qs,
                                   u"balloon"_qs,   u"fish"_qs,   u"boat"_qs,    u"star"_qs, u"mushroom"_qs,
                                   u"butterfly"_qs, u"car"_qs,    u"snowman"_qs, u"rock"_qs, u"planet"_qs,
                                   u"kite"_qs,      u"apple"_qs};
    return names.at(int(kind));
}

// One object of a scene. c is its centre and s about half its width in pixels; color is an index
// that is reduced to the kind's own choices when drawn; variant picks between two looks by being
// odd or even; gone keeps the object in the list but out of the picture, so the indices of both
// lists still match.
struct Thing {
    Kind kind;
    QPointF c;
    double s;
    int color;
    int variant = 0;
    bool flip = false;
    bool gone = false;
};

// Where a cast entry may be placed; zone_rect turns it into a rectangle for centres. Sky ends at
// the horizon, or at the picture's lower edge when there is none, and Ground lies below the
// horizon, and below the water band if there is one.
enum class Zone { Sky, Ground, Water, All };

struct Theme {
    QColor top, bottom, ground, ground_low;
    double horizon;                                  // 0 for a scene without ground
    QColor water;                                    // a band of water below the horizon when valid
    QList<std::tuple<Kind, Zone, int, double>> cast; // kind, where, how many, size
};

Theme theme_of(const QString &scene)
{
    const QColor sky_top(0x8E, 0xD4, 0xFF), sky_bottom(0xD8, 0xF2, 0xFF);
    const QColor grass(0x9A, 0xDC, 0x6A), grass_low(0x6E, 0xC0, 0x4E);
    if (scene == u"beach")
        return {sky_top,
                sky_bottom,
                QColor(0xF8, 0xE0, 0xA0),
                QColor(0xF0, 0xCC, 0x80),
                240,
                QColor(0x3D, 0xA8, 0xE8),
                {{Kind::Sun, Zone::Sky, 1, 46},
                 {Kind::Cloud, Zone::Sky, 2, 40},
                 {Kind::Boat, Zone::Water, 2, 40},
                 {Kind::Star, Zone::Ground, 4, 26},
                 {Kind::Rock, Zone::Ground, 2, 28},
                 {Kind::Balloon, Zone::Sky, 1, 30},
                 {Kind::Apple, Zone::Ground, 2, 22}}};
    if (scene == u"pond")
        return {sky_top,
                sky_bottom,
                grass,
                grass_low,
                170,
                QColor(0x4A, 0xB4, 0xF0),
                {{Kind::Fish, Zone::Water, 3, 30},
                 {Kind::Flower, Zone::Ground, 5, 26},
                 {Kind::Tree, Zone::Ground, 2, 52},
                 {Kind::Butterfly, Zone::Sky, 2, 24},
                 {Kind::Rock, Zone::Ground, 2, 26},
                 {Kind::Cloud, Zone::Sky, 1, 38}}};
    if (scene == u"farm")
        return {sky_top,
                sky_bottom,
                grass,
                grass_low,
                250,
                QColor(),
                {{Kind::House, Zone::Ground, 2, 62},
                 {Kind::Tree, Zone::Ground, 3, 50},
                 {Kind::Cloud, Zone::Sky, 2, 40},
                 {Kind::Sun, Zone::Sky, 1, 40},
                 {Kind::Flower, Zone::Ground, 4, 24},
                 {Kind::Car, Zone::Ground, 1, 44}}};
    if (scene == u"town")
        return {sky_top,
                sky_bottom,
                QColor(0xC8, 0xC4, 0xD8),
                QColor(0xA8, 0xA4, 0xBE),
                250,
                QColor(),
                {{Kind::House, Zone::Ground, 4, 58},
                 {Kind::Car, Zone::Ground, 3, 42},
                 {Kind::Cloud, Zone::Sky, 2, 38},
                 {Kind::Balloon, Zone::Sky, 2, 28},
                 {Kind::Tree, Zone::Ground, 1, 44}}};
    // Without a horizon the ground colours are not read, so they may stay empty, and the cast uses
    // Zone::All to spread over the whole picture.
    if (scene == u"space")
        return {QColor(0x1A, 0x14, 0x48),
                QColor(0x3A, 0x28, 0x7A),
                {},
                {},
                0,
                QColor(),
                {{Kind::Planet, Zone::All, 4, 46},
                 {Kind::Star, Zone::All, 9, 22},
                 {Kind::Sun, Zone::All, 1, 40}}};
    if (scene == u"reef")
        return {QColor(0x2A, 0x9C, 0xE0),
                QColor(0x14, 0x5C, 0xA8),
                QColor(0xF0, 0xD8, 0x98),
                QColor(0xE0, 0xC0, 0x80),
                560,
                QColor(),
                {{Kind::Fish, Zone::Sky, 6, 32},
                 {Kind::Star, Zone::Ground, 2, 24},
                 {Kind::Rock, Zone::Ground, 2, 30},
                 {Kind::Flower, Zone::Ground, 2, 26}}};
    if (scene == u"snow")
        return {QColor(0xA8, 0xC8, 0xF0),
                QColor(0xE8, 0xF2, 0xFF),
                QColor(0xF4, 0xF8, 0xFF),
                QColor(0xD8, 0xE6, 0xF8),
                260,
                QColor(),
                {{Kind::Snowman, Zone::Ground, 2, 56},
                 {Kind::Tree, Zone::Ground, 3, 48},
                 {Kind::House, Zone::Ground, 1, 60},
                 {Kind::Cloud, Zone::Sky, 2, 38},
                 {Kind::Star, Zone::Sky, 2, 20}}};
    if (scene == u"picnic")
        return {sky_top,
                sky_bottom,
                grass,
                grass_low,
                230,
                QColor(),
                {{Kind::Apple, Zone::Ground, 5, 24},
                 {Kind::Balloon, Zone::Sky, 3, 30},
                 {Kind::Tree, Zone::Ground, 2, 50},
                 {Kind::Butterfly, Zone::Sky, 2, 22},
                 {Kind::Sun, Zone::Sky, 1, 38},
                 {Kind::Mushroom, Zone::Ground, 2, 24}}};
    if (scene == u"forest")
        return {QColor(0x9C, 0xDC, 0xF0),
                QColor(0xD8, 0xF4, 0xE8),
                QColor(0x7A, 0xC8, 0x5A),
                QColor(0x58, 0xA8, 0x44),
                200,
                QColor(),
                {{Kind::Tree, Zone::Ground, 6, 50},
                 {Kind::Mushroom, Zone::Ground, 4, 26},
                 {Kind::Butterfly, Zone::Sky, 2, 22},
                 {Kind::Rock, Zone::Ground, 2, 26},
                 {Kind::Flower, Zone::Ground, 2, 22}}};
    if (scene == u"sky")
        return {QColor(0x6E, 0xC4, 0xFF),
                QColor(0xFF, 0xE8, 0xF2),
                {},
                {},
                0,
                QColor(),
                {{Kind::Balloon, Zone::All, 5, 32},
                 {Kind::Kite, Zone::All, 3, 36},
                 {Kind::Cloud, Zone::All, 4, 40},
                 {Kind::Sun, Zone::All, 1, 42},
                 {Kind::Butterfly, Zone::All, 1, 24}}};
    if (scene == u"night")
        return {QColor(0x14, 0x1E, 0x54),
                QColor(0x3A, 0x4C, 0x96),
                QColor(0x3A, 0x6A, 0x5A),
                QColor(0x2A, 0x52, 0x46),
                430,
                QColor(),
                {{Kind::Star, Zone::Sky, 8, 20},
                 {Kind::House, Zone::Ground, 3, 56},
                 {Kind::Tree, Zone::Ground, 2, 44},
                 {Kind::Planet, Zone::Sky, 1, 40}}};
    return {sky_top,
            sky_bottom,
            grass,
            grass_low,
            280,
            QColor(),
            {{Kind::Sun, Zone::Sky, 1, 44},
             {Kind::Cloud, Zone::Sky, 2, 40},
             {Kind::Butterfly, Zone::Sky, 2, 24},
             {Kind::Flower, Zone::Ground, 6, 26},
             {Kind::Tree, Zone::Ground, 2, 52},
             {Kind::Mushroom, Zone::Ground, 2, 26},
             {Kind::House, Zone::Ground, 1, 58}}};
}

// The width is in pixels and does not follow a thing's size, so an enlarged object keeps the same
// line as its neighbours.
QPen outline(double width = 3.0)
{
    return QPen(INK, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Joins overlapping parts into one outline. The winding rule makes an overlap count as inside,
// where the default odd-even rule would turn it into a hole, and simplified then drops the edges
// that run through the interior.
QPainterPath merged(QPainterPath path)
{
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

void shape(QPainter &p, const QPainterPath &path, const QColor &color)
{
    p.setPen(outline());
    p.setBrush(color);
    p.drawPath(path);
}

void circle(QPainter &p, QPointF c, double r, const QColor &color)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    shape(p, path, color);
}

QPainterPath star_path(QPointF c, double r, int points = 5)
{
    QPolygonF star;
    for (int k = 0; k < points * 2; ++k) {
        const double a = -M_PI / 2 + M_PI * k / points;
        star << c + QPointF(std::cos(a), std::sin(a)) * (k % 2 ? r * 0.48 : r);
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    return path;
}

// Every object is drawn about its centre in a box of about 2 s across; mirrored ones face left.
// The colour that covers most of a thing as drawn: some kinds choose among fewer colours of their
// own (leaves, the sun, clouds, stones, apples), the others take the bright palette.
QColor body_color(const Thing &t)
{
    // recolor compares the results of this function, so draw_thing has to paint the kinds listed
    // here with it; otherwise an index would be chosen for a colour that is not in the picture. On
    // a house, boat or snowman the bright colour goes to the walls and roof, the sail or the hat.
    switch (t.kind) {
    case Kind::Tree: {
        const QColor leaves[] = {QColor(0x2D, 0xBE, 0x63), QColor(0x1E, 0x8C, 0x4A), QColor(0xFF, 0x8A, 0x3D),
                                 QColor(0xF2, 0x8F, 0xB8)};
        return leaves[t.color % 4];
    }
    case Kind::Sun:
        return t.color % 2 ? QColor(0xFF, 0xC2, 0x33) : QColor(0xFF, 0x78, 0x30);
    case Kind::Cloud:
        return t.color % 2 ? QColor(Qt::white) : QColor(0xB4, 0xC0, 0xDC);
    case Kind::Star:
        return t.color % 2 ? QColor(0xFF, 0xC2, 0x33) : BRIGHT[t.color % BRIGHT.size()];
    case Kind::Rock:
        return t.color % 2 ? QColor(0xA4, 0x9E, 0xBD) : QColor(0xC8, 0xB0, 0x90);
    case Kind::Apple:
        return t.color % 2 ? QColor(0xFF, 0x5A, 0x6E) : QColor(0x8C, 0xD4, 0x4A);
    default:
        return BRIGHT[t.color % BRIGHT.size()];
    }
}

// Gives the thing the colour that draws it farthest from how it looks now, so that the change
// stands out even at the size a phone shows the photo. A kind whose own colours lie close together
// (stones, clouds, the sun) is taken away instead.
void recolor(Thing &t)
{
    // The largest difference in any one channel, 0 to 255: between the two sun colours red differs
    // by 0, green by 194 - 120 = 74 and blue by 3, so the result is 74.
    auto distance = [](const QColor &a, const QColor &b) {
        return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
    };
    const QColor now = body_color(t);
    int best = t.color, farthest = 0;
    // Tries the indices through body_color, since a kind may map several to one look. For a green
    // tree, index 0, the leaves at 1, 2 and 3 are 50, 210 and 197 away, so 2 wins; 6 looks the
    // same, but only a strictly larger distance replaces an earlier find.
    for (int i = 0; i < BRIGHT.size(); ++i) {
        Thing other = t;
        other.color = i;
        const int d = distance(body_color(other), now);
        if (d > farthest) {
            farthest = d;
            best = i;
        }
    }
    // The limit falls between the widest steps of the kinds: sun 74, cloud 75 and rock 45 are
    // short of it and lead to removal, while an apple's 122 passes. Changing a colour in
    // body_color can move a kind to the other side.
    constexpr int CLEAR_STEP = 96;
    if (farthest >= CLEAR_STEP)
        t.color = best;
    else
        t.gone = true;
}

// Draws one thing in its own coordinates, with the origin at its centre and lengths as multiples
// of s. Parts go from back to front, later ones hiding the joins of earlier ones. A look chosen by
// variant must depend on it being odd or even, since a detail change adds 1 and may take it from 1
// to 2, which has to look like 0 again.
void draw_thing(QPainter &p, const Thing &t)
{
    const QColor color = BRIGHT[t.color % BRIGHT.size()];
    const double s = t.s;
    p.save();
    // The move comes before the mirroring so that the thing flips about its own centre; the other
    // way round it would land at -x, outside the picture.
    p.translate(t.c);
    if (t.flip)
        p.scale(-1, 1);
    switch (t.kind) {
    case Kind::Tree: {
        QPainterPath trunk;
        trunk.addRoundedRect(QRectF(-s * 0.14, -s * 0.1, s * 0.28, s * 1.1), 4, 4);
        shape(p, trunk, QColor(0x9A, 0x62, 0x3A));
        QPainterPath crown;
        crown.addEllipse(QPointF(0, -s * 0.45), s * 0.8, s * 0.7);
        crown.addEllipse(QPointF(-s * 0.45, -s * 0.15), s * 0.5, s * 0.45);
        crown.addEllipse(QPointF(s * 0.45, -s * 0.15), s * 0.5, s * 0.45);
        shape(p, merged(crown), body_color(t));
        if (t.variant % 2)
            for (QPointF a :
                 {QPointF(-0.35, -0.5), QPointF(0.3, -0.65), QPointF(0.1, -0.15), QPointF(-0.5, -0.05)})
                circle(p, a * s, s * 0.11, QColor(0xFF, 0x5A, 0x6E));
        break;
    }
    case Kind::Flower: {
        p.setPen(QPen(QColor(0x24, 0x9C, 0x50), 4));
        p.drawLine(QPointF(0, 0), QPointF(0, s));
        const int petals = t.variant % 2 ? 8 : 5;
        for (int i = 0; i < petals; ++i) {
            const double a = 2 * M_PI * i / petals;
            circle(p, QPointF(std::cos(a), std::sin(a)) * s * 0.5, s * 0.34, color);
        }
        circle(p, QPointF(0, 0), s * 0.3, QColor(0xFF, 0xE0, 0x66));
        break;
    }
    case Kind::House: {
        QPainterPath body;
        body.addRect(QRectF(-s * 0.75, -s * 0.4, s * 1.5, s * 1.1));
        shape(p, body, color.lighter(130));
        QPainterPath roof;
        roof.addPolygon(QPolygonF({{-s * 0.95, -s * 0.35}, {0, -s * 1.05}, {s * 0.95, -s * 0.35}}));
        roof.closeSubpath();
        shape(p, roof, color.darker(115));
        QPainterPath door;
        door.addRoundedRect(QRectF(-s * 0.18, s * 0.2, s * 0.36, s * 0.5), 4, 4);
        shape(p, door, QColor(0x9A, 0x62, 0x3A));
        QPainterPath window;
        window.addRect(QRectF(s * 0.3, -s * 0.2, s * 0.3, s * 0.3));
        window.addRect(QRectF(-s * 0.6, -s * 0.2, s * 0.3, s * 0.3));
        shape(p, window, t.variant % 2 ? QColor(0xFF, 0xE0, 0x66) : QColor(0xBF, 0xE8, 0xFF));
        break;
    }
    case Kind::Sun: {
        p.setPen(QPen(QColor(0xFF, 0xA8, 0x1E), 5, Qt::SolidLine, Qt::RoundCap));
        const int rays = t.variant % 2 ? 12 : 8;
        for (int i = 0; i < rays; ++i) {
            const double a = 2 * M_PI * i / rays;
            p.drawLine(QPointF(std::cos(a), std::sin(a)) * s * 0.72,
                       QPointF(std::cos(a), std::sin(a)) * s * 0.98);
        }
        circle(p, QPointF(0, 0), s * 0.6, body_color(t));
        break;
    }
    case Kind::Cloud: {
        QPainterPath cloud;
        cloud.addEllipse(QPointF(-s * 0.45, 0), s * 0.45, s * 0.35);
        cloud.addEllipse(QPointF(s * 0.45, 0), s * 0.45, s * 0.35);
        cloud.addEllipse(QPointF(0, -s * 0.2), s * 0.55, s * 0.45);
        shape(p, merged(cloud), body_color(t));
        break;
    }
    case Kind::Balloon: {
        p.setPen(QPen(INK, 2));
        QPainterPath string;
        string.moveTo(0, s * 0.55);
        string.cubicTo(s * 0.2, s * 0.8, -s * 0.2, s * 1.0, 0, s * 1.2);
        p.setBrush(Qt::NoBrush);
        p.drawPath(string);
        QPainterPath body;
        body.addEllipse(QPointF(0, -s * 0.1), s * 0.5, s * 0.62);
        shape(p, body, color);
        circle(p, QPointF(-s * 0.18, -s * 0.35), s * 0.1, color.lighter(150));
        break;
    }
    case Kind::Fish: {
        // The tail goes first so that the body, which reaches to -0.75 s, covers its tip at -0.5
        // s. The fish looks to the right until it is flipped.
        QPainterPath tail;
        tail.addPolygon(QPolygonF({{-s * 0.5, 0}, {-s * 1.0, -s * 0.45}, {-s * 1.0, s * 0.45}}));
        tail.closeSubpath();
        shape(p, tail, color.darker(115));
        QPainterPath body;
        body.addEllipse(QPointF(0, 0), s * 0.75, s * 0.48);
        shape(p, body, color);
        circle(p, QPointF(s * 0.38, -s * 0.1), s * 0.12, Qt::white);
        if (t.variant % 2) {
            p.setPen(QPen(Qt::white, 4));
            p.drawLine(QPointF(-s * 0.1, -s * 0.4), QPointF(-s * 0.1, s * 0.4));
        }
        break;
    }
    case Kind::Boat: {
        QPainterPath hull;
        hull.addPolygon(QPolygonF({{-s, 0}, {s, 0}, {s * 0.7, s * 0.4}, {-s * 0.7, s * 0.4}}));
        hull.closeSubpath();
        shape(p, hull, QColor(0x9A, 0x62, 0x3A));
        p.setPen(outline(4));
        p.drawLine(QPointF(0, 0), QPointF(0, -s * 1.1));
        QPainterPath sail;
        sail.addPolygon(QPolygonF({{s * 0.06, -s * 1.05}, {s * 0.8, -s * 0.1}, {s * 0.06, -s * 0.1}}));
        sail.closeSubpath();
        shape(p, sail, color);
        break;
    }
    case Kind::Star:
        shape(p, star_path(QPointF(0, 0), s, t.variant % 2 ? 6 : 5), body_color(t));
        break;
    case Kind::Mushroom: {
        QPainterPath stem;
        stem.addRoundedRect(QRectF(-s * 0.25, -s * 0.1, s * 0.5, s * 0.8), 6, 6);
        shape(p, stem, QColor(0xFF, 0xF4, 0xE0));
        QPainterPath cap;
        cap.moveTo(-s * 0.85, 0);
        cap.cubicTo(-s * 0.85, -s * 0.9, s * 0.85, -s * 0.9, s * 0.85, 0);
        cap.closeSubpath();
        shape(p, cap, color);
        if (t.variant % 2 == 0)
            for (QPointF d : {QPointF(-0.4, -0.25), QPointF(0.1, -0.45), QPointF(0.45, -0.2)})
                circle(p, d * s, s * 0.1, Qt::white);
        break;
    }
    case Kind::Butterfly: {
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.addEllipse(QPointF(side * s * 0.45, -s * 0.25), s * 0.45, s * 0.38);
            wing.addEllipse(QPointF(side * s * 0.35, s * 0.3), s * 0.32, s * 0.28);
            shape(p, merged(wing), color);
        }
        QPainterPath body;
        body.addRoundedRect(QRectF(-s * 0.08, -s * 0.5, s * 0.16, s * 1.0), 4, 4);
        shape(p, body, INK);
        break;
    }
    case Kind::Car: {
        QPainterPath body;
        body.addRoundedRect(QRectF(-s, -s * 0.3, s * 2, s * 0.6), 8, 8);
        body.addRoundedRect(QRectF(-s * 0.55, -s * 0.75, s * 1.1, s * 0.55), 10, 10);
        shape(p, merged(body), color);
        QPainterPath window;
        window.addRect(QRectF(-s * 0.4, -s * 0.62, s * 0.32, s * 0.32));
        window.addRect(QRectF(s * 0.08, -s * 0.62, s * 0.32, s * 0.32));
        shape(p, window, QColor(0xBF, 0xE8, 0xFF));
        circle(p, QPointF(-s * 0.55, s * 0.32), s * 0.24, INK);
        circle(p, QPointF(s * 0.55, s * 0.32), s * 0.24, INK);
        circle(p, QPointF(s * 0.9, -s * 0.1), s * 0.08, QColor(0xFF, 0xE0, 0x66));
        break;
    }
    case Kind::Snowman: {
        circle(p, QPointF(0, s * 0.35), s * 0.55, Qt::white);
        circle(p, QPointF(0, -s * 0.4), s * 0.38, Qt::white);
        QPainterPath hat;
        hat.addRect(QRectF(-s * 0.3, -s * 1.05, s * 0.6, s * 0.35));
        hat.addRect(QRectF(-s * 0.42, -s * 0.72, s * 0.84, s * 0.08));
        // The hat is the one part in the thing's own colour, so recolouring a snowman changes this
        // alone.
        shape(p, hat, color.darker(140));
        QPainterPath nose;
        nose.addPolygon(QPolygonF({{0, -s * 0.42}, {s * 0.35, -s * 0.36}, {0, -s * 0.3}}));
        nose.closeSubpath();
        shape(p, nose, QColor(0xFF, 0x8A, 0x3D));
        for (double y : {0.15, 0.4})
            circle(p, QPointF(0, y * s), s * 0.06, INK);
        break;
    }
    case Kind::Rock: {
        QPainterPath stone;
        stone.addPolygon(QPolygonF({{-s * 0.9, s * 0.4},
                                    {-s * 0.6, -s * 0.3},
                                    {0, -s * 0.55},
                                    {s * 0.7, -s * 0.25},
                                    {s * 0.9, s * 0.4}}));
        stone.closeSubpath();
        shape(p, stone, body_color(t));
        break;
    }
    case Kind::Planet: {
        circle(p, QPointF(0, 0), s * 0.6, color);
        p.setPen(outline(4));
        // Without clearing the brush the ring would be filled as a disc across the planet. Even
        // variants have the ring, odd ones do not.
        p.setBrush(Qt::NoBrush);
        if (t.variant % 2 == 0)
            p.drawEllipse(QPointF(0, 0), s * 1.0, s * 0.28);
        circle(p, QPointF(-s * 0.2, -s * 0.15), s * 0.12, color.lighter(140));
        break;
    }
    case Kind::Kite: {
        QPainterPath kite;
        kite.addPolygon(QPolygonF({{0, -s * 0.9}, {s * 0.6, -s * 0.2}, {0, s * 0.6}, {-s * 0.6, -s * 0.2}}));
        kite.closeSubpath();
        shape(p, kite, color);
        p.setPen(QPen(INK, 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath tail;
        tail.moveTo(0, s * 0.6);
        tail.cubicTo(s * 0.4, s * 0.9, s * 0.6, s * 1.0, s * 0.9, s * 0.9);
        p.drawPath(tail);
        break;
    }
    case Kind::Apple: {
        circle(p, QPointF(0, 0), s * 0.7, body_color(t));
        p.setPen(outline(4));
        p.drawLine(QPointF(0, -s * 0.65), QPointF(s * 0.1, -s * 0.95));
        if (t.variant % 2 == 0) {
            QPainterPath leaf;
            leaf.addEllipse(QPointF(s * 0.3, -s * 0.85), s * 0.22, s * 0.1);
            shape(p, leaf, QColor(0x2D, 0xBE, 0x63));
        }
        break;
    }
    }
    p.restore();
}

// Kinds where a flip shows by the side that the tail, sail, lamp or string is on. For the others
// render goes on to has_detail or a new colour.
bool mirrored_looks_different(Kind kind)
{
    return kind == Kind::Fish || kind == Kind::Boat || kind == Kind::Car || kind == Kind::Kite;
}

// Kinds whose second look differs in a part large enough to see on a phone; a star's sixth point
// or a fish's stripe is not.
bool has_detail(Kind kind)
{
    // These kinds all test variant in draw_thing; a kind added here without such a test would
    // count as changed while both pictures look alike.
    return kind == Kind::Tree || kind == Kind::Flower || kind == Kind::House || kind == Kind::Sun ||
           kind == Kind::Mushroom || kind == Kind::Planet || kind == Kind::Apple;
}

// Paints back to front: sky, ground with bushes and water, texture, then the things in list order,
// so render's sort decides what overlaps what. It runs once per picture with the same theme and
// seed, and its generators are built anew from that seed in both runs, which makes the two
// backgrounds identical.
void draw_scene(QPainter &p, const Theme &theme, const QList<Thing> &things, quint32 seed)
{
    QLinearGradient sky(0, 0, 0, theme.horizon > 0 ? theme.horizon : DifferenceArt::HEIGHT);
    sky.setColorAt(0, theme.top);
    sky.setColorAt(1, theme.bottom);
    p.fillRect(QRectF(0, 0, DifferenceArt::WIDTH, DifferenceArt::HEIGHT), sky);
    if (theme.horizon > 0) {
        QPainterPath ground;
        ground.moveTo(0, theme.horizon + 20);
        ground.cubicTo(200, theme.horizon - 30, 400, theme.horizon + 40, DifferenceArt::WIDTH, theme.horizon);
        ground.lineTo(DifferenceArt::WIDTH, DifferenceArt::HEIGHT);
        ground.lineTo(0, DifferenceArt::HEIGHT);
        ground.closeSubpath();
        QLinearGradient fill(0, theme.horizon, 0, DifferenceArt::HEIGHT);
        fill.setColorAt(0, theme.ground);
        fill.setColorAt(1, theme.ground_low);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(ground);
        // Bushes along the horizon give the ground a far edge.
        QRandomGenerator bushes(seed ^ 0x27d4eb2du);
        for (double x = -20; x < DifferenceArt::WIDTH + 20; x += ArtKit::uniform(bushes, 40, 80)) {
            const double radius = ArtKit::uniform(bushes, 22, 38);
            p.setBrush(theme.ground_low.darker(ArtKit::uniform(bushes, 105, 120)));
            p.drawEllipse(QPointF(x, theme.horizon + 12), radius, radius * 0.7);
        }
        if (theme.water.isValid()) {
            QPainterPath water;
            // The band runs from 40 to 190 below the horizon, and zone_rect counts on these
            // numbers to keep boats and fish 10 inside it. It sticks out by 40 on both sides,
            // which puts part of the rounded ends out of view.
            water.addRoundedRect(QRectF(-40, theme.horizon + 40, DifferenceArt::WIDTH + 80, 150), 70, 70);
            p.setBrush(theme.water);
            p.drawPath(water);
        }
    }
    // Background texture: the same in both photos, so it never counts as a change.
    QRandomGenerator r(seed ^ 0x5bd1e995u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        // The sky's top colour decides the texture: space (lightness 46) and night (52) get small,
        // clearer dots, the brighter skies large, faint ones.
        const bool dark = theme.top.lightness() < 100;
        p.setBrush(dark ? QColor(255, 255, 255, 120) : QColor(255, 255, 255, 50));
        const double radius = dark ? ArtKit::uniform(r, 1, 2.5) : ArtKit::uniform(r, 3, 9);
        p.drawEllipse(QPointF(ArtKit::uniform(r, 0, DifferenceArt::WIDTH),
                              ArtKit::uniform(r, 0, DifferenceArt::HEIGHT)),
                      radius, radius);
    }
    for (const Thing &t : things)
        if (!t.gone)
            draw_thing(p, t);
}

QImage paint(const Theme &theme, const QList<Thing> &things, quint32 seed)
{
    QImage image(DifferenceArt::WIDTH, DifferenceArt::HEIGHT, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw_scene(p, theme, things, seed);
    p.end();
    return image;
}

// Gives the range of centres for a thing of half size s, so the rectangle shrinks as the thing
// grows and the thing stays within its zone. The floor of 1 keeps the height positive when a thing
// is too large for the zone.
QRectF zone_rect(const Theme &theme, Zone zone, double s)
{
    const double W = DifferenceArt::WIDTH, H = DifferenceArt::HEIGHT;
    switch (zone) {
    case Zone::Sky:
        // This works out as y from s + 10 to horizon - s - 10. With the horizon at 240 and s = 50
        // that is 60 to 180.
        return QRectF(s, s + 10, W - 2 * s, qMax(1.0, (theme.horizon > 0 ? theme.horizon : H) - 2 * s - 20));
    case Zone::Ground:
        // With water, the ground starts 200 below the horizon, 10 under the band's lower edge.
        return QRectF(s, theme.horizon + (theme.water.isValid() ? 200 : 0) + s, W - 2 * s,
                      qMax(1.0, H - theme.horizon - (theme.water.isValid() ? 200 : 0) - 2 * s - 10));
    case Zone::Water:
        return QRectF(s, theme.horizon + 50 + s, W - 2 * s, qMax(1.0, 130 - 2 * s));
    case Zone::All:
        break;
    }
    return QRectF(s, s, W - 2 * s, H - 2 * s);
}

// What was done to the thing, read from the result: a recolouring may have taken it away instead.
SpotWords::Change change_between(const Thing &before, const Thing &after)
{
    // Gone is tested first because recolor may set it in place of a colour. render visits an index
    // once, so a thing carries a single change: the tests do not compete, and what passes them all
    // is a new colour.
    if (after.gone)
        return SpotWords::Change::Gone;
    if (after.s != before.s)
        return SpotWords::Change::Bigger;
    if (after.flip != before.flip)
        return SpotWords::Change::Turned;
    if (after.variant != before.variant)
        return SpotWords::Change::Detail;
    return SpotWords::Change::Colour;
}

} // namespace

// Places the cast, copies it, then changes up to CHANGES of the copies that lie far enough apart.
// Spots and descriptions are returned in the same order, one entry of each per change; when
// suitable things run out there are fewer.
DifferenceArt::Pair DifferenceArt::render(const QString &scene)
{
    const Theme theme = theme_of(scene);
    const quint32 seed = ArtKit::seed_of(scene);
    QRandomGenerator r(seed);
    QList<Thing> things;
    for (const auto &[kind, zone, count, size] : theme.cast)
        for (int n = 0; n < count + count / 2; ++n) {
            // The theme's size is enlarged by 1.3 and then varied: 50 becomes 55.25 to 74.75. The
            // loop adds half the count again, rounded down, so 1 stays 1 and 5 becomes 7.
            const double s = 1.3 * size * ArtKit::uniform(r, 0.85, 1.15);
            const QRectF area = zone_rect(theme, zone, s);
            // Keep a little air around each object so that every change has a spot of its own.
            for (int attempt = 0; attempt < 300; ++attempt) {
                const QPointF c(ArtKit::uniform(r, area.left(), area.right()),
                                ArtKit::uniform(r, area.top(), area.bottom()));
                // Compares with the things placed so far: for sizes 50 and 60 the centres need
                // 104.5 between them. A thing that finds no place in 300 attempts is left out, so
                // a scene can hold fewer than its cast asks for.
                const bool free = std::none_of(things.begin(), things.end(), [&](const Thing &o) {
                    return QLineF(o.c, c).length() < (o.s + s) * 0.95;
                });
                if (free) {
                    things.append(
                        {kind, c, s, int(r.bounded(BRIGHT.size())), int(r.bounded(2)), r.bounded(2) == 1});
                    break;
                }
            }
        }
    // Things lower in the picture count as nearer and are painted later, over those behind. This
    // has to happen before the copy is made, as both lists must share their indices.
    std::stable_sort(things.begin(), things.end(),
                     [](const Thing &a, const Thing &b) { return a.c.y() < b.c.y(); });

    QList<Thing> changed = things;
    QJsonArray spots;
    QJsonArray descriptions;
    QList<int> order;
    for (int i = 0; i < things.size(); ++i)
        order.append(i);
    // Shuffles the indices from the end, swapping with a random place at or before i. Without it
    // the changes would go to the things at the top first, because the list is sorted by y.
    for (int i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[r.bounded(i + 1)]);
    QList<QPointF> taken;
    int kind_of_change = 0;
    for (int i : order) {
        if (spots.size() == CHANGES)
            break;
        Thing &t = changed[i];
        // Uses the size before the change. With s = 50 the centre must be at least 2.6 * 50 + 40 =
        // 170 from the centres changed so far, which spreads the changes over the picture.
        const bool clear = std::none_of(taken.begin(), taken.end(),
                                        [&](QPointF q) { return QLineF(q, t.c).length() < t.s * 2.6 + 40; });
        if (!clear)
            continue;
        double reach = t.s * 1.25;
        // The counter moves on only when a change is made, so a skipped thing does not use up a
        // turn: colour, removal, size, turn or detail, detail or removal, then over again.
        switch (kind_of_change % 5) {
        case 0:
            recolor(t);
            break;
        case 1:
            t.gone = true;
            break;
        case 2:
            t.s *= 1.4;
            // The reach is taken again from the new size, or the spot would fit the small version:
            // s = 50 grows to 70 and the reach from 62.5 to 87.5.
            reach = t.s * 1.25;
            break;
        case 3:
            if (mirrored_looks_different(t.kind))
                t.flip = !t.flip;
            else if (has_detail(t.kind))
                t.variant += 1;
            else
                recolor(t);
            break;
        default:
            if (has_detail(t.kind))
                t.variant += 1;
            else
                t.gone = true;
            break;
        }
        ++kind_of_change;
        taken.append(t.c);
        // Adds 8 around the thing and keeps tiny ones at 34. The smallest cast size, 20, can come
        // down to s = 22.1, which gives 35.6, so the minimum takes effect only for smaller
        // entries.
        const double radius = qMax(reach + 8, 34.0);
        // Three decimals are kept: a radius of 58 in a picture 600 wide is 0.0967 and is stored as
        // 0.097.
        auto round3 = [](double v) { return std::round(v * 1000) / 1000; };
        spots.append(QJsonArray{round3(t.c.x() / WIDTH), round3(t.c.y() / HEIGHT), round3(radius / WIDTH)});
        descriptions.append(SpotWords::describe(kind_name(t.kind), change_between(things[i], t),
                                                QPointF(t.c.x() / WIDTH, t.c.y() / HEIGHT)));
    }
    return {paint(theme, things, seed), paint(theme, changed, seed), spots, descriptions};
}
