/*
 * Works out the answer to a picture or colour question from its figure and compares it with what
 * the record holds. The visible items are reduced to "shape/colour" strings, and the English text
 * is matched against one known wording after another until one claims the question. Choice
 * questions pass a test for each option index to OneRightOption, while counts, typed colours and
 * spelled words are compared with the record directly. An empty result means nothing was found
 * wrong, a text says what is, and no value means the wording is not known here.
 */
#include "FigureFacts.h"

#include "OneRightOption.h"
#include "core/AnswerChecker.h"
#include "core/Locale.h"

#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// An item as the player sees it: its shape and its colour, with the renderer's defaults.
QString look(const QJsonObject &item)
{
    // The slash is what the rest of the code splits and matches on: a red star is "star/red", and
    // an item with neither key is "circle/purple".
    return item.value(u"s"_s).toString(u"circle"_s) + u'/' + item.value(u"c"_s).toString(u"purple"_s);
}

// Repeated looks stay in the list, because the counting questions need each copy. Hidden items are
// left out as the player cannot count them.
QStringList looks_of(const QJsonObject &figure)
{
    QStringList out;
    for (const QJsonValue &item : figure.value(u"items"_s).toArray())
        if (!item.toObject().value(u"hide"_s).toBool())
            out << look(item.toObject());
    return out;
}

// English names as the questions use them, to the figure's own names.
const QHash<QString, QString> &shape_names()
{
    // A name not listed here yields an empty string on lookup, which the counting below reads as
    // "any shape".
    static const QHash<QString, QString> names{
        {u"circle"_s, u"circle"_s},   {u"circles"_s, u"circle"_s},    {u"square"_s, u"square"_s},
        {u"squares"_s, u"square"_s},  {u"triangle"_s, u"triangle"_s}, {u"triangles"_s, u"triangle"_s},
        {u"star"_s, u"star"_s},       {u"stars"_s, u"star"_s},        {u"heart"_s, u"heart"_s},
        {u"hearts"_s, u"heart"_s},    {u"hexagon"_s, u"hexagon"_s},   {u"hexagons"_s, u"hexagon"_s},
        {u"arrow"_s, u"arrow"_s},     {u"arrows"_s, u"arrow"_s},      {u"plus sign"_s, u"plus"_s},
        {u"plus signs"_s, u"plus"_s},
    };
    return names;
}

QString color_key(const QString &english)
{
    // Figures spell the colour "gray" while texts may say "grey"; both must meet in one spelling
    // before looks are compared.
    const QString c = english.toLower();
    return c == u"grey"_s ? u"gray"_s : c;
}

QString option_text(const Question &q, int i)
{
    // Lower case lets a capitalised option match the lower-case keys of the shape and mixing
    // tables.
    return Locale::text_in(q.value(u"options"_s).toArray().at(i), u"en"_s).toLower();
}

// The single look an option shows, or empty when it is not a one-item figure.
QString option_look(const Question &q, int i)
{
    const QJsonArray items = q.value(u"options"_s)
                                 .toArray()
                                 .at(i)
                                 .toObject()
                                 .value(u"figure"_s)
                                 .toObject()
                                 .value(u"items"_s)
                                 .toArray();
    // Requiring exactly one item keeps an option with several from being judged by its first
    // alone.
    return items.size() == 1 ? look(items.first().toObject()) : QString();
}

std::optional<QString> count_is(const Question &q, const QString &what, int count)
{
    bool ok = false;
    // A recorded answer that is not a whole number is reported just like a wrong count.
    const int recorded = AnswerChecker::correct_text(q, u"en"_s).toInt(&ok);
    if (!ok || recorded != count)
        return u"\"%1\": the figure holds %2, the record says %3"_s.arg(what).arg(count).arg(
            AnswerChecker::correct_text(q, u"en"_s));
    return QString();
}

// What an Arabic player types for a colour: with or without the article, in the masculine and in
// the feminine a shape noun such as نجمة calls for, and the regional words.
const QHash<QString, QStringList> &arabic_colour_forms()
{
    static const QHash<QString, QStringList> forms{
        {u"red"_s, {u"أحمر"_s, u"الأحمر"_s, u"حمراء"_s, u"الحمراء"_s}},
        {u"blue"_s, {u"أزرق"_s, u"الأزرق"_s, u"زرقاء"_s, u"الزرقاء"_s}},
        {u"green"_s, {u"أخضر"_s, u"الأخضر"_s, u"خضراء"_s, u"الخضراء"_s}},
        {u"yellow"_s, {u"أصفر"_s, u"الأصفر"_s, u"صفراء"_s, u"الصفراء"_s}},
        {u"black"_s, {u"أسود"_s, u"الأسود"_s, u"سوداء"_s, u"السوداء"_s}},
        {u"brown"_s, {u"بني"_s, u"البني"_s, u"بنية"_s, u"البنية"_s}},
        {u"orange"_s, {u"برتقالي"_s, u"البرتقالي"_s, u"برتقالية"_s, u"برتقاني"_s, u"البرتقاني"_s}},
        {u"purple"_s, {u"بنفسجي"_s, u"البنفسجي"_s, u"بنفسجية"_s, u"أرجواني"_s, u"الأرجواني"_s}},
    };
    return forms;
}

