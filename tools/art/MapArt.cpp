/*
 * Paints the scenery of the maps: numbered tiles with hills, water, plants and rocks, and a calmer
 * backdrop for each set. Both entry points look up a palette by set name, seed one random
 * generator and pass it by reference through the helpers, which paint straight onto the shared
 * image. Later shapes cover earlier ones, so the order of the calls is the depth of the scene. The
 * helpers also draw from the same random sequence, so an extra draw in one of them changes
 * whatever is placed after it.
 */
#include "MapArt.h"

#include "ArtKit.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

const QStringList MapArt::SETS = {u"logic"_qs,  u"general"_qs,     u"math"_qs,  u"colors"_qs,
                                  u"memory"_qs, u"differences"_qs, u"words"_qs, u"science"_qs};

namespace {

// The entries in palette_of are filled in by position, so the order of these fields matters. trees
// and flowers must not be empty, as a random index is taken into them. pines may be left out and
// is then false.
struct Palette {
    QColor ground;
    QColor meadow; // the soft patches and hills
    QColor water;
    QList<QColor> trees;
    QColor rock;
    QList<QColor> flowers;
    bool pines = false;
};

Palette palette_of(const QString &set)
{
    const QList<QColor> petals = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xC2, 0x33),
                                  QColor(0xF2, 0x50, 0x8F)};
    if (set == u"logic")
        return {QColor(0xC4, 0xE8, 0x9A),
                QColor(0xB0, 0xA0, 0xF0),
                QColor(0x7E, 0xC8, 0xF5),
                {QColor(0x8A, 0x64, 0xD6), QColor(0x6E, 0x4C, 0xC8), QColor(0xA8, 0x8C, 0xF0)},
                QColor(0xA9, 0xA0, 0xC8),
                {QColor(0xFF, 0xFF, 0xFF), QColor(0xD8, 0xC8, 0xFF), QColor(0xFF, 0xC2, 0x33)}};
    if (set == u"math")
        return {QColor(0xF4, 0xDE, 0x9A),
                QColor(0xF8, 0xC0, 0x7A),
                QColor(0x74, 0xC4, 0xF0),
                {QColor(0xFF, 0x8A, 0x3D), QColor(0xE8, 0x6A, 0x2A), QColor(0xFF, 0xB2, 0x4A)},
                QColor(0xC2, 0xA8, 0x8E),
                {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0x5A, 0x6E), QColor(0xFF, 0xE0, 0x66)}};
    if (set == u"colors")
        return {QColor(0xC8, 0xEC, 0xA8),
                QColor(0xFF, 0xC6, 0xDD),
                QColor(0x8A, 0xD8, 0xF0),
                {QColor(0xF2, 0x50, 0x8F), QColor(0xFF, 0xC2, 0x33), QColor(0x3D, 0x8B, 0xFF),
                 QColor(0x2D, 0xBE, 0x63)},
                QColor(0xC8, 0xB4, 0xD0),
                {QColor(0xFF, 0x5A, 0x6E), QColor(0x7B, 0x5C, 0xFF), QColor(0xFF, 0xC2, 0x33)}};
    if (set == u"memory")
        return {QColor(0xC8, 0xE6, 0xF2),
                QColor(0xA8, 0xCC, 0xF5),
                QColor(0x4A, 0x9C, 0xE8),
                {QColor(0x1F, 0x8F, 0x9A), QColor(0x2A, 0x74, 0xB8), QColor(0x3A, 0xA8, 0xA0)},
                QColor(0x9E, 0xAE, 0xC6),
                {QColor(0xFF, 0xFF, 0xFF), QColor(0xBF, 0xE8, 0xFF), QColor(0xFF, 0xC2, 0x33)},
                true};
    if (set == u"differences")
        return {QColor(0xB8, 0xEA, 0xC0),
                QColor(0x9C, 0xE0, 0xD4),
                QColor(0x5C, 0xB8, 0xE8),
                {QColor(0x1F, 0xB5, 0xA7), QColor(0x2D, 0xBE, 0x63), QColor(0x16, 0x96, 0x8A)},
                QColor(0xA4, 0xB4, 0xB0),
                petals};
    if (set == u"words")
        return {QColor(0xD6, 0xEC, 0x96),
                QColor(0xFF, 0xE2, 0x8A),
                QColor(0x6C, 0xC0, 0xF0),
                {QColor(0xFF, 0x5A, 0x6E), QColor(0xFF, 0x8A, 0x3D), QColor(0x2D, 0xBE, 0x63)},
                QColor(0xC4, 0xB0, 0x98),
                {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0x5A, 0x6E), QColor(0x7B, 0x5C, 0xFF)}};
    if (set == u"science")
        return {QColor(0xBE, 0xEC, 0xD8),
                QColor(0xA6, 0xE8, 0xF0),
                QColor(0x19, 0xA8, 0xE6),
                {QColor(0x2D, 0xBE, 0x63), QColor(0x19, 0xC7, 0xE6), QColor(0x1E, 0x9E, 0x6A)},
                QColor(0xA0, 0xB0, 0xC4),
                {QColor(0xFF, 0xFF, 0xFF), QColor(0x19, 0xC7, 0xE6), QColor(0xFF, 0xC2, 0x33)},
                true};
    // "general" has no branch of its own and gets these greens, as does any unknown name.
    return {QColor(0xB4, 0xE4, 0x86),
            QColor(0x98, 0xD8, 0x78),
            QColor(0x6C, 0xC4, 0xF2),
            {QColor(0x2D, 0xBE, 0x63), QColor(0x24, 0x9C, 0x50), QColor(0x5C, 0xCC, 0x5A)},
            QColor(0xB0, 0xB0, 0xB8),
            petals};
}

