/*
 * Builds the description from the inside out. item() puts the translated colour into the shape's
 * phrase, an arrow's phrase into its direction, and the result into the phrase for its place;
 * figure() joins these for the items that are not hidden. The names passed along the way are fixed
 * English words that end up in translation keys, so wording and word order stay with the
 * translation tables.
 */
#include "ui/FigureDescription.h"

#include "core/Locale.h"
#include "services/Translations.h"
#include "ui/components/FigurePainter.h"

#include <QStringList>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Shapes with a phrase of their own; an item of any other shape is described through the key
// ending in OTHER.
const QStringList SHAPES{u"circle"_s,   u"ring"_s,    u"text"_s, u"square"_s, u"diamond"_s, u"triangle"_s,
                         u"pentagon"_s, u"hexagon"_s, u"star"_s, u"heart"_s,  u"plus"_s,    u"arrow"_s};

QString key_part(const QString &name)
{
    return name.toUpper();
}

// Where an arrow points, in eighths of a turn clockwise from pointing right.
QString arrow_direction(double rotation)
{
    static const QStringList directions{
        u"FIG_ARROW_RIGHT"_s, u"FIG_ARROW_DOWN_RIGHT"_s, u"FIG_ARROW_DOWN"_s, u"FIG_ARROW_DOWN_LEFT"_s,
        u"FIG_ARROW_LEFT"_s,  u"FIG_ARROW_UP_LEFT"_s,    u"FIG_ARROW_UP"_s,   u"FIG_ARROW_UP_RIGHT"_s};
    const long eighth = std::lround(rotation / 45.0);
    // The remainder of a negative number is negative, so 8 is added before the second one: -90
    // degrees gives -2, then 6, which is up. A turn of 405 degrees gives 9, then 1, down right.
    return directions.at(int(((eighth % 8) + 8) % 8));
}

// Tells which third holds the centre, as 0, 1 or 2. With an extent of 5, a centre of 1.5 gives
// floor(0.9) = 0 and 2.5 gives floor(1.5) = 1. Clamping gives an item beyond the grid the nearest
// outer third, and an extent that is not positive counts as the middle.
int third(double centre, double extent)
{
    if (!(extent > 0))
        return 1;
    return std::clamp(int(std::floor(3 * centre / extent)), 0, 2);
}

// Which form of the colour word a shape takes is grammar: English puts the article with the
// colour ("an orange"), Arabic makes the colour agree with a feminine noun.
QString colour_form(const QString &shape, const QString &language)
{
    static const QStringList feminine_in_arabic{u"circle"_s, u"ring"_s, u"star"_s, u"plus"_s};
    if (language == u"en"_s)
        return u"_A"_s;
    if (language == u"ar"_s && feminine_in_arabic.contains(shape))
        return u"_F"_s;
    return QString();
}

} // namespace

QString FigureDescription::colour_name(const QString &colour)
{
    if (FigurePainter::COLORS.contains(colour))
        return colour;
    const QColor shown = FigurePainter::color_of(colour);
    QString nearest;
    double best = std::numeric_limits<double>::max();
    for (auto it = FigurePainter::COLORS.cbegin(); it != FigurePainter::COLORS.cend(); ++it) {
        // The squared distance in RGB is enough, since taking the root would not change which
        // colour is nearest.
        const double d = std::pow(it->redF() - shown.redF(), 2) + std::pow(it->greenF() - shown.greenF(), 2) +
                         std::pow(it->blueF() - shown.blueF(), 2);
        // Equal distances pick by name, so that the answer never depends on the table's order.
        if (d < best || (d == best && it.key() < nearest)) {
            best = d;
            nearest = it.key();
        }
    }
    return nearest;
}

QString FigureDescription::place(const Figure &figure, const FigureItem &item)
{
    static const QStringList rows{u"top"_s, u"middle"_s, u"bottom"_s};
    static const QStringList columns{u"left"_s, u"centre"_s, u"right"_s};
    // x and y count cells from their near edge, so a half is added to reach the centre: x = 1 on a
    // grid 3 wide gives 1.5, the middle column.
    return rows.at(third(item.y + 0.5, figure.h)) + u"_"_s + columns.at(third(item.x + 0.5, figure.w));
}

QString FigureDescription::item(const Figure &figure, const FigureItem &item, const QString &language)
{
    // For a colour named "orange" and English, the key is FIG_COLOUR_ORANGE_A.
    const QString colour = u"FIG_COLOUR_"_s + key_part(colour_name(item.c)) + colour_form(item.s, language);
    const QString shape = SHAPES.contains(item.s) ? key_part(item.s) : u"OTHER"_s;
    QString thing =
        Translations::text_in(u"FIG_SHAPE_"_s + shape, language,
                              {{u"colour"_s, Translations::text_in(colour, language)}, {u"t"_s, item.t}});
    if (item.s == u"arrow"_s)
        thing = Translations::text_in(arrow_direction(item.rot), language, {{u"arrow"_s, thing}});
    return Translations::text_in(
        u"FIG_ITEM_AT"_s, language,
        {{u"item"_s, thing},
         {u"place"_s, Translations::text_in(u"FIG_PLACE_"_s + key_part(place(figure, item)), language)}});
}

QString FigureDescription::figure(const Figure &figure, const QString &language)
{
    QStringList items;
    for (const FigureItem &shown : figure.items)
        if (!shown.hide)
            items << item(figure, shown, language);
    if (items.isEmpty())
        return Translations::text_in(u"FIG_DESCRIPTION_EMPTY"_s, language);
    // A single item has a key of its own, because its sentence may need another grammatical
    // number.
    return Translations::text_in(
        items.size() == 1 ? u"FIG_DESCRIPTION_ONE"_s : u"FIG_DESCRIPTION"_s, language,
        {{u"n"_s, Locale::format_number(items.size())},
         {u"items"_s, items.join(Translations::text_in(u"LIST_SEPARATOR"_s, language))}});
}