std::optional<QString> typed_colour_problem(const Question &q, const QString &what, const QString &color)
{
    // The figure's own colour name must be accepted as the English answer before the Arabic forms
    // are tried.
    if (!AnswerChecker::is_correct(q, QJsonValue(color), u"en"_s))
        return u"\"%1\": the shape is %2, which is not accepted"_s.arg(what, color);
    // A colour without an entry in the table has no forms to try, so only its English name is
    // checked. The first refused form ends the search.
    for (const QString &form : arabic_colour_forms().value(color))
        if (!AnswerChecker::is_correct(q, QJsonValue(form), u"ar"_s))
            return u"\"%1\": the shape is %2, and «%3» is not accepted"_s.arg(what, color, form);
    return QString();
}

// Two paints and the colour they give, in the order the questions name them.
struct Mix {
    QString a, b, result;
};

// Each pair is listed in one order only, and both mixing questions compare in that order: "red and
// yellow" is found, "yellow and red" is not.
const QList<Mix> &mixes()
{
    // Paint mixing as children learn it.
    static const QList<Mix> list{{u"red"_s, u"yellow"_s, u"orange"_s}, {u"blue"_s, u"yellow"_s, u"green"_s},
                                 {u"red"_s, u"blue"_s, u"purple"_s},   {u"red"_s, u"white"_s, u"pink"_s},
                                 {u"black"_s, u"white"_s, u"gray"_s},  {u"red"_s, u"green"_s, u"brown"_s}};
    return list;
}

} // namespace

