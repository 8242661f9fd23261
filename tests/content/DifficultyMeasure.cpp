/*
 * Turns a question record into a family name and a number, choosing the method by the record's
 * section. The English text picks the family through fixed wordings, whatever language is asked
 * for; the language itself matters only where letters or memorised text are counted. Each
 * section's function tries its wordings in order and the first match wins, so narrow patterns must
 * stay ahead of broad ones. Values are comparable only within one family, as their units differ:
 * digits, cells, items or items per second.
 */
#include "DifficultyMeasure.h"

#include "core/AnswerChecker.h"
#include "core/Locale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Measure = DifficultyMeasure::Measure;

// Signs are not part of a match: "12 - 5" gives 12 and 5. A run of digits too long for 64 bits
// comes out as 0.
QList<qint64> numbers_in(const QString &text)
{
    static const QRegularExpression number(u"\\d+"_s);
    QList<qint64> out;
    for (auto it = number.globalMatch(text); it.hasNext();)
        out << it.next().captured().toLongLong();
    return out;
}

// Zero counts as one digit, and the sign is left out.
int digits(qint64 n)
{
    return int(QString::number(qAbs(n)).size());
}

// Starts from 0, which is also the result for an empty list.
qint64 largest(const QList<qint64> &list)
{
    qint64 best = 0;
    for (qint64 n : list)
        best = qMax(best, n);
    return best;
}

std::optional<Measure> arithmetic(const Question &q, const QString &en)
{
    // A story with the two amounts 12 and 5 scores 2 digits + 2 numbers - 2 = 2; a third amount of
    // no greater length makes it 3.
    static const QRegularExpression story(u"takes|bought|Each box|shares"_s);
    static const QRegularExpression percent(u"% of (\\d+)"_s);
    static const QRegularExpression part(u"(half|a third|a quarter) of (\\d+)"_s);
    // The anchors make the whole text one expression, ending in "= ?" or "?". Words inside it make
    // the match fail, and the question then gets no measure.
    static const QRegularExpression expression(
        u"^(?:What is |Work it out: )([0-9 ()+\\-×÷]+?)(?: = \\?|\\?)$"_s);
    // A story grows with its amounts and with every step beyond the first (each step one more number).
    if (const auto m = story.match(en); m.hasMatch())
        return Measure{u"story "_s + m.captured(),
                       double(digits(largest(numbers_in(en))) + numbers_in(en).size() - 2)};
    // Only the base is measured: 20% of 350 scores 3, whatever the percentage.
    if (const auto m = percent.match(en); m.hasMatch())
        return Measure{u"percent"_s, double(digits(m.captured(1).toLongLong()))};
    if (const auto m = part.match(en); m.hasMatch())
        return Measure{u"part"_s, double(digits(m.captured(2).toLongLong()))};
    // A gap in the sum is recognised by its underscores and must be tested before the plain
    // expression, whose characters do not include them.
    if (en.contains(u"__"_s))
        return Measure{u"missing"_s, double(digits(largest(numbers_in(en))))};
    const auto m = expression.match(en);
    if (!m.hasMatch())
        return std::nullopt;
    const QString e = m.captured(1);
    const QList<qint64> operands = numbers_in(e);
    // The kind of operators decides the family: "3 + 4" is a sum, "3 + 4 + 5" a chain, and "3 + 4
    // × 2" falls through to mixed.
    const int additive = int(e.count(u'+') + e.count(u'-')),
              multiplicative = int(e.count(u'×') + e.count(u'÷'));
    if (multiplicative == 0)
        return Measure{additive == 1 ? u"sum"_s : u"chain"_s, double(digits(largest(operands)))};
    if (additive == 0 && multiplicative == 1 && operands.size() == 2) {
        // A division's factors are the divisor and the quotient; the dividend is their product.
        bool ok = false;
        // For 56 ÷ 7 the recorded answer 8 replaces 56, so the larger factor is 8 and the value 1,
        // where the dividend would have given 2. If the answer is not a number, the dividend is
        // used after all.
        const qint64 answer = AnswerChecker::correct_text(q, u"en"_s).toLongLong(&ok);
        const qint64 other = e.contains(u'÷') ? (ok ? answer : operands[0]) : operands[0];
        return Measure{u"product"_s, double(digits(qMax(other, operands[1])))};
    }
    return Measure{u"mixed"_s, double(digits(largest(operands)))};
}

