#include "ColorQuestions.h"

#include "FigureScatter.h"
#include "FigureVocabulary.h"
#include "RecordMaker.h"
#include "StageMix.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

using Look = FigureScatter::Look;

QString capitalized(const QString &s)
{
    return s.left(1).toUpper() + s.mid(1);
}

// The grid grows with the stage so that later figures hold more to look through.
FigureScatter scatter_for(SeededRandom &rng, int stage)
{
    if (stage <= 10)
        return FigureScatter(rng, 3, 2);
    if (stage <= 20)
        return FigureScatter(rng, 4, 3);
    return FigureScatter(rng, 4, 4);
}

int items_for(SeededRandom &rng, int stage)
{
    if (stage <= 10)
        return rng.range(3, 5);
    if (stage <= 20)
        return rng.range(5, 8);
    return rng.range(8, 12);
}

// The right name first, then the first three others, each as its option text.
QList<QJsonValue> name_options(const QString &right, QStringList others, Term (*name)(const QString &))
{
    others.removeAll(right);
    QList<QJsonValue> out{name(right).json()};
    for (int i = 0; i < 3; ++i)
        out << name(others.at(i)).json();
    return out;
}

Term color_name(const QString &key)
{
    return FigureVocabulary::color(key).name;
}

Term shape_name(const QString &key)
{
    return FigureVocabulary::shape(key).name;
}

// Shapes of the figure first, so that the wrong options are ones the player can see.
QStringList present_first(SeededRandom &rng, const QList<Look> &looks, bool shapes, const QStringList &all)
{
    QStringList seen;
    for (const Look &l : looks) {
        const QString k = shapes ? l.shape : l.color;
        if (!seen.contains(k))
            seen.append(k);
    }
    rng.shuffle(seen);
    QStringList rest = rng.sample(all, int(all.size()));
    for (const QString &k : rest)
        if (!seen.contains(k))
            seen.append(k);
    return seen;
}

// A paint-mixing fact: two paints and the colour they make.
struct Paint {
    QString key;
    Term name; // as an option
    Term the;  // inside a sentence
};

const QList<Paint> &paints()
{
    static const QList<Paint> list{
        {u"red"_s, {u"أحمر"_s, u"Kırmızı"_s, u"Red"_s}, {u"الأحمر"_s, u"kırmızı"_s, u"red"_s}},
        {u"yellow"_s, {u"أصفر"_s, u"Sarı"_s, u"Yellow"_s}, {u"الأصفر"_s, u"sarı"_s, u"yellow"_s}},
        {u"blue"_s, {u"أزرق"_s, u"Mavi"_s, u"Blue"_s}, {u"الأزرق"_s, u"mavi"_s, u"blue"_s}},
        {u"white"_s, {u"أبيض"_s, u"Beyaz"_s, u"White"_s}, {u"الأبيض"_s, u"beyaz"_s, u"white"_s}},
        {u"black"_s, {u"أسود"_s, u"Siyah"_s, u"Black"_s}, {u"الأسود"_s, u"siyah"_s, u"black"_s}},
        {u"orange"_s, {u"برتقالي"_s, u"Turuncu"_s, u"Orange"_s}, {u"البرتقالي"_s, u"turuncu"_s, u"orange"_s}},
        {u"green"_s, {u"أخضر"_s, u"Yeşil"_s, u"Green"_s}, {u"الأخضر"_s, u"yeşil"_s, u"green"_s}},
        {u"purple"_s, {u"بنفسجي"_s, u"Mor"_s, u"Purple"_s}, {u"البنفسجي"_s, u"mor"_s, u"purple"_s}},
        {u"pink"_s, {u"وردي"_s, u"Pembe"_s, u"Pink"_s}, {u"الوردي"_s, u"pembe"_s, u"pink"_s}},
        {u"gray"_s, {u"رمادي"_s, u"Gri"_s, u"Grey"_s}, {u"الرمادي"_s, u"gri"_s, u"grey"_s}},
        {u"brown"_s, {u"بني"_s, u"Kahverengi"_s, u"Brown"_s}, {u"البني"_s, u"kahverengi"_s, u"brown"_s}},
    };
    return list;
}

const Paint &paint(const QString &key)
{
    for (const Paint &p : paints())
        if (p.key == key)
            return p;
    return paints().first();
}

