#include "DifferenceFacts.h"

#include "core/AnswerChecker.h"

#include <QJsonArray>
#include <QPoint>
#include <QRect>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The smallest turn, in degrees, that leaves a shape looking the same; 0 when none does.
double symmetry_of(const QString &shape)
{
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
    const double d = std::fmod(std::fabs(a - b), symmetry);
    return d < 1e-6 || symmetry - d < 1e-6;
}

} // namespace

std::optional<QString> DifferenceFacts::problem(const Question &q)
{
    if (q.type() != u"difference"_s || q.value(u"picture"_s).isString())
        return std::nullopt;
    const QJsonArray items = q.value(u"figure"_s).toObject().value(u"items"_s).toArray();
    QList<int> changed;
    for (const QJsonValue &v : q.value(u"changes"_s).toArray()) {
        const QJsonObject change = v.toObject();
        const int i = change.value(u"i"_s).toInt(-1);
        if (i < 0 || i >= items.size())
            return u"a change names item %1 of %2"_s.arg(i).arg(items.size());
        if (changed.contains(i))
            return u"item %1 is changed twice"_s.arg(i);
        changed << i;
        const QJsonObject item = items.at(i).toObject();
        const QString shape = change.value(u"s"_s).toString(item.value(u"s"_s).toString(u"circle"_s));
        bool visible = change.value(u"hide"_s).toBool() && !item.value(u"hide"_s).toBool();
        visible |= change.contains(u"s"_s) && change.value(u"s"_s) != item.value(u"s"_s);
        visible |= change.contains(u"c"_s) && change.value(u"c"_s) != item.value(u"c"_s);
        visible |= change.contains(u"t"_s) && change.value(u"t"_s) != item.value(u"t"_s);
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
        QJsonObject item = items.at(i).toObject();
        for (const QJsonValue &v : q.value(u"changes"_s).toArray())
            if (v.toObject().value(u"i"_s).toInt(-1) == i)
                for (const QString &key : {u"x"_s, u"y"_s})
                    if (v.toObject().contains(key))
                        item.insert(key, v.toObject().value(key));
        return QPoint(item.value(u"x"_s).toInt(), item.value(u"y"_s).toInt());
    };
    const QJsonObject figure = q.value(u"figure"_s).toObject();
    const QRect grid(0, 0, figure.value(u"w"_s).toInt(1), figure.value(u"h"_s).toInt(1));
    for (int i : changed)
        if (!grid.contains(cell_of(i)))
            return u"item %1 leaves the figure"_s.arg(i);
    for (int i : changed)
        for (int other = 0; other < items.size(); ++other)
            if (other != i && cell_of(other) == cell_of(i))
                return u"item %1 stands on item %2 in the changed picture"_s.arg(i).arg(other);
    std::sort(changed.begin(), changed.end());
    if (AnswerChecker::int_list(q.value(u"answer"_s)) != changed)
        return u"the answer does not list exactly the changed items"_s;
    return QString();
}