// A place near the left or right edge, away from the road in the middle.
double side_x(QRandomGenerator &r, double width)
{
    // The offset is measured from the chosen edge. A negative one puts the centre up to 20 outside
    // the picture, so that shapes are cut off by the edge.
    const bool left = r.generateDouble() < 0.5;
    const double x = ArtKit::uniform(r, -20, 150);
    return left ? x : width - x;
}

// Makes a soft, uneven ellipse. Points are set at equal angles, each pushed in or out by its own
// factor, and serve as control points of curves that run from midpoint to midpoint. Neighbouring
// curves meet on the line between two control points, so there are no corners. With 9 lobes, the
// last curve uses point 8 and ends halfway to point 0, just where the path began. lobes must be at
// least 1, since last() needs a point.
QPainterPath blob(QRandomGenerator &r, QPointF c, double rx, double ry, int lobes = 9)
{
    QPainterPath path;
    QList<QPointF> points;
    for (int i = 0; i < lobes; ++i) {
        const double a = 2 * M_PI * i / lobes;
        const double k = ArtKit::uniform(r, 0.82, 1.12);
        points << c + QPointF(std::cos(a) * rx * k, std::sin(a) * ry * k);
    }
    path.moveTo((points.last() + points.first()) / 2);
    for (int i = 0; i < lobes; ++i) {
        const QPointF next = points[(i + 1) % lobes];
        path.quadTo(points[i], (points[i] + next) / 2);
    }
    path.closeSubpath();
    return path;
}

