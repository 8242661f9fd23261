/*
 * Turns a figure's grid data into pixels and answers which item lies under a point. grid_scale
 * fits the grid into the view, grid_origin centres it and item_center places an item from both;
 * paint and item_at go through item_center, so what is seen and what is tapped stay in step. paint
 * lays down the card, the items, the markers and last the crosses, each over the one before.
 * Nothing is kept between calls but the palette switch, which color_of and paint_item read at
 * every drawing, so a view must be repainted after it changes.
 */
#include "ui/components/FigurePainter.h"

#include "core/FigureColours.h"

#include "ui/GameFonts.h"
#include "ui/UIDraw.h"
#include "ui/UITokens.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QtMath>
#include <cmath>
#include <optional>

namespace {

constexpr double PADDING = 24.0; // the grid keeps 12 px free on its tighter side
constexpr double REACH = 1.35;   // taps count a little outside an item's radius
// The middle of a marker's line lies at 1.45 radii, just beyond the 1.35 radii within which a tap
// counts.
constexpr double MARKER_REACH = 1.45;
constexpr double LINE = 5.0;
constexpr double CROSS_ARM = 12.0;
constexpr double CARD_RADIUS = 22.0;
constexpr double CARD_EDGE = 5.0;
constexpr int ROUND_SEGMENTS = 32;

// Corners lie evenly on a circle from the start angle, in radians. The y axis points down, so
// growing angles run clockwise on screen: four corners from 0 come out right, bottom, left, top.
QPolygonF regular(int corners, QPointF centre, double radius, double start)
{
    QPolygonF points;
    for (int k = 0; k < corners; ++k) {
        const double a = start + 2.0 * M_PI * k / corners;
        points << centre + QPointF(std::cos(a), std::sin(a)) * radius;
    }
    return points;
}

// Points given about the origin, turned by the rotation and moved to the centre.
QPolygonF placed(const QPolygonF &local, QPointF centre, double rotation)
{
    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    QPolygonF points;
    for (QPointF q : local)
        points << centre + QPointF(q.x() * c - q.y() * s, q.x() * s + q.y() * c);
    return points;
}

QColor shade_of(const QColor &color)
{
    QColor shade = QColor::fromRgbF(color.redF() * 0.75f, color.greenF() * 0.75f, color.blueF() * 0.75f);
    // The colour built from three channels is opaque, so the alpha is put back; otherwise a
    // translucent item would get a solid shade.
    shade.setAlpha(color.alpha());
    return shade;
}

// With the friendly palette every named colour also wears a texture of its own, so that two items
// that differ only in colour (a difference to spot, a colour to tell) differ in texture as well.
Qt::BrushStyle pattern_of(const QString &name)
{
    // Colours outside this table, such as those written as hex digits, get NoBrush, and the
    // texture pass then paints nothing over them.
    static const QHash<QString, Qt::BrushStyle> patterns{
        {QStringLiteral("red"), Qt::BDiagPattern},    {QStringLiteral("blue"), Qt::HorPattern},
        {QStringLiteral("green"), Qt::Dense6Pattern}, {QStringLiteral("purple"), Qt::VerPattern},
        {QStringLiteral("orange"), Qt::FDiagPattern}, {QStringLiteral("pink"), Qt::DiagCrossPattern},
        {QStringLiteral("teal"), Qt::CrossPattern},   {QStringLiteral("brown"), Qt::Dense5Pattern},
        {QStringLiteral("gray"), Qt::Dense7Pattern},
    };
    return patterns.value(name, Qt::NoBrush);
}

// The texture in white on dark colours and in ink on light ones, faint enough to keep the colour.
QBrush pattern_brush(const QString &name, const QColor &color)
{
    QColor ink = color.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(UITokens::INK);
    ink.setAlphaF(0.55f);
    return QBrush(ink, pattern_of(name));
}

// Leaves the pen off, which paint_item relies on when it draws the texture over the same points:
// with a pen the texture pass would also add an outline.
void fill_polygon(QPainter &p, const QPolygonF &points, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(points, Qt::WindingFill);
}

// A circle as a closed line of straight segments, the way rings and markers are drawn. Drawn as a
// polygon's outline so that the last corner is joined like the others: an open polyline that merely
// returns to its start leaves a pale seam where its two flat ends meet.
void round_line(QPainter &p, QPointF centre, double radius, double width, const QColor &color)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(regular(ROUND_SEGMENTS, centre, radius, 0.0));
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", the hash optional; alpha comes last as on the web.
std::optional<QColor> html_color(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^#?([0-9A-Fa-f]{3,4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = match.captured(1);
    // The short forms double each digit, as in "F80" to "FF8800", so that only six or eight digits
    // are left to read below.
    if (digits.size() <= 4) {
        QString wide;
        for (QChar d : digits)
            wide += QString(2, d);
        digits = wide;
    }
    // Channel i is the pair of digits at 2 * i. With eight digits the fourth pair is the alpha, so
    // "FF880080" gives an alpha of 128; with six the colour is opaque.
    auto channel = [&](int i) { return digits.mid(2 * i, 2).toInt(nullptr, 16); };
    return QColor(channel(0), channel(1), channel(2), digits.size() == 8 ? channel(3) : 255);
}

} // namespace

