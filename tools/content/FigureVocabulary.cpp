/*
 * Holds the colours and shapes of drawn questions with their Arabic, Turkish and English wording,
 * and builds the JSON that figures are stored as. Two static tables carry the vocabulary; the key
 * lists, lookups and phrases read from them, so a new row reaches those without further code,
 * while look_alike() and near_colors() keep their own pairs and need a separate look. Callers pick
 * keys, turn them into items with item(), gather these with figure() and may wrap the result with
 * option(). The builders write keys as given without looking them up, so a key has to be right
 * before it gets there.
 */
#include "FigureVocabulary.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

// The table is built on the first call and lives until exit, so references to its rows stay valid.
// Rows are filled by position: the two strings that close each row are the Arabic masculine and
// feminine, both already carrying the article, as colored_shape() needs them.
const QList<FigureColor> &FigureVocabulary::colors()
{
    // The typed answers add the spellings of a keyboard without Turkish letters and the other
    // words children use; case, dotless i and Arabic letter forms are forgiven by the checker.
    // Arabic also takes the colour with the article and in the feminine that a feminine shape
    // noun calls for, and the regional words for orange and purple.
    static const QList<FigureColor> table{
        {u"red"_s,
         {u"أحمر"_s, u"Kırmızı"_s, u"Red"_s},
         {u"أحمر"_s, u"kırmızı"_s, u"red"_s},
         QJsonObject{{u"ar"_s, QJsonArray{u"أحمر"_s, u"الأحمر"_s, u"حمراء"_s, u"الحمراء"_s}},
                     {u"tr"_s, QJsonArray{u"kırmızı"_s}},
                     {u"en"_s, QJsonArray{u"red"_s}}},
         u"الأحمر"_s,
         u"الحمراء"_s},
        {u"blue"_s,
         {u"أزرق"_s, u"Mavi"_s, u"Blue"_s},
         {u"أزرق"_s, u"mavi"_s, u"blue"_s},
         QJsonObject{{u"ar"_s, QJsonArray{u"أزرق"_s, u"الأزرق"_s, u"زرقاء"_s, u"الزرقاء"_s}},
                     {u"tr"_s, QJsonArray{u"mavi"_s}},
                     {u"en"_s, QJsonArray{u"blue"_s}}},
         u"الأزرق"_s,
         u"الزرقاء"_s},
        {u"green"_s,
         {u"أخضر"_s, u"Yeşil"_s, u"Green"_s},
         {u"أخضر"_s, u"yeşil"_s, u"green"_s},
         QJsonObject{{u"ar"_s, QJsonArray{u"أخضر"_s, u"الأخضر"_s, u"خضراء"_s, u"الخضراء"_s}},
                     {u"tr"_s, QJsonArray{u"yeşil"_s, u"yesil"_s}},
                     {u"en"_s, QJsonArray{u"green"_s}}},
         u"الأخضر"_s,
         u"الخضراء"_s},
        {u"yellow"_s,
         {u"أصفر"_s, u"Sarı"_s, u"Yellow"_s},
         {u"أصفر"_s, u"sarı"_s, u"yellow"_s},
         QJsonObject{{u"ar"_s, QJsonArray{u"أصفر"_s, u"الأصفر"_s, u"صفراء"_s, u"الصفراء"_s}},
                     {u"tr"_s, QJsonArray{u"sarı"_s}},
                     {u"en"_s, QJsonArray{u"yellow"_s}}},
         u"الأصفر"_s,
         u"الصفراء"_s},
        {u"purple"_s,
         {u"بنفسجي"_s, u"Mor"_s, u"Purple"_s},
         {u"بنفسجي"_s, u"mor"_s, u"purple"_s},
         QJsonObject{
             {u"ar"_s, QJsonArray{u"بنفسجي"_s, u"البنفسجي"_s, u"بنفسجية"_s, u"البنفسجية"_s, u"أرجواني"_s,
                                  u"الأرجواني"_s, u"أرجوانية"_s, u"الأرجوانية"_s, u"موف"_s}},
             {u"tr"_s, QJsonArray{u"mor"_s}},
             {u"en"_s, QJsonArray{u"purple"_s, u"violet"_s}}},
         u"البنفسجي"_s,
         u"البنفسجية"_s},
        {u"orange"_s,
         {u"برتقالي"_s, u"Turuncu"_s, u"Orange"_s},
         {u"برتقالي"_s, u"turuncu"_s, u"orange"_s},
         QJsonObject{{u"ar"_s, QJsonArray{u"برتقالي"_s, u"البرتقالي"_s, u"برتقالية"_s, u"البرتقالية"_s,
                                          u"برتقاني"_s, u"البرتقاني"_s, u"برتقانية"_s, u"البرتقانية"_s}},
                     {u"tr"_s, QJsonArray{u"turuncu"_s, u"portakal rengi"_s}},
                     {u"en"_s, QJsonArray{u"orange"_s}}},
         u"البرتقالي"_s,
         u"البرتقالية"_s},
        {u"black"_s,
         {u"أسود"_s, u"Siyah"_s, u"Black"_s},
         {u"أسود"_s, u"siyah"_s, u"black"_s},
         QJsonObject{{u"ar"_s, QJsonArray{u"أسود"_s, u"الأسود"_s, u"سوداء"_s, u"السوداء"_s}},
                     {u"tr"_s, QJsonArray{u"siyah"_s, u"kara"_s}},
                     {u"en"_s, QJsonArray{u"black"_s}}},
         u"الأسود"_s,
         u"السوداء"_s},
        {u"brown"_s,
         {u"بني"_s, u"Kahverengi"_s, u"Brown"_s},
         {u"بني"_s, u"kahverengi"_s, u"brown"_s},
         QJsonObject{{u"ar"_s, QJsonArray{u"بني"_s, u"البني"_s, u"بنية"_s, u"البنية"_s}},
                     {u"tr"_s, QJsonArray{u"kahverengi"_s, u"kahve rengi"_s}},
                     {u"en"_s, QJsonArray{u"brown"_s}}},
         u"البني"_s,
         u"البنية"_s},
    };
    return table;
}

