/*
 * Draws small props from circles, lines, arcs and boxes, all placed in units of a radius about a
 * centre. SectionProp::paint() looks an id up in one table and hands the matching function a
 * Units, which turns its coordinates into pixels. Shapes are laid from back to front, so the order
 * of calls within a drawing decides what covers what. The public list of ids comes from the same
 * table, so a new entry there reaches both.
 */
#include "ui/components/SectionProp.h"

#include "ui/GameFonts.h"
#include "ui/UIDraw.h"
#include "ui/UITokens.h"
#include "ui/components/FigurePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace {

// The props are painted in the figures' own colours, so a blue prop is the blue of every figure.
QColor paint(const char *name)
{
    return FigurePainter::color_of(QString::fromLatin1(name));
}

const QColor EDGE = UITokens::INK;

// Turns prop units into pixels about the centre.
struct Units {
    // With c at (100, 100) and r = 40, at(0.5, -1) gives (120, 60): negative y is up.
    QPointF c;
    double r;
    QPointF at(double x, double y) const { return c + QPointF(x, y) * r; }
    QRectF rect(double x, double y, double w, double h) const
    {
        return QRectF(at(x, y), QSizeF(w * r, h * r));
    }
};

void circle(QPainter &p, QPointF centre, double radius, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, radius, radius);
}

// The dark disc is a tenth larger and drawn first, so it shows as a rim of 0.1 r around the
// coloured one.
void disc(QPainter &p, const Units &u, QPointF centre, const QColor &color)
{
    circle(p, centre, 1.1 * u.r, EDGE);
    circle(p, centre, u.r, color);
}

void line(QPainter &p, QPointF from, QPointF to, double width, const QColor &color)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// An arc between two angles measured with y pointing down, as the props' drawings give them.
void arc(QPainter &p, QPointF centre, double radius, double from, double to, double width,
         const QColor &color)
{
    // The curve is a chain of 32 straight pieces; the loop runs to k = 32 inclusive so that the
    // last point lands exactly on `to`.
    constexpr int SEGMENTS = 32;
    QPolygonF points;
    for (int k = 0; k <= SEGMENTS; ++k) {
        const double a = from + (to - from) * k / SEGMENTS;
        points << centre + QPointF(std::cos(a), std::sin(a)) * radius;
    }
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points);
}

// The border lies inside the rectangle, as a box style draws it; a pen is centred on its path, so the
// path runs half a border in, with its corners rounded that much less.
void box(QPainter &p, const QRectF &rect, double corner, const QColor &color)
{
    // For a corner of 10 the border is 4 wide, the path runs 2 inside the rectangle and its
    // corners have a radius of 8. The border is at least 2, even for a tiny prop, and the path's
    // radius stops at 0 rather than going negative.
    const int radius = int(corner);
    const int border = qMax(2, int(0.4 * radius));
    const double half = border / 2.0;
    const double inner = qMax(0.0, radius - half);
    p.setPen(QPen(EDGE, border));
    p.setBrush(color);
    p.drawRoundedRect(rect.adjusted(half, half, -half, -half), inner, inner);
}

void magnifier(QPainter &p, const Units &u)
{
    // The handle comes first so that the lens covers its inner end. The brown line is narrower
    // than the dark one beneath, which leaves a dark outline.
    line(p, u.at(0.45, 0.45), u.at(1.1, 1.1), 0.42 * u.r, EDGE);
    line(p, u.at(0.5, 0.5), u.at(1.05, 1.05), 0.26 * u.r, paint("brown"));
    circle(p, u.c, 0.75 * u.r, UITokens::BG_MAIN);
    arc(p, u.c, 0.75 * u.r, 0, 2 * M_PI, 0.3 * u.r, EDGE);
    // Yellow 0.18 wide over dark 0.3 leaves a dark edge of 0.06 r on each side of the ring.
    arc(p, u.c, 0.75 * u.r, 0, 2 * M_PI, 0.18 * u.r, paint("yellow"));
    // With y pointing down, the angles from pi to 1.5 pi run from the left to the top, so the
    // glint sits at the upper left.
    arc(p, u.c, 0.45 * u.r, M_PI, 1.5 * M_PI, 0.14 * u.r, Qt::white);
}

void globe(QPainter &p, const Units &u)
{
    disc(p, u, u.c, paint("blue"));
    for (QPointF land : {QPointF(-0.35, -0.3), QPointF(-0.15, 0.05), QPointF(0.4, 0.3), QPointF(0.3, -0.4)})
        circle(p, u.at(land.x(), land.y()), 0.3 * u.r, paint("green"));
    // At radius 1.15 the arc runs outside the globe, from the upper right around the right side to
    // just past the bottom.
    arc(p, u.c, 1.15 * u.r, -1.2, 1.9, 0.16 * u.r, paint("yellow"));
}

void calculator(QPainter &p, const Units &u)
{
    box(p, u.rect(-0.75, -1.0, 1.5, 2.0), 0.25 * u.r, paint("orange"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD6, 0xFF, 0xE4));
    p.drawRect(u.rect(-0.5, -0.75, 1.0, 0.45));
    // Columns fall at x = -0.38, 0 and 0.38, and rows at y = -0.02, 0.36 and 0.74, below the
    // display, which ends at -0.3.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            circle(p, u.at((column - 1) * 0.38, row * 0.38 - 0.02), 0.14 * u.r, Qt::white);
}