namespace {

QHash<QString, QColor> colours_of(const QHash<QString, QString> &table)
{
    QHash<QString, QColor> colours;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        colours.insert(it.key(), QColor(it.value()));
    return colours;
}

} // namespace

// Both tables are filled during static initialisation, whose order across source files is not
// fixed, so no static initialiser elsewhere may read them.
const QHash<QString, QColor> FigurePainter::COLORS = colours_of(FigureColours::standard());
const QHash<QString, QColor> FigurePainter::COLOUR_SAFE = colours_of(FigureColours::colour_safe());

const QColor FigurePainter::UNKNOWN_COLOR(0xBE, 0xBE, 0xBE);

// The active palette is asked first and the hex notation second, so a palette name wins. A name
// that is neither gives UNKNOWN_COLOR rather than an invalid colour.
QColor FigurePainter::color_of(const QString &name)
{
    const QHash<QString, QColor> &palette = _colour_safe ? COLOUR_SAFE : COLORS;
    const auto named = palette.constFind(name);
    if (named != palette.constEnd())
        return *named;
    return html_color(name).value_or(UNKNOWN_COLOR);
}

// Each outline has its own factor on the radius, so corners may reach past it, up to 1.2 radii for
// the square. With y pointing down, -90 degrees is up. The square starts at 45 degrees so that its
// sides are level when unrotated, while the diamond has the same four corners with one on top.
QPolygonF FigurePainter::shape_points(const QString &shape, QPointF centre, double radius, double rotation)
{
    const double R = radius;
    const double up = qDegreesToRadians(-90.0);
    if (shape == u"square")
        return regular(4, centre, 1.2 * R, rotation + qDegreesToRadians(45.0));
    if (shape == u"diamond")
        return regular(4, centre, 1.1 * R, rotation + up);
    if (shape == u"triangle")
        return regular(3, centre, 1.15 * R, rotation + up);
    if (shape == u"pentagon")
        return regular(5, centre, 1.05 * R, rotation + up);
    if (shape == u"hexagon")
        return regular(6, centre, 1.05 * R, rotation);
    if (shape == u"star")
        return placed(UIDraw::star_points(QPointF(0, 0), 1.15 * R), centre, rotation);
    // The curve runs from -16 to 16 across, so R / 16 makes it R wide on either side. The leading
    // minus turns it upright for a y axis that points down: k = 0 gives the notch at y = -5, and k
    // = 16 the lower tip at y = 17, a little more than R below the centre.
    if (shape == u"heart") {
        QPolygonF local;
        for (int k = 0; k < 32; ++k) {
            const double t = 2.0 * M_PI * k / 32;
            const double x = 16.0 * std::pow(std::sin(t), 3);
            const double y =
                -(13.0 * std::cos(t) - 5.0 * std::cos(2 * t) - 2.0 * std::cos(3 * t) - std::cos(4 * t));
            local << QPointF(x, y) * (R / 16.0);
        }
        return placed(local, centre, rotation);
    }
    // Twelve corners clockwise from the top left: arms of length R and 0.7 R thick, since a is
    // half the thickness.
    if (shape == u"plus") {
        const double a = 0.35 * R;
        const double b = R;
        return placed(QPolygonF({{-a, -b},
                                 {a, -b},
                                 {a, -a},
                                 {b, -a},
                                 {b, a},
                                 {a, a},
                                 {a, b},
                                 {-a, b},
                                 {-a, a},
                                 {-b, a},
                                 {-b, -a},
                                 {-a, -a}}),
                      centre, rotation);
    }
    if (shape == u"arrow")
        return placed(QPolygonF({{-R, -0.3 * R},
                                 {0.2 * R, -0.3 * R},
                                 {0.2 * R, -0.75 * R},
                                 {R, 0},
                                 {0.2 * R, 0.75 * R},
                                 {0.2 * R, 0.3 * R},
                                 {-R, 0.3 * R}}),
                      centre, rotation);
    // Any other name ends here, and the rotation is not applied to it.
    return regular(24, centre, R, 0.0);
}