// Rows are filled by position, and the two flags at the end are easy to swap: first whether the
// Arabic noun is feminine, then whether a turn shows. The second is false for circle, square,
// hexagon and plus, which look the same after a half turn. The Turkish entry in the plural term
// stays singular because Turkish does not mark the plural after a number. The Turkish genitive is
// spelled out since its ending follows the vowels and the stem can change, as in kalp and kalbin.
const QList<FigureShape> &FigureVocabulary::shapes()
{
    static const QList<FigureShape> table{
        {u"circle"_s,
         {u"دائرة"_s, u"Daire"_s, u"Circle"_s},
         {u"الدائرة"_s, u"daire"_s, u"circle"_s},
         {u"الدوائر"_s, u"daire"_s, u"circles"_s},
         u"dairenin"_s,
         true,
         false},
        {u"square"_s,
         {u"مربع"_s, u"Kare"_s, u"Square"_s},
         {u"المربع"_s, u"kare"_s, u"square"_s},
         {u"المربعات"_s, u"kare"_s, u"squares"_s},
         u"karenin"_s,
         false,
         false},
        {u"triangle"_s,
         {u"مثلث"_s, u"Üçgen"_s, u"Triangle"_s},
         {u"المثلث"_s, u"üçgen"_s, u"triangle"_s},
         {u"المثلثات"_s, u"üçgen"_s, u"triangles"_s},
         u"üçgenin"_s,
         false,
         true},
        {u"star"_s,
         {u"نجمة"_s, u"Yıldız"_s, u"Star"_s},
         {u"النجمة"_s, u"yıldız"_s, u"star"_s},
         {u"النجوم"_s, u"yıldız"_s, u"stars"_s},
         u"yıldızın"_s,
         true,
         true},
        {u"heart"_s,
         {u"قلب"_s, u"Kalp"_s, u"Heart"_s},
         {u"القلب"_s, u"kalp"_s, u"heart"_s},
         {u"القلوب"_s, u"kalp"_s, u"hearts"_s},
         u"kalbin"_s,
         false,
         true},
        {u"hexagon"_s,
         {u"شكل سداسي"_s, u"Altıgen"_s, u"Hexagon"_s},
         {u"الشكل السداسي"_s, u"altıgen"_s, u"hexagon"_s},
         {u"الأشكال السداسية"_s, u"altıgen"_s, u"hexagons"_s},
         u"altıgenin"_s,
         false,
         false},
        {u"arrow"_s,
         {u"سهم"_s, u"Ok"_s, u"Arrow"_s},
         {u"السهم"_s, u"ok"_s, u"arrow"_s},
         {u"الأسهم"_s, u"ok"_s, u"arrows"_s},
         u"okun"_s,
         false,
         true},
        {u"plus"_s,
         {u"علامة زائد"_s, u"Artı işareti"_s, u"Plus sign"_s},
         {u"علامة الزائد"_s, u"artı işareti"_s, u"plus sign"_s},
         {u"علامات الزائد"_s, u"artı işareti"_s, u"plus signs"_s},
         u"artı işaretinin"_s,
         true,
         false},
    };
    return table;
}