void palette(QPainter &p, const Units &u)
{
    disc(p, u, u.c, QColor(0xE9, 0xBE, 0x83));
    const QColor paints[] = {paint("red"), paint("blue"), paint("green"), paint("yellow"), paint("purple")};
    for (int i = 0; i < 5; ++i) {
        // The paints sit one radian apart, from -2.6 to 1.4, which leaves a gap of about 2.3
        // radians at the lower left.
        const double a = i - 2.6;
        circle(p, u.at(0.6 * std::cos(a), 0.6 * std::sin(a)), 0.2 * u.r, paints[i]);
    }
    circle(p, u.at(0.15, 0.4), 0.2 * u.r, EDGE);
}

void cards(QPainter &p, const Units &u)
{
    box(p, u.rect(-1.0, -0.7, 1.1, 1.5), 0.18 * u.r, paint("blue"));
    // The white card overlaps the blue one by 0.2 and is drawn later, so it lies in front. Its
    // middle is (-0.1 + 0.55, -0.9 + 0.75) = (0.45, -0.15), where the star goes.
    box(p, u.rect(-0.1, -0.9, 1.1, 1.5), 0.18 * u.r, Qt::white);
    UIDraw::star(p, u.at(0.45, -0.15), 0.4 * u.r, true);
}

void frames(QPainter &p, const Units &u)
{
    const QColor dots[] = {paint("red"), paint("blue")};
    for (int i = 0; i < 2; ++i) {
        // The frames start at x = -1.1 and 0.05; each is 1.0 wide, so 0.15 stays free between
        // them.
        const double x = -1.1 + i * 1.15;
        const double y = -0.65;
        box(p, u.rect(x, y, 1.0, 1.3), 0.12 * u.r, Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xBF, 0xEF, 0xD0));
        p.drawRect(u.rect(x + 0.13, y + 0.13, 0.74, 1.04));
        circle(p, u.at(x + 0.5, y + 0.65), 0.25 * u.r, dots[i]);
    }
}

void letters(QPainter &p, const Units &u)
{
    const QFont font = GameFonts::regular(qMax(int(0.8 * u.r), 8));
    // Measured for the device being painted on, so that the widths used for centring match the
    // text as drawn there.
    const QFontMetricsF metrics(font, p.device());
    const struct {
        QPointF at;
        QColor color;
        QString letter;
    } tiles[] = {{{-0.95, -0.2}, QColor(0xF2, 0xA1, 0x00), QStringLiteral("A")},
                 {{0.0, -0.55}, paint("green"), QStringLiteral("B")}};
    for (const auto &tile : tiles) {
        const QRectF face = u.rect(tile.at.x(), tile.at.y(), 1.0, 1.0);
        box(p, face, 0.2 * u.r, tile.color);
        p.setFont(font);
        p.setPen(Qt::white);
        const double width = metrics.horizontalAdvance(tile.letter);
        // This drawText overload takes the left end of the baseline, so the letter is centred by
        // its width and its baseline set 0.8 r below the tile's top.
        p.drawText(QPointF(face.center().x() - width / 2.0, face.top() + 0.8 * u.r), tile.letter);
    }
}

void flask(QPainter &p, const Units &u)
{
    QPolygonF body;
    for (QPointF q : {QPointF(-0.25, -1), QPointF(0.25, -1), QPointF(0.25, -0.3), QPointF(0.85, 0.9),
                      QPointF(-0.85, 0.9), QPointF(-0.25, -0.3)})
        body << u.at(q.x(), q.y());
    QPolygonF liquid;
    // The liquid's top corners touch the glass: at y = 0.2 the slanted wall is 0.25 + 0.6 * 0.5 /
    // 1.2 = 0.5 from the middle.
    for (QPointF q : {QPointF(-0.5, 0.2), QPointF(0.5, 0.2), QPointF(0.78, 0.8), QPointF(-0.78, 0.8)})
        liquid << u.at(q.x(), q.y());
    QColor glass(Qt::white);
    glass.setAlphaF(0.9f);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawPolygon(body);
    p.setBrush(QColor(0x19, 0xC7, 0xE6));
    p.drawPolygon(liquid);
    // The outline is drawn again over the liquid, so that no fill covers its inner half.
    p.setPen(QPen(EDGE, 0.12 * u.r, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(body);
    circle(p, u.at(0.15, 0.5), 0.12 * u.r, Qt::white);
}

using Drawing = void (*)(QPainter &, const Units &);

// The one list of props, in the order the contact sheet and tests walk them.
const QList<std::pair<QString, Drawing>> &drawings()
{
    // Built on the first call, so it is ready when IDS is filled during static initialisation.
    static const QList<std::pair<QString, Drawing>> list = {
        {QStringLiteral("magnifier"), magnifier},   {QStringLiteral("globe"), globe},
        {QStringLiteral("calculator"), calculator}, {QStringLiteral("palette"), palette},
        {QStringLiteral("cards"), cards},           {QStringLiteral("frames"), frames},
        {QStringLiteral("letters"), letters},       {QStringLiteral("flask"), flask}};
    return list;
}

} // namespace

const QStringList SectionProp::IDS = [] {
    QStringList ids;
    for (const auto &entry : drawings())
        ids.append(entry.first);
    return ids;
}();

void SectionProp::paint(QPainter &p, const QString &id, QPointF centre, double r)
{
    for (const auto &[name, drawing] : drawings()) {
        if (name != id)
            continue;
        // The drawings change the pen, brush and font without putting them back, so the caller's
        // painter state is saved around them.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        drawing(p, Units{centre, r});
        p.restore();
        return;
    }
}
