/*
 * Builds one sentence per language from three small tables: a noun, a place and a verb phrase.
 * describe() looks up the noun by key, turns the spot's centre into one cell of a three by three
 * grid, and picks the phrase for the kind of change. Word order differs by language: Turkish puts
 * the place before the noun, Arabic and English after it. The tables are constant, so calls do not
 * affect one another.
 */
#include "SpotWords.h"

#include <QHash>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// ar already carries its article, while the English one is added in describe(). ar_feminine picks
// the verb form and has to agree with the noun in ar.
struct Noun {
    QString en;
    QString ar;
    bool ar_feminine;
    QString tr;
};

const QHash<QString, Noun> &nouns()
{
    static const QHash<QString, Noun> table{
        {u"tree"_s, {u"tree"_s, u"الشجرة"_s, true, u"ağaç"_s}},
        {u"flower"_s, {u"flower"_s, u"الزهرة"_s, true, u"çiçek"_s}},
        {u"house"_s, {u"house"_s, u"البيت"_s, false, u"ev"_s}},
        {u"sun"_s, {u"sun"_s, u"الشمس"_s, true, u"güneş"_s}},
        {u"cloud"_s, {u"cloud"_s, u"الغيمة"_s, true, u"bulut"_s}},
        {u"balloon"_s, {u"balloon"_s, u"البالون"_s, false, u"balon"_s}},
        {u"fish"_s, {u"fish"_s, u"السمكة"_s, true, u"balık"_s}},
        {u"boat"_s, {u"boat"_s, u"القارب"_s, false, u"tekne"_s}},
        {u"star"_s, {u"star"_s, u"النجمة"_s, true, u"yıldız"_s}},
        {u"mushroom"_s, {u"mushroom"_s, u"الفطر"_s, false, u"mantar"_s}},
        {u"butterfly"_s, {u"butterfly"_s, u"الفراشة"_s, true, u"kelebek"_s}},
        {u"car"_s, {u"car"_s, u"السيارة"_s, true, u"araba"_s}},
        {u"snowman"_s, {u"snowman"_s, u"رجل الثلج"_s, false, u"kardan adam"_s}},
        {u"rock"_s, {u"rock"_s, u"الصخرة"_s, true, u"kaya"_s}},
        {u"planet"_s, {u"planet"_s, u"الكوكب"_s, false, u"gezegen"_s}},
        {u"kite"_s, {u"kite"_s, u"الطائرة الورقية"_s, true, u"uçurtma"_s}},
        {u"apple"_s, {u"apple"_s, u"التفاحة"_s, true, u"elma"_s}},
    };
    return table;
}

// Plain char16_t pointers let the whole grid be constexpr; describe() turns them into QString,
// reading up to the terminating zero.
struct Place {
    const char16_t *en;
    const char16_t *ar;
    const char16_t *tr; // as the word before the noun: "sol üstteki ağaç"
};

// By the third of the photo the centre falls in, rows from the top, columns from the left.
constexpr std::array<std::array<Place, 3>, 3> PLACES{{
    {{{u"at the top left", u"في أعلى اليسار", u"sol üstteki"},
      {u"at the top", u"في الأعلى", u"üst ortadaki"},
      {u"at the top right", u"في أعلى اليمين", u"sağ üstteki"}}},
    {{{u"on the left", u"على اليسار", u"soldaki"},
      {u"in the middle", u"في الوسط", u"ortadaki"},
      {u"on the right", u"على اليمين", u"sağdaki"}}},
    {{{u"at the bottom left", u"في أسفل اليسار", u"sol alttaki"},
      {u"at the bottom", u"في الأسفل", u"alt ortadaki"},
      {u"at the bottom right", u"في أسفل اليمين", u"sağ alttaki"}}},
}};

// The result is 0, 1 or 2 whatever the input, so it can index PLACES without a range check: values
// below 0 fall in the first third and values above 1 in the last. Exactly 1/3 belongs to the
// middle.
int third(double fraction)
{
    return fraction < 1.0 / 3 ? 0 : fraction < 2.0 / 3 ? 1 : 2;
}

// Only Arabic needs two forms. All four fields have the same type, so a swapped pair in an
// initializer would compile unnoticed.
struct Verb {
    const char16_t *en;
    const char16_t *ar_masculine;
    const char16_t *ar_feminine;
    const char16_t *tr;
};

Verb verb(SpotWords::Change change)
{
    switch (change) {
    case SpotWords::Change::Colour:
        return {u"changed colour", u"تغيّر لونه", u"تغيّر لونها", u"rengini değiştirdi"};
    case SpotWords::Change::Gone:
        return {u"is missing", u"اختفى", u"اختفت", u"kayboldu"};
    case SpotWords::Change::Bigger:
        return {u"is bigger", u"صار أكبر", u"صارت أكبر", u"büyüdü"};
    case SpotWords::Change::Turned:
        return {u"faces the other way", u"استدار إلى الجهة الأخرى", u"استدارت إلى الجهة الأخرى",
                u"öbür yöne döndü"};
    // Detail shares the general phrase after the switch. Having no default label lets the compiler
    // warn when a new Change is not handled.
    case SpotWords::Change::Detail:
        break;
    }
    return {u"looks different", u"يبدو مختلفًا", u"تبدو مختلفة", u"farklı görünüyor"};
}

} // namespace

bool SpotWords::knows(const QString &thing)
{
    return nouns().contains(thing);
}

QJsonObject SpotWords::describe(const QString &thing, Change change, QPointF at)
{
    // An unknown thing gives an empty noun and so a sentence with a gap, not an error; check
    // knows() first.
    const Noun noun = nouns().value(thing);
    // Row first, then column, so y comes before x. A boat at (0.2, 0.8) falls in row 2, column 0:
    // "the boat at the bottom left is missing", and in Turkish "sol alttaki tekne kayboldu".
    const Place &place = PLACES.at(third(at.y())).at(third(at.x()));
    const Verb how = verb(change);
    const QString en =
        u"the "_s + noun.en + u' ' + QString::fromUtf16(place.en) + u' ' + QString::fromUtf16(how.en);
    const QString ar = noun.ar + u' ' + QString::fromUtf16(place.ar) + u' ' +
                       QString::fromUtf16(noun.ar_feminine ? how.ar_feminine : how.ar_masculine);
    const QString tr = QString::fromUtf16(place.tr) + u' ' + noun.tr + u' ' + QString::fromUtf16(how.tr);
    return QJsonObject{{u"ar"_s, ar}, {u"tr"_s, tr}, {u"en"_s, en}};
}