struct Mix {
    QString a, b, result;
};

const QList<Mix> &mixes()
{
    static const QList<Mix> list{
        {u"red"_s, u"yellow"_s, u"orange"_s}, {u"blue"_s, u"yellow"_s, u"green"_s},
        {u"red"_s, u"blue"_s, u"purple"_s},   {u"red"_s, u"white"_s, u"pink"_s},
        {u"black"_s, u"white"_s, u"gray"_s},  {u"red"_s, u"green"_s, u"brown"_s},
    };
    return list;
}

Term pair_name(const Mix &m)
{
    const Paint &a = paint(m.a), &b = paint(m.b);
    return {a.the.ar + u" و"_s + b.the.ar, a.name.tr + u" ve "_s + b.the.tr,
            a.name.en + u" and "_s + b.the.en};
}

// The fact a mixing question asks, as the review says it: the two paints and what they make.
Term mixing_rule(const Mix &m)
{
    const Paint &a = paint(m.a), &b = paint(m.b), &result = paint(m.result);
    return {a.name.ar + u" + "_s + b.name.ar + u" = "_s + result.name.ar,
            a.name.tr + u" + "_s + b.name.tr.toLower() + u" = "_s + result.name.tr.toLower(),
            a.name.en + u" + "_s + b.name.en.toLower() + u" = "_s + result.name.en.toLower()};
}

// Colour names as letter tiles spell them: capitals, with the Turkish dotted capital İ; and the
// letters their decoys are drawn from. In Turkish and English those are letters that, with the
// word, spell no other word of the dictionary (the spelling test checks every board); the Arabic
// dictionary takes nearly any letters for a word, so Arabic draws from the whole alphabet.
struct ColorWord {
    QString key;
    Term word;
    Term decoys;
};

const QList<ColorWord> &color_words()
{
    static const QString AR = u"بتثجحدذرزسشصطعغفقكلمنهوي"_s;
    static const QList<ColorWord> list{
        {u"red"_s, {u"أحمر"_s, u"KIRMIZI"_s, u"RED"_s}, {AR, u"JÜ"_s, u"DJ"_s}},
        {u"blue"_s, {u"أزرق"_s, u"MAVİ"_s, u"BLUE"_s}, {AR, u"ÜÖ"_s, u"QV"_s}},
        {u"green"_s, {u"أخضر"_s, u"YEŞİL"_s, u"GREEN"_s}, {AR, u"JÜ"_s, u"FJNQZ"_s}},
        {u"yellow"_s, {u"أصفر"_s, u"SARI"_s, u"YELLOW"_s}, {AR, u"JÜ"_s, u"JKLQWXZ"_s}},
        {u"purple"_s, {u"بنفسجي"_s, u"MOR"_s, u"PURPLE"_s}, {AR, u"JÜ"_s, u"HJKPQVWX"_s}},
        {u"orange"_s, {u"برتقالي"_s, u"TURUNCU"_s, u"ORANGE"_s}, {AR, u"JÜ"_s, u"QXZ"_s}},
        {u"black"_s, {u"أسود"_s, u"SİYAH"_s, u"BLACK"_s}, {AR, u"JÜ"_s, u"BDGJKLQTVWXZ"_s}},
        {u"brown"_s, {u"بني"_s, u"KAHVERENGİ"_s, u"BROWN"_s}, {AR, u"JÜ"_s, u"BJKMPQVWXZ"_s}},
    };
    return list;
}

bool can_spell(const QString &word, QString pool)
{
    for (const QChar c : word) {
        const qsizetype at = pool.indexOf(c);
        if (at < 0)
            return false;
        pool.remove(at, 1);
    }
    return true;
}

// Decoy letters for a colour word: drawn again while they would let the tiles spell another
// colour name of the same length, so that the tiles allow only the colour the figure shows.
QString decoys(SeededRandom &rng, const QString &alphabet, const QString &word, QString (*lang)(const Term &),
               int n)
{
    QString out;
    for (int attempt = 0; attempt < 100; ++attempt) {
        out.clear();
        for (int i = 0; i < n; ++i)
            out += alphabet.at(rng.bounded(int(alphabet.size())));
        bool clash = false;
        for (const ColorWord &other : color_words()) {
            const QString o = lang(other.word);
            clash |= o != word && o.size() == word.size() && can_spell(o, word + out);
        }
        if (!clash)
            break;
    }
    return out;
}

