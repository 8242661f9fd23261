#include "PatternFacts.h"

#include "OneRightOption.h"
#include "core/Locale.h"

#include <QJsonArray>
#include <QMap>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The traits of an item that the eye compares, as texts so that every trait is handled alike.
QStringList traits(const QJsonObject &item)
{
    const double rot = std::fmod(std::fmod(item.value(u"rot"_s).toDouble(), 360) + 360, 360);
    return {item.value(u"s"_s).toString(u"circle"_s), item.value(u"c"_s).toString(u"purple"_s),
            QString::number(rot), QString::number(item.value(u"r"_s).toDouble(0.4), 'f', 2)};
}

// The next value of a trait: repeating with the shortest period that the row shows at least
// once again, else growing in equal steps (turns counted round the circle); empty when neither.
QString next_of(const QStringList &values, bool numeric, bool circular)
{
    const qsizetype n = values.size();
    for (qsizetype p = 1; p < n; ++p) {
        bool repeats = true;
        for (qsizetype i = p; i < n && repeats; ++i)
            repeats = values[i] == values[i - p];
        if (repeats)
            return values[n - p];
    }
    if (!numeric || n < 3)
        return QString();
    auto step = [&](qsizetype i) {
        double d = values[i].toDouble() - values[i - 1].toDouble();
        return circular ? std::fmod(d + 360, 360) : d;
    };
    for (qsizetype i = 2; i < n; ++i)
        if (std::fabs(step(i) - step(1)) > 1e-6)
            return QString();
    const double next = values[n - 1].toDouble() + step(1);
    return circular ? QString::number(std::fmod(next, 360)) : QString::number(next, 'f', 2);
}

QJsonArray option_items(const QJsonValue &option)
{
    return option.toObject().value(u"figure"_s).toObject().value(u"items"_s).toArray();
}

std::optional<QString> pattern(const Question &q)
{
    QJsonArray row = q.value(u"figure"_s).toObject().value(u"items"_s).toArray();
    if (row.isEmpty() || row.last().toObject().value(u"s"_s).toString() != u"text"_s)
        return u"the row does not end in the place to fill"_s;
    row.removeLast();
    QStringList expected;
    for (int t = 0; t < 4; ++t) {
        QStringList values;
        for (const QJsonValue &item : row)
            values << traits(item.toObject()).at(t);
        const QString next = next_of(values, t >= 2, t == 2);
        if (next.isEmpty())
            return u"trait %1 of the row follows no rule"_s.arg(t);
        expected << next;
    }
    QList<int> right;
    const QJsonArray options = q.value(u"options"_s).toArray();
    for (int i = 0; i < options.size(); ++i) {
        const QJsonArray items = option_items(options.at(i));
        if (items.size() == 1 && traits(items.first().toObject()) == expected)
            right << i;
    }
    return OneRightOption::verdict(q, right, u"the pattern continues with "_s + expected.join(u' '));
}

std::optional<QString> odd_one(const Question &q)
{
    const QJsonArray options = q.value(u"options"_s).toArray();
    // Per trait, the value each option shows: all its items' values, sorted, and for the whole
    // option its item count and whether its items share one shape.
    QList<QStringList> per_option;
    for (const QJsonValue &o : options) {
        QList<QStringList> columns(4);
        const QJsonArray items = option_items(o);
        for (const QJsonValue &item : items) {
            const QStringList t = traits(item.toObject());
            for (int k = 0; k < 4; ++k)
                columns[k] << t.at(k);
        }
        QStringList summary;
        for (QStringList &c : columns) {
            const bool alike = c.count(c.value(0)) == c.size();
            c.sort();
            summary << c.join(u',');
            if (&c == &columns.first())
                summary << (alike ? u"alike"_s : u"mixed"_s);
        }
        summary << QString::number(items.size());
        per_option << summary;
    }
    QList<int> odd;
    for (int trait = 0; trait < per_option.value(0).size(); ++trait) {
        QMap<QString, QList<int>> by_value;
        for (int i = 0; i < per_option.size(); ++i)
            by_value[per_option[i][trait]] << i;
        // A trait points at an option when that option alone differs from all the others.
        if (by_value.size() == 2 && per_option.size() >= 3)
            for (const QList<int> &group : by_value)
                if (group.size() == 1 && !odd.contains(group.first()))
                    odd << group.first();
    }
    return OneRightOption::verdict(q, odd, u"the odd one out"_s);
}

} // namespace

std::optional<QString> PatternFacts::problem(const Question &q)
{
    const QString en = Locale::text_in(q.value(u"text"_s), u"en"_s);
    if (en == u"Which shape completes the pattern?"_s)
        return pattern(q);
    if (en == u"Which one is different from the others?"_s)
        return odd_one(q);
    return std::nullopt;
}