std::optional<QString> FigureFacts::problem(const Question &q)
{
    const QString en = Locale::text_in(q.value(u"text"_s), u"en"_s);
    const QJsonObject memorized = q.value(u"memorize"_s).toObject().value(u"figure"_s).toObject();
    // A figure to memorise takes precedence, since questions about it are asked of what was shown
    // earlier.
    const QJsonObject figure = memorized.isEmpty() ? q.value(u"figure"_s).toObject() : memorized;
    const QStringList looks = looks_of(figure);
    // An empty shape or colour matches everything. With star/red, star/blue and heart/red, "star"
    // alone gives 2, "red" alone gives 2 and both together 1. The slash in each test makes the
    // whole name match, not just a part of it.
    auto count = [&looks](const QString &shape, const QString &color) {
        int n = 0;
        for (const QString &l : looks)
            n += (shape.isEmpty() || l.startsWith(shape + u'/')) &&
                 (color.isEmpty() || l.endsWith(u'/' + color));
        return n;
    };
    QRegularExpressionMatch m;

    // The one item of a shape or of a colour that a question names; empty when not exactly one.
    auto the_only = [&looks](const QString &shape, const QString &color) {
        // Searches by colour when the shape is empty, else by shape. An unknown shape name leaves
        // both empty, and the pattern then finds no item that has a colour, so the question is
        // reported instead of guessed at.
        const QStringList found = looks.filter(
            QRegularExpression(shape.isEmpty() ? u"/"_s + color + u"$"_s : u"^"_s + shape + u"/"_s));
        return found.size() == 1 ? found.first() : QString();
    };
    // The question has one answer only if a single item wears the colour; that item's shape is
    // then what the right option must name.
    if ((m = QRegularExpression(u"^Which shape (?:is|was) (\\w+)\\?$"_s).match(en)).hasMatch()) {
        const QString item = the_only(QString(), color_key(m.captured(1)));
        if (item.isEmpty())
            return u"\"%1\": not exactly one item has that colour"_s.arg(en);
        return OneRightOption::verdict(
            q, [&](int i) { return shape_names().value(option_text(q, i)) == item.section(u'/', 0, 0); }, en);
    }
    // Covers both the choice and the typed form of the question, which share the lookup and part
    // ways at the question type.
    if ((m = QRegularExpression(u"^(What colour (?:is|was)|Type the colour of) the (.+)[?.]$"_s).match(en))
            .hasMatch()) {
        const QString item = the_only(shape_names().value(m.captured(2)), QString());
        if (item.isEmpty())
            return u"\"%1\": not exactly one item has that shape"_s.arg(en);
        const QString color = item.section(u'/', 1);
        if (q.type() == u"input"_s)
            return typed_colour_problem(q, en, color);
        return OneRightOption::verdict(
            q, [&](int i) { return color_key(option_text(q, i)) == color; }, en);
    }
    // The colour is optional, and without it the capture is empty and counts any colour. "How many
    // red circles" counts circle with red, and "How many shapes" counts everything, as "shapes"
    // has no entry in the table. Another noun fails the last condition and goes on to the wordings
    // below.
    if ((m = QRegularExpression(
                 u"^How many (?:(red|blue|green|yellow|purple|orange|black|brown) )?(.+?) (?:are in the picture|were there)\\?$"_s)
                 .match(en))
            .hasMatch() &&
        (shape_names().contains(m.captured(2)) || m.captured(2) == u"shapes"_s)) {
        return count_is(q, en, count(shape_names().value(m.captured(2)), m.captured(1)));
    }
    if (en == u"Which colour is not in the picture?"_s)
        return OneRightOption::verdict(
            q, [&](int i) { return count(QString(), color_key(option_text(q, i))) == 0; }, en);
    // The highest count is taken over the figure, not over the options, so a colour that leads
    // only among the options does not pass. Colours tied for the lead all pass the test.
    if (en == u"Which colour appears most often in the picture?"_s) {
        int most = 0;
        for (const QString &l : looks)
            most = qMax(most, count(QString(), l.section(u'/', 1)));
        return OneRightOption::verdict(
            q, [&](int i) { return count(QString(), color_key(option_text(q, i))) == most; }, en);
    }
    if (en == u"How many different colours are in the picture?"_s ||
        en == u"How many different cards are in the picture?"_s) {
        // Colours are told apart by the part after the slash, cards by the whole look: star/red,
        // star/blue and heart/red make 2 colours but 3 cards.
        QSet<QString> kinds;
        for (const QString &l : looks)
            kinds << (en.contains(u"colours"_s) ? l.section(u'/', 1) : l);
        return count_is(q, en, int(kinds.size()));
    }
    if ((m = QRegularExpression(u"^Which one is the (\\w+) (.+)\\?$"_s).match(en)).hasMatch()) {
        // Shape and colour must both fit, so an option sharing just one of them is not taken as
        // right.
        const QString wanted = shape_names().value(m.captured(2)) + u'/' + color_key(m.captured(1));
        return OneRightOption::verdict(
            q, [&](int i) { return option_look(q, i) == wanted; }, en);
    }
    if (en == u"Which of these was in the picture?"_s)
        return OneRightOption::verdict(
            q, [&](int i) { return looks.contains(option_look(q, i)); }, en);
    // A twin is a second item with the same look, so the card sought is the one whose look occurs
    // once.
    if (en == u"Every card has a twin except one. Which card has no twin?"_s)
        return OneRightOption::verdict(
            q, [&](int i) { return looks.count(option_look(q, i)) == 1; }, en);
    // The number comes from the text and must be met exactly; a card that appears more often does
    // not pass.
    if ((m = QRegularExpression(u"^Which card appears (\\d+) times\\?$"_s).match(en)).hasMatch())
        return OneRightOption::verdict(
            q, [&](int i) { return looks.count(option_look(q, i)) == m.captured(1).toInt(); }, en);
    if (en == u"Which card is not in the picture?"_s)
        return OneRightOption::verdict(
            q, [&](int i) { return !looks.contains(option_look(q, i)); }, en);
    if ((m = QRegularExpression(u"^Which colour do you get when you mix (\\w+) and (\\w+) paint\\?$"_s)
                 .match(en))
            .hasMatch()) {
        QString result;
        for (const Mix &x : mixes())
            if (x.a == m.captured(1) && x.b == m.captured(2))
                result = x.result;
        // Without a table entry there is nothing to judge the options by, so the question is
        // reported rather than passed over.
        if (result.isEmpty())
            return u"no known mixing fact for \"%1\""_s.arg(en);
        return OneRightOption::verdict(
            q,
            [&](int i) {
                // Options may be painted swatches or colour names. An empty look marks a name,
                // which is compared by its text; of a swatch only the colour counts, not its
                // shape.
                const QString swatch = option_look(q, i);
                return swatch.isEmpty() ? color_key(option_text(q, i)) == result
                                        : swatch.section(u'/', 1) == result;
            },
            en);
    }
    if ((m = QRegularExpression(u"^Which two colours make (\\w+) when mixed\\?$"_s).match(en)).hasMatch()) {
        const QString result = color_key(m.captured(1));
        return OneRightOption::verdict(
            q,
            [&](int i) {
                // An option is looked up by its full wording, such as "blue and yellow", and its
                // result compared with the colour asked for. A pair not in the table counts as
                // wrong.
                for (const Mix &x : mixes())
                    if (option_text(q, i) == x.a + u" and "_s + x.b)
                        return x.result == result;
                return false;
            },
            en);
    }
    if (en == u"Spell the colour of this shape."_s) {
        // With more than one item it would be unclear which colour is to be spelled.
        if (looks.size() != 1)
            return u"\"%1\" needs a figure of one item"_s.arg(en);
        // The word is compared in lower case with the figure's own colour name, so the spelling
        // "grey" would be reported for a gray shape.
        const QString word = AnswerChecker::letters_word(q, u"en"_s).toLower();
        if (word != looks.first().section(u'/', 1))
            return u"\"%1\": the shape is %2, the word is %3"_s.arg(en, looks.first().section(u'/', 1), word);
        return QString();
    }
    // Reached only when no wording matched, which lets the caller tell an unchecked question from
    // one that passed.
    return std::nullopt;
}