QString shuffled(SeededRandom &rng, const QString &letters)
{
    QList<QChar> list(letters.begin(), letters.end());
    rng.shuffle(list);
    return QString(list.constData(), list.size());
}

} // namespace

MadeQuestion ColorQuestions::spell_color(SeededRandom &rng, int stage)
{
    const ColorWord &w = rng.pick(color_words());
    const QString shape = rng.pick(FigureVocabulary::shape_keys());
    const QJsonObject figure =
        FigureVocabulary::figure(1, 1, {FigureVocabulary::item(0, 0, shape, w.key, 0.45)});
    const Term text{u"كوِّن اسم لون هذا الشكل."_s, u"Bu şeklin rengini harflerle yaz."_s,
                    u"Spell the colour of this shape."_s};
    auto ar = [](const Term &t) { return t.ar; };
    auto tr = [](const Term &t) { return t.tr; };
    auto en = [](const Term &t) { return t.en; };
    const int n = stage > 15 ? 4 : 2;
    const Term extra{decoys(rng, w.decoys.ar, w.word.ar, ar, n), decoys(rng, w.decoys.tr, w.word.tr, tr, n),
                     decoys(rng, w.decoys.en, w.word.en, en, n)};
    QJsonObject record{{u"type"_s, u"letters"_s},
                       {u"text"_s, text.json()},
                       {u"figure"_s, figure},
                       {u"answer"_s, w.word.json()}};
    // Early on the word's letters come with a few decoys; later the tiles are given as they are,
    // with more decoys among them.
    const bool given = stage > 15;
    if (given) {
        record.insert(u"tiles"_s,
                      Term{shuffled(rng, w.word.ar + extra.ar), shuffled(rng, w.word.tr + extra.tr),
                           shuffled(rng, w.word.en + extra.en)}
                          .json());
        record.insert(u"length"_s, QJsonObject{{u"ar"_s, int(w.word.ar.size())},
                                               {u"tr"_s, int(w.word.tr.size())},
                                               {u"en"_s, int(w.word.en.size())}});
    } else {
        record.insert(u"extra"_s, extra.json());
    }
    return {record, u"spell:%1:%2"_s.arg(w.key).arg(given)};
}

MadeQuestion ColorQuestions::make(SeededRandom &rng, int stage, int slot)
{
    // Mixing takes the last slot of the even stages until every fact was asked both ways; the other
    // slots draw from the figure families, in an order of each stage's own.
    if (slot == 4 && stage % 2 == 0 && stage <= 4 * int(mixes().size()))
        return mixing(rng, stage);
    enum Family { ShapeOfColor, ColorOfShape, Find, Count, Kinds, Absent, Most, Spell };
    QList<int> open{ShapeOfColor, ColorOfShape, Find, Count, Kinds, Absent, Most};
    if (stage % 4 == 1)
        open << Spell;
    switch (StageMix::family_for(open, 0x636f6c6fu, stage, slot)) {
    case ShapeOfColor:
        return shape_of_color(rng, stage);
    case ColorOfShape:
        return color_of_shape(rng, stage);
    case Find:
        return find_colored_shape(rng, stage);
    case Count:
        return count(rng, stage);
    case Kinds:
        return count_colors(rng, stage);
    case Absent:
        return absent_color(rng, stage);
    case Most:
        return most_color(rng, stage);
    default:
        return spell_color(rng, stage);
    }
}

MadeQuestion ColorQuestions::absent_color(SeededRandom &rng, int stage)
{
    // Three colours on the figure, each at least once, and one that is not there.
    FigureScatter grid = scatter_for(rng, stage);
    const QStringList colors = rng.sample(FigureVocabulary::color_keys(), 4);
    const int n = qMin(grid.capacity(), qMax(3, items_for(rng, stage)));
    QList<Look> looks;
    for (int i = 0; i < n; ++i)
        looks.append({rng.pick(FigureVocabulary::shape_keys()), colors.at(i < 3 ? i + 1 : rng.range(1, 3))});
    const QJsonObject figure = grid.figure(looks);
    static const Term text{u"أيّ لون ليس في الصورة؟"_s, u"Hangi renk resimde yok?"_s,
                           u"Which colour is not in the picture?"_s};
    QList<QJsonValue> options;
    for (const QString &c : colors)
        options << color_name(c).json();
    QJsonObject record = RecordMaker::choice(rng, text, options);
    record.insert(u"figure"_s, figure);
    return {record, u"absent:"_s + RecordMaker::compact(figure)};
}