// 1 when the terms go up or down in equal steps, 2 when the steps grow in equal steps or the
// terms double, 3 for a rule that looks back two terms.
double rule_order(const QList<qint64> &terms)
{
    // Gives one entry fewer than it receives, and none for a list of one term or less.
    auto steps = [](const QList<qint64> &t) {
        QList<qint64> d;
        for (int i = 1; i < t.size(); ++i)
            d << t[i] - t[i - 1];
        return d;
    };
    // At least two entries are required, since a single step proves no rule.
    auto constant = [](const QList<qint64> &t) { return t.size() >= 2 && t.count(t.first()) == t.size(); };
    const QList<qint64> first = steps(terms);
    // 2, 5, 8, 11 has the steps 3, 3, 3 and ends here with 1.
    if (constant(first))
        return 1;
    // Doubling is tested on the terms themselves, because the steps of 3, 6, 12 are 3 and 6, not
    // growing by a provable constant. 1, 2, 4, 7 passes the other way, its steps 1, 2, 3 growing
    // by 1. 1, 1, 2, 3, 5 passes neither and gets 3, as does any rule not recognised here.
    bool doubling = terms.size() >= 3;
    for (int i = 1; i < terms.size(); ++i)
        doubling &= terms[i] == 2 * terms[i - 1];
    return doubling || constant(steps(first)) ? 2 : 3;
}

// A missing key at any level leads to an empty array, so callers see a text option as one with no
// items.
QJsonArray option_items(const QJsonValue &option)
{
    return option.toObject().value(u"figure"_s).toObject().value(u"items"_s).toArray();
}

std::optional<Measure> reasoning(const Question &q, const QString &en)
{
    // The terms are what stands between the prompt and the closing ", ?", so the unknown term is
    // not among the numbers measured.
    static const QRegularExpression sequence(
        u"^(?:Which number comes next\\?|Type the next number:) (.+), \\?$"_s);
    static const QRegularExpression span(u"(\\d+) (days|hours)"_s);
    if (const auto m = sequence.match(en); m.hasMatch())
        return Measure{u"sequence"_s, rule_order(numbers_in(m.captured(1)))};
    if (en == u"Which shape completes the pattern?"_s) {
        QSet<QString> looks;
        for (const QJsonValue &item : q.value(u"figure"_s).toObject().value(u"items"_s).toArray())
            if (item.toObject().value(u"s"_s).toString() != u"text"_s) {
                // The column is dropped before comparing, so the same item repeated along a row
                // counts once. Equal objects serialise to equal text, which lets the set compare
                // them.
                QJsonObject look = item.toObject();
                look.remove(u"x"_s);
                looks << QString::fromUtf8(QJsonDocument(look).toJson(QJsonDocument::Compact));
            }
        return Measure{u"pattern"_s, double(looks.size())};
    }
    if (en == u"Which one is different from the others?"_s) {
        // One option with several items is enough to raise the value to 2; single items and plain
        // text give 1.
        qsizetype most = 0;
        for (const QJsonValue &o : q.value(u"options"_s).toArray())
            most = qMax(most, option_items(o).size());
        return Measure{u"odd one out"_s, most > 1 ? 2.0 : 1.0};
    }
    if (const auto m = span.match(en); m.hasMatch()) {
        // Days step up at 7 and at 14, hours above 4 and above 8: 6 days is 1, 7 days is 2, 14
        // days is 3, while 8 hours is still 2. The unit is the family, so days and hours are never
        // compared.
        const int n = m.captured(1).toInt();
        const bool days = m.captured(2) == u"days"_s;
        return Measure{m.captured(2), double(days ? (n < 7    ? 1
                                                     : n < 14 ? 2
                                                              : 3)
                                                  : (n <= 4   ? 1
                                                     : n <= 8 ? 2
                                                              : 3))};
    }
    if (en.contains(u" than "_s)) {
        // One more person to place, or facts told both ways round ("taller" and "shorter").
        static const QRegularExpression comparative(u"(\\w+) than"_s);
        // With three options, "taller than" used twice scores 3, and "taller than" with "shorter
        // than" scores 3.5. The half point stays below the step of a further option.
        QSet<QString> ways;
        for (auto it = comparative.globalMatch(en); it.hasNext();)
            ways << it.next().captured(1);
        return Measure{u"order"_s,
                       double(q.value(u"options"_s).toArray().size()) + (ways.size() > 1 ? 0.5 : 0)};
    }
    return std::nullopt;
}

// An absent side counts as 0 here and makes the product 0.
double cells(const QJsonObject &figure)
{
    return figure.value(u"w"_s).toDouble() * figure.value(u"h"_s).toDouble();
}