void hill(QPainter &p, QRandomGenerator &r, const Palette &pal, QPointF c, double rx, double ry)
{
    const QPainterPath shape = blob(r, c, rx, ry, 7);
    // The gradient's centre sits up and to the left, as if lit from there. For rx 200 and ry 100
    // it is 60 left and 40 up, with a radius of 240, so the plain meadow colour is reached 168
    // from it.
    QRadialGradient g(c + QPointF(-rx * 0.3, -ry * 0.4), qMax(rx, ry) * 1.2);
    g.setColorAt(0, pal.meadow.lighter(112));
    g.setColorAt(0.7, pal.meadow);
    g.setColorAt(1, pal.meadow.darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
}

void pond(QPainter &p, QRandomGenerator &r, const Palette &pal, QPointF c, double rx, double ry)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xE0, 0xB0));
    // The sand goes down first. It has its own random outline, so the rim round the water varies
    // in width.
    p.drawPath(blob(r, c, rx + 14, ry + 12));
    const QPainterPath water = blob(r, c, rx, ry);
    QLinearGradient g(c - QPointF(0, ry), c + QPointF(0, ry));
    g.setColorAt(0, pal.water.lighter(115));
    g.setColorAt(1, pal.water.darker(110));
    p.setBrush(g);
    p.drawPath(water);
    p.setPen(QPen(QColor(255, 255, 255, 150), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const QPointF q =
            c + QPointF(ArtKit::uniform(r, -rx * 0.5, rx * 0.5), ArtKit::uniform(r, -ry * 0.5, ry * 0.5));
        p.drawLine(q, q + QPointF(ArtKit::uniform(r, 18, 34), 0));
    }
}

// The river crosses the whole width along one full sine wave. The height and phase of the wave are
// drawn once and shared by bank, water and glints, so they bend together and the sand shows 58 -
// 44 = 14 above and below the water.
void river(QPainter &p, QRandomGenerator &r, const Palette &pal, double y, double width)
{
    QPainterPath bank;
    QPainterPath water;
    const double a = ArtKit::uniform(r, 20, 50);
    const double phase = ArtKit::uniform(r, 0, 2 * M_PI);
    auto edge = [&](double offset, double sign) {
        QPolygonF line;
        // Running past both sides keeps the closed ends of the shape out of sight.
        for (int x = -20; x <= width + 20; x += 20)
            line << QPointF(x, y + offset * sign + a * std::sin(x / width * 2 * M_PI + phase));
        return line;
    };
    for (auto [path, half] : {std::pair{&bank, 58.0}, std::pair{&water, 44.0}}) {
        QPolygonF top = edge(half, -1);
        QPolygonF bottom = edge(half, 1);
        // The lower edge has to run right to left, so that the outline goes round the river
        // instead of crossing itself.
        std::reverse(bottom.begin(), bottom.end());
        path->addPolygon(top + bottom);
        path->closeSubpath();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xE0, 0xB0));
    p.drawPath(bank);
    p.setBrush(pal.water);
    p.drawPath(water);
    p.setPen(QPen(QColor(255, 255, 255, 140), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        const double x = ArtKit::uniform(r, 0, width);
        // The same wave gives the midline at x. An offset of up to 20 starts the glint well within
        // the water's half height of 44.
        const double yy = y + a * std::sin(x / width * 2 * M_PI + phase) + ArtKit::uniform(r, -20, 20);
        p.drawLine(QPointF(x, yy), QPointF(x + ArtKit::uniform(r, 16, 36), yy));
    }
}

// c is the point where a thing touches the ground. Callers paint the shadow first, then build
// upwards from that point with negative y offsets.
void shadow(QPainter &p, QPointF c, double rx)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 38));
    p.drawEllipse(c, rx, rx * 0.32);
}

void round_tree(QPainter &p, QRandomGenerator &r, QPointF base, double size, const QColor &leaf)
{
    shadow(p, base + QPointF(8, 0), size * 0.75);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x5A, 0x36));
    p.drawRoundedRect(QRectF(base.x() - size * 0.12, base.y() - size * 0.9, size * 0.24, size * 0.9), 6, 6);
    const QPointF crown = base + QPointF(0, -size * 1.25);
    p.setBrush(leaf.darker(118));
    // A darker, larger crown set slightly lower shows as shade under the lit one. At size 60 the
    // lit crown is centred 75 above the base and reaches down to about 37, while the trunk goes up
    // to 54, so the two overlap.
    p.drawPath(blob(r, crown + QPointF(0, size * 0.1), size * 0.78, size * 0.7));
    QRadialGradient g(crown + QPointF(-size * 0.3, -size * 0.35), size);
    g.setColorAt(0, leaf.lighter(125));
    g.setColorAt(1, leaf);
    p.setBrush(g);
    p.drawPath(blob(r, crown, size * 0.72, size * 0.64));
}