MadeQuestion ColorQuestions::most_color(SeededRandom &rng, int stage)
{
    // One colour one item ahead of the others, which share the rest of the figure.
    FigureScatter grid = scatter_for(rng, stage);
    const QStringList colors = rng.sample(FigureVocabulary::color_keys(), 4);
    const int others = stage <= 10 ? 2 : 3;
    const int each = qMax(1, (qMin(grid.capacity(), items_for(rng, stage)) - 1) / (others + 1));
    QList<Look> looks;
    for (int i = 0; i < each + 1; ++i)
        looks.append({rng.pick(FigureVocabulary::shape_keys()), colors.first()});
    for (int k = 1; k <= others; ++k)
        for (int i = 0; i < each; ++i)
            looks.append({rng.pick(FigureVocabulary::shape_keys()), colors.at(k % 4)});
    const QJsonObject figure = grid.figure(looks);
    static const Term text{u"أيّ لون يظهر أكثر من غيره في الصورة؟"_s, u"Resimde en çok hangi renk var?"_s,
                           u"Which colour appears most often in the picture?"_s};
    QList<QJsonValue> options;
    for (const QString &c : colors)
        options << color_name(c).json();
    QJsonObject record = RecordMaker::choice(rng, text, options);
    record.insert(u"figure"_s, figure);
    return {record, u"most:"_s + RecordMaker::compact(figure)};
}

MadeQuestion ColorQuestions::shape_of_color(SeededRandom &rng, int stage)
{
    FigureScatter grid = scatter_for(rng, stage);
    const QStringList colors = rng.sample(FigureVocabulary::color_keys(), 8);
    const QString target = colors.first();
    const QString shape = rng.pick(FigureVocabulary::shape_keys());
    QList<Look> looks{{shape, target}};
    // Every other item has another colour, so exactly one item answers the question.
    const int n = items_for(rng, stage);
    for (int i = 1; i < n; ++i)
        looks.append({rng.pick(FigureVocabulary::shape_keys()), colors.at(rng.range(1, 7))});
    const QJsonObject figure = grid.figure(looks);
    const FigureColor &c = FigureVocabulary::color(target);
    const Term text =
        Term{u"ما الشكل الذي لونه %1؟"_s, u"Hangi şekil %1?"_s, u"Which shape is %1?"_s}.arg(c.word);
    QJsonObject record = RecordMaker::choice(
        rng, text,
        name_options(shape, present_first(rng, looks, true, FigureVocabulary::shape_keys()), shape_name));
    record.insert(u"figure"_s, figure);
    return {record, u"shape_of:"_s + target + RecordMaker::compact(figure)};
}

MadeQuestion ColorQuestions::color_of_shape(SeededRandom &rng, int stage)
{
    FigureScatter grid = scatter_for(rng, stage);
    const QStringList shapes = FigureVocabulary::shape_keys();
    const QString target = rng.pick(shapes);
    const QString color = rng.pick(FigureVocabulary::color_keys());
    QList<Look> looks{{target, color}};
    QStringList others = shapes;
    others.removeAll(target);
    const int n = items_for(rng, stage);
    for (int i = 1; i < n; ++i)
        looks.append({rng.pick(others), rng.pick(FigureVocabulary::color_keys())});
    const QJsonObject figure = grid.figure(looks);
    const FigureShape &s = FigureVocabulary::shape(target);
    QJsonObject record;
    // From the middle stages on two in three are typed: the colour's name must be recalled,
    // not recognised among four.
    if (stage > 10 && stage % 3 != 0) {
        const Term text{u"اكتب لون "_s + s.the.ar + u"."_s, capitalized(s.tr_of) + u" rengini yaz."_s,
                        u"Type the colour of the "_s + s.the.en + u"."_s};
        record = QJsonObject{{u"type"_s, u"input"_s},
                             {u"text"_s, text.json()},
                             {u"answer"_s, FigureVocabulary::color(color).typed}};
    } else {
        const Term text{u"ما لون "_s + s.the.ar + u"؟"_s, s.name.tr + u" ne renk?"_s,
                        u"What colour is the "_s + s.the.en + u"?"_s};
        record = RecordMaker::choice(
            rng, text,
            name_options(color, present_first(rng, looks, false, FigureVocabulary::color_keys()),
                         color_name));
    }
    record.insert(u"figure"_s, figure);
    return {record, u"color_of:"_s + target + RecordMaker::compact(figure)};
}