bool FigurePainter::has_grid(const Figure &figure)
{
    // A grid without cells is a content error; such a figure shows its card and nothing else.
    return figure.w > 0 && figure.h > 0 && std::isfinite(figure.w) && std::isfinite(figure.h);
}

double FigurePainter::grid_scale(QSizeF view, const Figure &figure)
{
    if (!has_grid(figure))
        return 0.0;
    // The tighter side decides, so cells stay square. A grid of 4 by 4 in a view of 424 by 224
    // allows 100 across and 50 down, so a cell is 50 px. A view smaller than the padding would
    // give a negative scale; it becomes 0, and paint_item then skips the items.
    return qMax(0.0, qMin((view.width() - PADDING) / figure.w, (view.height() - PADDING) / figure.h));
}

// What the grid leaves free is split evenly on both axes. In the 424 by 224 example the grid is
// 200 px square and starts at (112, 12).
QPointF FigurePainter::grid_origin(QSizeF view, const Figure &figure)
{
    const double scale = grid_scale(view, figure);
    return QPointF((view.width() - figure.w * scale) / 2.0, (view.height() - figure.h * scale) / 2.0);
}

// Item positions count cells from the top left, and the half steps to the middle of the cell: with
// cells of 50 px and the origin at (112, 12), an item at (0, 0) is centred on (137, 37).
QPointF FigurePainter::item_center(QSizeF view, const Figure &figure, const FigureItem &item)
{
    return grid_origin(view, figure) + QPointF(item.x + 0.5, item.y + 0.5) * grid_scale(view, figure);
}