void pine(QPainter &p, QPointF base, double size, const QColor &leaf)
{
    shadow(p, base + QPointF(6, 0), size * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x50, 0x30));
    p.drawRect(QRectF(base.x() - size * 0.09, base.y() - size * 0.4, size * 0.18, size * 0.4));
    // Three tiers from the bottom up, each narrower. The bases lie at 0.30, 0.72 and 1.14 of the
    // size and the tips at 0.95, 1.40 and 1.85, so each upper tier covers the tip of the one
    // below.
    for (int i = 0; i < 3; ++i) {
        const double w = size * (0.7 - i * 0.16);
        const double top = base.y() - size * (0.95 + i * 0.45);
        const double bottom = base.y() - size * (0.3 + i * 0.42);
        p.setBrush(i % 2 ? leaf.lighter(112) : leaf);
        p.drawPolygon(QPolygonF({{base.x(), top}, {base.x() + w, bottom}, {base.x() - w, bottom}}));
    }
}

void rock(QPainter &p, QRandomGenerator &r, QPointF base, double size, const QColor &stone)
{
    shadow(p, base + QPointF(4, 2), size * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(stone.darker(112));
    p.drawPath(blob(r, base + QPointF(0, -size * 0.35), size * 0.85, size * 0.55, 6));
    p.setBrush(stone.lighter(112));
    // The lighter, smaller blob is shifted up and left, which leaves the dark one visible as the
    // shaded side.
    p.drawPath(blob(r, base + QPointF(-size * 0.15, -size * 0.5), size * 0.55, size * 0.35, 6));
}

void flowers(QPainter &p, QRandomGenerator &r, const Palette &pal, QPointF c)
{
    // One colour is picked for the whole clump, not for each flower.
    const QColor color = pal.flowers[r.bounded(pal.flowers.size())];
    for (int i = 0; i < 5; ++i) {
        const QPointF q = c + QPointF(ArtKit::uniform(r, -26, 26), ArtKit::uniform(r, -14, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(q, 5, 5);
        p.setBrush(QColor(0xFF, 0xE0, 0x66));
        p.drawEllipse(q, 2, 2);
    }
}

void grass(QPainter &p, QRandomGenerator &r, const Palette &pal, QPointF c)
{
    p.setPen(QPen(pal.ground.darker(125), 3, Qt::SolidLine, Qt::RoundCap));
    // The roots are 4 apart but the tips about 7, so the outer blades lean outwards.
    for (int i = -1; i <= 1; ++i)
        p.drawLine(c + QPointF(i * 4, 0),
                   c + QPointF(i * 7 + ArtKit::uniform(r, -2, 2), -ArtKit::uniform(r, 9, 15)));
}

} // namespace

QImage MapArt::tile(const QString &set, int number)
{
    const Palette pal = palette_of(set);
    QRandomGenerator r(ArtKit::seed_of(set, number));
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // This covers every pixel, which a new image needs because its contents are undefined.
    p.fillRect(image.rect(), pal.ground);

    // Broad hills first; they run under everything else and reach into the middle.
    for (int i = 0; i < 6; ++i)
        hill(p, r, pal, QPointF(side_x(r, WIDTH), ArtKit::uniform(r, 100, HEIGHT - 100)),
             ArtKit::uniform(r, 160, 260), ArtKit::uniform(r, 90, 150));
    for (int i = 0; i < 10; ++i) {
        QColor patch = pal.ground.lighter(ArtKit::uniform(r, 104, 110));
        // Partly transparent, so the hills show through the patches.
        patch.setAlpha(160);
        p.setPen(Qt::NoPen);
        p.setBrush(patch);
        p.drawPath(blob(r, QPointF(ArtKit::uniform(r, 0, WIDTH), ArtKit::uniform(r, 0, HEIGHT)),
                        ArtKit::uniform(r, 60, 140), ArtKit::uniform(r, 30, 70)));
    }
    // Odd numbers get a river and even ones a pond, so consecutive tiles alternate.
    if (number % 2 == 1)
        river(p, r, pal, ArtKit::uniform(r, 380, 900), WIDTH);
    else
        pond(p, r, pal, QPointF(side_x(r, WIDTH), ArtKit::uniform(r, 300, 1000)), ArtKit::uniform(r, 90, 130),
             ArtKit::uniform(r, 55, 80));

    // Blades are up to 15 tall, so starting at 20 keeps them whole at the top. The flowers below
    // spread 14 plus a radius of 5, well within their margin of 40.
    for (int i = 0; i < 70; ++i)
        grass(p, r, pal, QPointF(ArtKit::uniform(r, 0, WIDTH), ArtKit::uniform(r, 20, HEIGHT - 20)));
    for (int i = 0; i < 18; ++i)
        flowers(p, r, pal, QPointF(ArtKit::uniform(r, 20, WIDTH - 20), ArtKit::uniform(r, 40, HEIGHT - 40)));

    // Trees and rocks stand at the sides, drawn from the top down so that nearer ones cover farther.
    struct Thing {
        QPointF base;
        double size;
        // From 0 to 3: 3 is a rock, 2 is a pine where the palette has pines, and the rest are
        // round trees.
        int kind;
    };
    QList<Thing> things;
    for (int i = 0; i < 16; ++i)
        things.append({QPointF(side_x(r, WIDTH), ArtKit::uniform(r, 90, HEIGHT - 10)),
                       ArtKit::uniform(r, 46, 78), r.bounded(4)});
    std::sort(things.begin(), things.end(),
              [](const Thing &a, const Thing &b) { return a.base.y() < b.base.y(); });
    for (const Thing &t : things) {
        // Picked for rocks too, which ignore it, so each thing uses up one draw here whatever its
        // kind.
        const QColor leaf = pal.trees[r.bounded(pal.trees.size())];
        if (t.kind == 3)
            rock(p, r, t.base, t.size * 0.7, pal.rock);
        else if (pal.pines && t.kind == 2)
            pine(p, t.base, t.size * 1.1, leaf);
        else
            round_tree(p, r, t.base, t.size, leaf);
    }
    p.end();
    return image;
}

QImage MapArt::background(const QString &set)
{
    const Palette pal = palette_of(set);
    // 99 takes the place of a tile number, so a tile numbered 99 would start from the same seed.
    QRandomGenerator r(ArtKit::seed_of(set, 99));
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, HEIGHT);
    sky.setColorAt(0, QColor(0xBF, 0xE8, 0xFF));
    sky.setColorAt(0.6, pal.water.lighter(150));
    sky.setColorAt(1, pal.ground);
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        // An alpha of 26 to 56 out of 255 is roughly 10 to 22 percent, so overlapping circles
        // brighten the sky only gently.
        p.setBrush(QColor(255, 255, 255, int(ArtKit::uniform(r, 26, 56))));
        const double radius = ArtKit::uniform(r, 24, 120);
        p.drawEllipse(QPointF(ArtKit::uniform(r, 0, WIDTH), ArtKit::uniform(r, 0, HEIGHT * 0.7)), radius,
                      radius);
    }
    // The centres lie 20 to 90 above the lower edge and the half heights are 120 to 200, so the
    // hills rise from the bottom of the picture.
    for (int i = 0; i < 3; ++i)
        hill(p, r, pal, QPointF(ArtKit::uniform(r, 0, WIDTH), HEIGHT - ArtKit::uniform(r, 20, 90)),
             ArtKit::uniform(r, 260, 420), ArtKit::uniform(r, 120, 200));
    p.end();
    return image;
}