std::optional<Measure> colours(const Question &q, const QString &en, const QString &lang)
{
    // Naming the two paints ranks above picking the result from swatches, and that above picking
    // it from words. The first option stands for all of them, so the list must not be empty unless
    // the text starts with "Which two".
    if (en.contains(u"mix"_s))
        return Measure{u"mixing"_s, en.startsWith(u"Which two"_s) ? 3.0
                                    : q.value(u"options"_s).toArray().first().toObject().contains(u"figure"_s)
                                        ? 2.0
                                        : 1.0};
    // Counts the letters that are not needed: 7 tiles for a word of 4 give 3. Without a tile list,
    // the extra letters are the surplus themselves.
    if (q.type() == u"letters"_s) {
        const QString tiles = Locale::text_in(q.value(u"tiles"_s), lang);
        const QString word = AnswerChecker::letters_word(q, lang);
        const QString extra = Locale::text_in(q.value(u"extra"_s), lang);
        return Measure{u"spelling"_s, double(tiles.isEmpty() ? extra.size() : tiles.size() - word.size())};
    }
    if (en.startsWith(u"Which one is the "_s)) {
        // The wrong options that share the shape or the colour of the right one, and once more
        // those of the same shape in a colour close to it.
        static const QSet<QString> close{u"blue teal"_s,     u"blue purple"_s,  u"green teal"_s,
                                         u"orange yellow"_s, u"brown orange"_s, u"orange red"_s,
                                         u"pink purple"_s};
        const QJsonArray options = q.value(u"options"_s).toArray();
        // The answer must be a valid index and each option must show at least one item, as the
        // first is taken without a test.
        const QJsonObject right = option_items(options.at(q.value(u"answer"_s).toInt())).first().toObject();
        // If the right one is a blue circle, a teal circle adds 2 (same shape, close colour), a
        // blue star 1 and a red star 0, giving 3. The right option adds nothing, as it equals
        // itself and its colour paired with itself is not in the list.
        int near = 0;
        for (const QJsonValue &o : options) {
            const QJsonObject item = option_items(o).first().toObject();
            const bool same_shape = item.value(u"s"_s) == right.value(u"s"_s);
            near += item != right && (same_shape || item.value(u"c"_s) == right.value(u"c"_s));
            // Sorted because the close pairs are written in alphabetical order, so one entry
            // serves both directions.
            QStringList pair{item.value(u"c"_s).toString(), right.value(u"c"_s).toString()};
            pair.sort();
            near += same_shape && close.contains(pair.join(u' '));
        }
        return Measure{u"find"_s, double(near)};
    }
    // The first two words of the text form the family, which keeps questions of different wording
    // apart while the grid size measures each.
    if (q.contains(u"figure"_s))
        return Measure{en.section(u' ', 0, 1), cells(q.value(u"figure"_s).toObject())};
    return std::nullopt;
}

std::optional<Measure> recall(const Question &q, const QString &en, const QString &lang)
{
    const QJsonObject memo = q.value(u"memorize"_s).toObject();
    // The figure is wrapped in an object shaped like an option so that its items can be counted by
    // the same helper. The whole text is in the family name.
    if (memo.isEmpty()) // cards to search, without a memorise step
        return Measure{u"cards: "_s + en,
                       double(option_items(QJsonObject{{u"figure"_s, q.value(u"figure"_s)}}).size())};
    double shown = 0;
    if (memo.contains(u"figure"_s)) {
        shown = memo.value(u"figure"_s).toObject().value(u"items"_s).toArray().size();
    } else {
        // A list is counted by its pieces, split at Latin or Arabic commas, and other text by its
        // characters: "cat, dog, sun" is 3 and "4718" is 4.
        const QString text = Locale::text_in(memo.value(u"text"_s), lang);
        shown = text.contains(u',') || text.contains(u'،')
                    ? double(text.split(QRegularExpression(u"[,،]"_s)).size())
                    : double(text.size());
    }
    // With no recorded time 4 seconds are assumed, so 5 items score 1.25. Rounding to two decimals
    // keeps small floating point noise out of comparisons.
    const double seconds = memo.value(u"seconds"_s).toDouble(4);
    // How much there is to hold for each second it is shown.
    return Measure{u"recall: "_s + en.section(u' ', 0, 1), std::round(shown / seconds * 100) / 100};
}

} // namespace

std::optional<Measure> DifficultyMeasure::of(const Question &q, const QString &lang)
{
    const QString section = q.value(u"section"_s).toString();
    const QString en = Locale::text_in(q.value(u"text"_s), u"en"_s);
    if (section == u"math"_s)
        return arithmetic(q, en);
    if (section == u"logic"_s)
        return reasoning(q, en);
    if (section == u"colors"_s)
        return colours(q, en, lang);
    if (section == u"memory"_s)
        return recall(q, en, lang);
    if (section == u"differences"_s) {
        // The same photos grow harder under a clock, the more so the shorter it runs.
        if (q.contains(u"picture"_s)) {
            // Five spots score 5 without a clock, 6 with 60 seconds and 7 with 30. A limit of 0 or
            // none adds nothing, which also avoids dividing by zero.
            const double limit = q.value(u"time_limit"_s).toDouble();
            return Measure{u"photo"_s,
                           double(q.value(u"spots"_s).toArray().size()) + (limit > 0 ? 60 / limit : 0)};
        }
        // A cell weighs ten times a change: a 4 by 4 grid with 3 changes scores 163, so the grid
        // decides first as long as there are fewer than ten changes.
        return Measure{u"figure"_s, cells(q.value(u"figure"_s).toObject()) * 10 +
                                        double(q.value(u"changes"_s).toArray().size())};
    }
    return std::nullopt;
}