// Keys come in table order. Generators pick from this list with a seeded generator, so moving or
// adding a row can change what an existing seed produces.
QStringList FigureVocabulary::color_keys()
{
    QStringList keys;
    for (const FigureColor &c : colors())
        keys.append(c.key);
    return keys;
}

QStringList FigureVocabulary::shape_keys()
{
    QStringList keys;
    for (const FigureShape &s : shapes())
        keys.append(s.key);
    return keys;
}

// True just for circle against hexagon, in either order. A shape compared with itself gives false,
// so a caller looking for a clearly different shape must rule out equality too, as change_for()
// does.
bool FigureVocabulary::look_alike(const QString &a, const QString &b)
{
    const QStringList round{u"circle"_s, u"hexagon"_s};
    return a != b && round.contains(a) && round.contains(b);
}

const FigureColor &FigureVocabulary::color(const QString &key)
{
    for (const FigureColor &c : colors())
        if (c.key == key)
            return c;
    // An unknown key stops a debug build; where asserts are compiled out the caller gets the first
    // row, red, and carries on.
    Q_ASSERT_X(false, "FigureVocabulary::color", "unknown colour");
    return colors().first();
}

const FigureShape &FigureVocabulary::shape(const QString &key)
{
    for (const FigureShape &s : shapes())
        if (s.key == key)
            return s;
    // As with colours, a build without asserts falls back to the first row, here the circle.
    Q_ASSERT_X(false, "FigureVocabulary::shape", "unknown shape");
    return shapes().first();
}

// Arabic puts the colour after the noun and makes it agree in gender and article, while Turkish
// and English put it first. For star and red this gives النجمة الحمراء, "kırmızı yıldız" and "the
// red star"; square would take الأحمر instead.
Term FigureVocabulary::colored_shape(const FigureShape &shape, const FigureColor &color)
{
    return {shape.the.ar + u' ' + (shape.ar_feminine ? color.ar_fem : color.ar_masc),
            color.word.tr + u' ' + shape.the.tr, u"the "_s + color.word.en + u' ' + shape.the.en};
}

QJsonObject FigureVocabulary::item(double x, double y, const QString &shape, const QString &color, double r,
                                   double rot)
{
    QJsonObject it{{u"x"_s, x}, {u"y"_s, y}, {u"s"_s, shape}, {u"c"_s, color}, {u"r"_s, r}};
    // The key is left out for an upright item, so whoever reads the JSON must take a missing "rot"
    // as zero.
    if (rot != 0)
        it.insert(u"rot"_s, rot);
    return it;
}

QJsonObject FigureVocabulary::figure(int w, int h, const QList<QJsonObject> &items)
{
    // List order is kept because it carries meaning: the changes and answers of a difference
    // question refer to items by their index here.
    QJsonArray list;
    for (const QJsonObject &it : items)
        list.append(it);
    return QJsonObject{{u"w"_s, w}, {u"h"_s, h}, {u"items"_s, list}};
}

QJsonObject FigureVocabulary::single_option(const QString &shape, const QString &color, double rot, double r)
{
    // A grid of one cell with the item in it. Mind the argument order: this method takes rot
    // before r, item() takes r before rot, and as both are doubles the compiler will not notice a
    // swap.
    return option(figure(1, 1, {item(0, 0, shape, color, r, rot)}));
}

QJsonObject FigureVocabulary::option(const QJsonObject &figure)
{
    return QJsonObject{{u"figure"_s, figure}};
}

QStringList FigureVocabulary::near_colors(const QString &key)
{
    // Each pair is written once and works both ways, so adding the reverse would return a
    // neighbour twice.
    static const QList<QPair<QString, QString>> pairs{
        {u"blue"_s, u"teal"_s},     {u"blue"_s, u"purple"_s},  {u"green"_s, u"teal"_s},
        {u"yellow"_s, u"orange"_s}, {u"orange"_s, u"brown"_s}, {u"red"_s, u"orange"_s},
        {u"purple"_s, u"pink"_s},
    };
    QStringList near;
    // For orange the pairs give yellow, brown and red, in that order; a key in no pair, such as
    // black, gives an empty list, which callers must be ready for.
    for (const auto &[a, b] : pairs)
        if (a == key || b == key)
            near << (a == key ? b : a);
    return near;
}