MadeQuestion ColorQuestions::find_colored_shape(SeededRandom &rng, int stage)
{
    const QStringList s = rng.sample(FigureVocabulary::shape_keys(), 3);
    QStringList c = rng.sample(FigureVocabulary::color_keys(), 3);
    // In the last stages the fourth option is the same shape in a colour close to the right one;
    // before them no option comes close in colour.
    const bool near = stage > 20;
    auto close_to_right = [&c](int i) { return FigureVocabulary::near_colors(c[0]).contains(c[i]); };
    while (near ? FigureVocabulary::near_colors(c[0]).isEmpty() || close_to_right(1)
                : close_to_right(1) || close_to_right(2))
        c = rng.sample(FigureVocabulary::color_keys(), 3);
    if (near)
        c[2] = rng.pick(FigureVocabulary::near_colors(c[0]));
    // The wrong options share the colour or the shape with the right one, more so later on.
    QList<QJsonValue> options{FigureVocabulary::single_option(s[0], c[0]),
                              FigureVocabulary::single_option(s[0], c[1]),
                              FigureVocabulary::single_option(s[1], c[0])};
    options << (stage > 15 ? FigureVocabulary::single_option(s[0], c[2])
                           : FigureVocabulary::single_option(s[2], c[2]));
    const Term target =
        FigureVocabulary::colored_shape(FigureVocabulary::shape(s[0]), FigureVocabulary::color(c[0]));
    const Term text{u"أين "_s + target.ar + u"؟"_s, capitalized(target.tr) + u" hangisi?"_s,
                    u"Which one is "_s + target.en + u"?"_s};
    QString meaning = u"find:"_s;
    for (const QJsonValue &o : options)
        meaning += RecordMaker::compact(o.toObject());
    return {RecordMaker::choice(rng, text, options), meaning};
}

MadeQuestion ColorQuestions::count(SeededRandom &rng, int stage)
{
    FigureScatter grid = scatter_for(rng, stage);
    const QStringList shapes = rng.sample(FigureVocabulary::shape_keys(), stage <= 10 ? 2 : 3);
    const QStringList colors = rng.sample(FigureVocabulary::color_keys(), stage <= 10 ? 2 : 3);
    const int n = qMin(grid.capacity(), items_for(rng, stage) + 1);
    QList<Look> looks;
    for (int i = 0; i < n; ++i)
        looks.append({rng.pick(shapes), rng.pick(colors)});
    const QJsonObject figure = grid.figure(looks);
    // What is counted: a shape early, a colour in the middle stages, both at once late.
    const int kind = stage <= 10 ? 0 : stage <= 20 ? rng.range(0, 1) : rng.range(1, 2);
    const FigureShape &s = FigureVocabulary::shape(looks.first().shape);
    const FigureColor &c = FigureVocabulary::color(looks.first().color);
    int answer = 0;
    for (const Look &l : looks)
        answer += (kind != 1 ? l.shape == s.key : true) && (kind != 0 ? l.color == c.key : true);
    Term text;
    if (kind == 0)
        text = Term{u"كم عدد %1 في الصورة؟"_s, u"Resimde kaç tane %1 var?"_s,
                    u"How many %1 are in the picture?"_s}
                   .arg(s.many);
    else if (kind == 1)
        text = Term{u"كم شكلًا لونه %1 في الصورة؟"_s, u"Resimde kaç tane %1 şekil var?"_s,
                    u"How many %1 shapes are in the picture?"_s}
                   .arg(c.word);
    else
        text = Term{u"كم عدد %1 التي لونها %2؟"_s, u"Resimde kaç tane %2 %1 var?"_s,
                    u"How many %2 %1 are in the picture?"_s}
                   .arg(s.many, c.word);
    const bool typed = stage > 10 && rng.chance(50) && RecordMaker::can_type(answer);
    QJsonObject record =
        typed ? RecordMaker::number_input(text, answer)
              : RecordMaker::choice(rng, text,
                                    RecordMaker::number_options(rng, answer, {answer + 1, answer - 1, n}));
    record.insert(u"figure"_s, figure);
    if (stage > 15)
        record.insert(u"time_limit"_s, typed ? 25 : 20);
    return {record, u"count:"_s + text.en + RecordMaker::compact(figure)};
}

