/*
 * Checks a drawn difference question, stopping at the first finding. The entry point walks the
 * changes in the record, confirms that each can be seen, then places the changed items on the grid
 * and compares them with the answer. Only after that does it redraw both figures as text looks,
 * count the items that differ, and hold that count against the number read from each language's
 * wording. The order matters: later steps index items and count changes on the strength of the
 * earlier range and duplicate tests.
 */
#include "DifferenceFacts.h"

#include "core/AnswerChecker.h"
#include "core/Locale.h"

#include <QJsonArray>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The smallest turn, in degrees, that leaves a shape looking the same; 0 when none does.
double symmetry_of(const QString &shape)
{
    // A tiny step instead of 0 keeps the remainder in same_turn defined while making any two turns
    // equal there.
    if (shape == u"circle"_s || shape == u"ring"_s || shape == u"text"_s)
        return 0.0001; // any turn
    if (shape == u"square"_s || shape == u"plus"_s || shape == u"diamond"_s)
        return 90;
    if (shape == u"hexagon"_s)
        return 60;
    if (shape == u"pentagon"_s || shape == u"star"_s)
        return 72;
    if (shape == u"triangle"_s)
        return 120;
    return 360;
}

bool same_turn(double a, double b, double symmetry)
{
    // The remainder can land just below a full step as well as just above 0, so both ends count as
    // equal. A triangle at 0 and at 120 gives 0; at 0 and 119.9999999 it gives almost 120, which
    // the second test catches.
    const double d = std::fmod(std::fabs(a - b), symmetry);
    return d < 1e-6 || symmetry - d < 1e-6;
}

// What a player sees of an item: nothing when it is hidden, else its shape turned as drawn, its
// colour, its size and its cell.
QString drawn_look(const FigureItem &item)
{
    // Two hidden items therefore compare equal, whatever else differs in them.
    if (item.hide)
        return QString();
    const double symmetry = symmetry_of(item.s);
    // The inner remainder keeps the sign of the turn, so one step is added and the remainder taken
    // again: a square at -30 becomes 60, the same as one at 60. Shapes that look alike at any turn
    // skip this and use 0.
    const double turn = symmetry >= 1 ? std::fmod(std::fmod(item.rot, symmetry) + symmetry, symmetry) : 0;
    // Size is compared in steps of 0.05 (0.4 becomes 8, 0.5 becomes 10), and the text counts only
    // for text items.
    return u"%1 %2 %3 %4 %5,%6 %7"_s.arg(item.s, item.c)
        .arg(std::round(turn))
        .arg(std::round(item.r * 20))
        .arg(item.x)
        .arg(item.y)
        .arg(item.s == u"text"_s ? item.t : QString());
}

} // namespace

QList<int> DifferenceFacts::drawn_differences(const Question &q)
{
    // Items are paired by index, so the changed figure must hold at least as many items as the
    // first.
    const Figure before = q.figure(), after = q.changed_figure();
    QList<int> differ;
    for (int i = 0; i < before.items.size(); ++i)
        if (drawn_look(before.items.at(i)) != drawn_look(after.items.at(i)))
            differ << i;
    return differ;
}

int DifferenceFacts::announced(const Question &q, const QString &lang)
{
    const QString text = Locale::text_in(q.value(u"text"_s), lang);
    static const QRegularExpression number(u"\\d+"_s);
    // The first run of digits wins, so a number that stands earlier in the sentence would be taken
    // as the count.
    if (const QRegularExpressionMatch m = number.match(text); m.hasMatch())
        return m.captured().toInt();
    if (text.isEmpty())
        return 0;
    // Arabic names two by the dual form; every other text without a number asks for one.
    return text.contains(u"الاختلافين"_s) ? 2 : 1;
}

