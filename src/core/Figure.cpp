/*
 * Converts figures between JSON and structs and derives the altered copy for difference questions.
 */
#include "core/Figure.h"

#include "core/JsonValues.h"

using namespace Qt::StringLiterals;

Figure Figure::from_json(const QJsonValue &value)
{
    Figure figure;
    if (!value.isObject())
        return figure;
    const QJsonObject record = value.toObject();
    figure.w = JsonValues::real(record.value(u"w"), figure.w);
    figure.h = JsonValues::real(record.value(u"h"), figure.h);
    const QJsonArray items = record.value(u"items").toArray();
    figure.items.reserve(items.size());
    // An entry that is not an object becomes a default item instead of being skipped, so the items
    // after it keep the indices that changes refer to.
    for (const QJsonValue &item : items)
        figure.items.append(FigureItem::from_json(item.toObject()));
    return figure;
}

QJsonObject Figure::to_json() const
{
    QJsonArray list;
    for (const FigureItem &item : items)
        list.append(item.to_json());
    return QJsonObject{{u"w"_s, w}, {u"h"_s, h}, {u"items"_s, list}};
}

Figure Figure::changed(const QJsonArray &changes) const
{
    Figure copy = *this;
    for (const QJsonValue &value : changes) {
        const QJsonObject change = value.toObject();
        // A missing or non-numeric "i" gives -1, which the range check rejects, so such a change
        // does not land on item 0.
        const int index = JsonValues::whole(change.value(u"i"), -1);
        if (index >= 0 && index < copy.items.size())
            copy.items[index] = copy.items[index].changed(change);
    }
    return copy;
}