MadeQuestion ColorQuestions::count_colors(SeededRandom &rng, int stage)
{
    FigureScatter grid = scatter_for(rng, stage);
    const int kinds = stage <= 10 ? rng.range(2, 3) : rng.range(3, 6);
    const QStringList colors = rng.sample(FigureVocabulary::color_keys(), kinds);
    const int n = qMin(grid.capacity(), qMax(kinds + 1, items_for(rng, stage)));
    QList<Look> looks;
    for (int i = 0; i < n; ++i) // every chosen colour at least once
        looks.append({rng.pick(FigureVocabulary::shape_keys()), i < kinds ? colors.at(i) : rng.pick(colors)});
    const QJsonObject figure = grid.figure(looks);
    static const Term text{u"كم لونًا مختلفًا في الصورة؟"_s, u"Resimde kaç farklı renk var?"_s,
                           u"How many different colours are in the picture?"_s};
    QJsonObject record =
        RecordMaker::choice(rng, text, RecordMaker::number_options(rng, kinds, {kinds + 1, kinds - 1, n}));
    record.insert(u"figure"_s, figure);
    return {record, u"colors:"_s + RecordMaker::compact(figure)};
}

MadeQuestion ColorQuestions::mixing(SeededRandom &rng, int stage)
{
    // Every fact is asked twice in the section: once for its result (in words early, as a colour
    // swatch later) and once backwards for the two paints.
    const int facts = int(mixes().size());
    const int index = (stage / 2 - 1) % (2 * facts);
    const Mix &m = mixes().at(index % facts);
    const int form = index >= facts ? 2 : index * 2 >= facts ? 1 : 0;
    const Paint &a = paint(m.a), &b = paint(m.b), &result = paint(m.result);
    if (form == 2) {
        const Term text{u"أيّ لونين نمزجهما لنحصل على "_s + result.the.ar + u"؟"_s,
                        u"Hangi iki renk karıştırılınca "_s + result.the.tr + u" elde edilir?"_s,
                        u"Which two colours make "_s + result.the.en + u" when mixed?"_s};
        QList<QJsonValue> options{pair_name(m).json()};
        QList<Mix> others = mixes();
        others.removeAt(index % facts);
        rng.shuffle(others);
        for (int i = 0; i < 3; ++i)
            options << pair_name(others.at(i)).json();
        QJsonObject record = RecordMaker::choice(rng, text, options);
        record.insert(u"explain"_s, mixing_rule(m).json());
        return {record, u"mix:back:"_s + m.result};
    }
    const Term text{u"ما اللون الذي نحصل عليه عند مزج "_s + a.the.ar + u" مع "_s + b.the.ar + u"؟"_s,
                    a.name.tr + u" ile "_s + b.the.tr + u" karıştırılınca hangi renk elde edilir?"_s,
                    u"Which colour do you get when you mix "_s + a.the.en + u" and "_s + b.the.en +
                        u" paint?"_s};
    // Wrong answers never include the two paints themselves, nor a swatch that could pass for
    // the right one (red beside pink).
    QStringList wrong{u"orange"_s, u"green"_s, u"purple"_s, u"pink"_s,  u"gray"_s,
                      u"brown"_s,  u"red"_s,   u"blue"_s,   u"yellow"_s};
    wrong.removeAll(m.a);
    wrong.removeAll(m.b);
    wrong.removeAll(m.result);
    if (m.result == u"pink"_s)
        wrong.removeAll(u"red"_s);
    wrong = rng.sample(wrong, 3);
    QList<QJsonValue> options;
    for (const QString &k : QStringList{m.result} + wrong)
        options << (form == 0 ? QJsonValue(paint(k).name.json())
                              : QJsonValue(FigureVocabulary::single_option(u"circle"_s, k)));
    QJsonObject record = RecordMaker::choice(rng, text, options);
    record.insert(u"explain"_s, mixing_rule(m).json());
    return {record, u"mix:%1:"_s.arg(form) + m.result};
}