std::optional<QString> DifferenceFacts::problem(const Question &q)
{
    // Photo questions carry their picture as a string and have no figure to compare.
    if (q.type() != u"difference"_s || q.value(u"picture"_s).isString())
        return std::nullopt;
    const QJsonArray items = q.value(u"figure"_s).toObject().value(u"items"_s).toArray();
    QList<int> changed;
    for (const QJsonValue &v : q.value(u"changes"_s).toArray()) {
        const QJsonObject change = v.toObject();
        // A missing or non-numeric index becomes -1 and is reported by the range test.
        const int i = change.value(u"i"_s).toInt(-1);
        if (i < 0 || i >= items.size())
            return u"a change names item %1 of %2"_s.arg(i).arg(items.size());
        if (changed.contains(i))
            return u"item %1 is changed twice"_s.arg(i);
        changed << i;
        const QJsonObject item = items.at(i).toObject();
        // The symmetry is that of the shape after the change, since the new turn is drawn on it.
        const QString shape = change.value(u"s"_s).toString(item.value(u"s"_s).toString(u"circle"_s));
        // Hiding counts only when the item was shown before. The tests below are joined with "or",
        // so one visible alteration is enough.
        bool visible = change.value(u"hide"_s).toBool() && !item.value(u"hide"_s).toBool();
        visible |= change.contains(u"s"_s) && change.value(u"s"_s) != item.value(u"s"_s);
        visible |= change.contains(u"c"_s) && change.value(u"c"_s) != item.value(u"c"_s);
        visible |= change.contains(u"t"_s) && change.value(u"t"_s) != item.value(u"t"_s);
        // Position and size must move by more than 0.05. An absent size is read as 0.4, so a
        // change to 0.5 counts for an item that names no size.
        for (const QString &key : {u"x"_s, u"y"_s, u"r"_s})
            visible |=
                change.contains(key) && std::fabs(change.value(key).toDouble() -
                                                  item.value(key).toDouble(key == u"r"_s ? 0.4 : 0)) > 0.05;
        visible |=
            change.contains(u"rot"_s) && !same_turn(change.value(u"rot"_s).toDouble(),
                                                    item.value(u"rot"_s).toDouble(), symmetry_of(shape));
        if (!visible)
            return u"the change of item %1 cannot be seen"_s.arg(i);
    }
    // A moved item must land where no other item stands in the changed picture, or the player
    // sees two things on one place.
    auto cell_of = [&q, &items](int i) {
        // Works on a copy with the changed coordinates laid over it, so every item is placed as in
        // the second picture, not the first.
        QJsonObject item = items.at(i).toObject();
        for (const QJsonValue &v : q.value(u"changes"_s).toArray())
            if (v.toObject().value(u"i"_s).toInt(-1) == i)
                for (const QString &key : {u"x"_s, u"y"_s})
                    if (v.toObject().contains(key))
                        item.insert(key, v.toObject().value(key));
        return QPoint(item.value(u"x"_s).toInt(), item.value(u"y"_s).toInt());
    };
    const QJsonObject figure = q.value(u"figure"_s).toObject();
    // The rectangle covers columns 0 to w-1 and rows 0 to h-1; an absent side counts as 1.
    const QRect grid(0, 0, figure.value(u"w"_s).toInt(1), figure.value(u"h"_s).toInt(1));
    for (int i : changed)
        if (!grid.contains(cell_of(i)))
            return u"item %1 leaves the figure"_s.arg(i);
    // The other item is placed after its own change too, so two items may swap cells.
    for (int i : changed)
        for (int other = 0; other < items.size(); ++other)
            if (other != i && cell_of(other) == cell_of(i))
                return u"item %1 stands on item %2 in the changed picture"_s.arg(i).arg(other);
    // The changes may be listed in any order; sorting gives the answer list one fixed order to
    // match.
    std::sort(changed.begin(), changed.end());
    if (AnswerChecker::int_list(q.value(u"answer"_s)) != changed)
        return u"the answer does not list exactly the changed items"_s;
    // Counted from the drawn looks rather than from the change list, because the announced number
    // must fit what the player can find. Languages without a text are skipped.
    const qsizetype drawn = drawn_differences(q).size();
    for (const QString &lang : Locale::SUPPORTED)
        if (q.value(u"text"_s).toObject().contains(lang) && announced(q, lang) != drawn)
            return u"the %1 text asks for %2 differences, the pictures differ in %3 items"_s.arg(lang)
                .arg(announced(q, lang))
                .arg(drawn);
    // An empty string means checked with no finding, while no value means the question is of
    // another kind.
    return QString();
}