// The result is an index into figure.items, the same number that keys the markers. Items with hide
// set are tested too, and paint can put a marker on them.
int FigurePainter::item_at(QSizeF view, const Figure &figure, QPointF point)
{
    // Without a grid the scale is 0 and the items fall on one point; a tap exactly there would
    // have distance 0 within a reach of 0 and count as a hit.
    if (!has_grid(figure))
        return -1;
    const double scale = grid_scale(view, figure);
    int best = -1;
    double best_distance = 0.0;
    for (int i = 0; i < figure.items.size(); ++i) {
        const FigureItem &item = figure.items[i];
        const QPointF d = point - item_center(view, figure, item);
        const double distance = std::hypot(d.x(), d.y());
        // Strictly nearer only, so that an earlier item keeps a tie.
        if (distance <= item.r * scale * REACH && (best < 0 || distance < best_distance)) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

void FigurePainter::paint(QPainter &p, QSizeF view, const Figure &figure, bool draw_card,
                          const QMap<int, QColor> &markers, const QList<QPointF> &crosses)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (draw_card) {
        const QRectF card(QPointF(0, 0), view);
        p.setPen(Qt::NoPen);
        p.setBrush(UITokens::SURFACE_EDGE);
        p.drawRoundedRect(card, CARD_RADIUS, CARD_RADIUS);
        p.setBrush(UITokens::SURFACE);
        // The surface ends 5 px above the edge-coloured card beneath it, which leaves a rim
        // showing along the bottom.
        p.drawRoundedRect(card.adjusted(0, 0, 0, -CARD_EDGE), CARD_RADIUS, CARD_RADIUS);
    }
    if (has_grid(figure)) {
        const double scale = grid_scale(view, figure);
        // Radii are given in cells, so a radius of 0.4 with cells of 50 px is drawn at 20 px.
        for (const FigureItem &item : figure.items)
            if (!item.hide)
                paint_item(p, item, item_center(view, figure, item), item.r * scale);
        // Markers have a pass of their own after the items, so that no neighbouring item covers a
        // ring.
        for (auto marker = markers.constBegin(); marker != markers.constEnd(); ++marker) {
            // Markers are set apart from the figure and may name an item it does not have; such a
            // key must not index past the list.
            if (marker.key() < 0 || marker.key() >= figure.items.size())
                continue;
            const FigureItem &item = figure.items[marker.key()];
            const QPointF centre = item_center(view, figure, item);
            round_line(p, centre, item.r * scale * MARKER_REACH, LINE, marker.value());
            UIDraw::missed_mark(p, centre, item.r * scale * MARKER_REACH, marker.value());
        }
    }
    // Crosses are points in the view, not in the grid, so they keep their size at every scale and
    // appear even when the figure has no grid.
    p.setPen(QPen(UITokens::DANGER, LINE, Qt::SolidLine, Qt::RoundCap));
    for (QPointF c : crosses) {
        p.drawLine(c + QPointF(-CROSS_ARM, -CROSS_ARM), c + QPointF(CROSS_ARM, CROSS_ARM));
        p.drawLine(c + QPointF(-CROSS_ARM, CROSS_ARM), c + QPointF(CROSS_ARM, -CROSS_ARM));
    }
    p.restore();
}

void FigurePainter::paint_item(QPainter &p, const FigureItem &item, QPointF centre, double R)
{
    // Written as a negation so that a radius that is not a number is turned away as well. It also
    // keeps the font size below at 1 or more.
    if (!(R >= 1.0))
        return;
    const QColor color = color_of(item.c);
    const QColor shade = shade_of(color);
    // A darker copy is drawn first, a tenth of the radius lower, and shows as a rim under the
    // item.
    const QPointF depth(0.0, 0.1 * R);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (item.s == u"circle") {
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawEllipse(centre + depth, R, R);
        p.setBrush(color);
        p.drawEllipse(centre, R, R);
        // The texture goes over the plain fill, since its brush paints only the lines or dots and
        // lets the colour through between them.
        if (_colour_safe) {
            p.setBrush(pattern_brush(item.c, color));
            p.drawEllipse(centre, R, R);
        }
        QColor glint(Qt::white);
        glint.setAlphaF(0.45f);
        p.setBrush(glint);
        p.drawEllipse(centre + QPointF(-0.3 * R, -0.35 * R), 0.18 * R, 0.18 * R);
    } else if (item.s == u"ring") {
        // The line is centred on 0.75 R and 0.4 R wide, so the ring covers 0.55 R to 0.95 R and
        // stays within the item's radius. It gets neither shade nor texture.
        round_line(p, centre, 0.75 * R, 0.4 * R, color);
    } else if (item.s == u"text") {
        const int size = int(std::floor(1.7 * R));
        QFont font = GameFonts::regular(size);
        // Measured for the device being painted on, so that the width fits what is drawn on a
        // widget and on an image alike.
        QFontMetricsF metrics(font, p.device());
        const double width = metrics.horizontalAdvance(item.t);
        const double box_left = centre.x() - 2.0 * R;
        p.setFont(font);
        p.setPen(color);
        // The text is centred in a box 4 R wide. With R = 20 the size is 34 and the box 80 px, so
        // a text 30 px wide starts 25 px into it, 15 px left of the centre. The point given is the
        // baseline, here 11.9 px below the centre, which sets the letters about the middle.
        p.drawText(QPointF(box_left + (4.0 * R - width) / 2.0, centre.y() + 0.35 * size), item.t);
    } else {
        const QPolygonF points = shape_points(item.s, centre, R, qDegreesToRadians(item.rot));
        // The points are already turned when they are shifted, so the shade falls straight down
        // whatever the item's rotation.
        fill_polygon(p, points.translated(depth), shade);
        fill_polygon(p, points, color);
        if (_colour_safe) {
            p.setBrush(pattern_brush(item.c, color));
            p.drawPolygon(points, Qt::WindingFill);
        }
    }
    p.restore();
}
