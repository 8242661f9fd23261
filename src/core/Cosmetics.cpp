/*
 * Reads the shop's catalogue from the game rules and answers lookups on it. Lookups go through the
 * filtered list, so they never return an entry that is not for sale. The rule is read again on
 * each call, and nothing is cached.
 */
#include "core/Cosmetics.h"

#include "core/Scoring.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

QList<Cosmetics::Item> Cosmetics::items()
{
    QList<Item> found;
    const QJsonObject catalogue = Scoring::rule(u"cosmetics"_s, QJsonObject()).toObject();
    // QJsonObject keeps its keys sorted, which is where the order by id comes from.
    for (auto it = catalogue.constBegin(); it != catalogue.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const QJsonValue price = entry.value(u"price"_s);
        Item item{it.key(), entry.value(u"kind"_s).toString(), entry.value(u"character"_s).toString(),
                  int(price.toDouble()), QString()};
        const bool known = item.kind == THEME || (item.kind == ACCESSORY && !item.character.isEmpty());
        // A price of 0 is accepted; a negative one is not.
        if (!known || !price.isDouble() || item.price < 0)
            continue;
        if (item.kind == THEME) {
            item.character.clear();
            item.tint = entry.value(u"tint"_s).toString();
        }
        found.append(item);
    }
    return found;
}

std::optional<Cosmetics::Item> Cosmetics::find(const QString &id)
{
    for (const Item &item : items()) {
        if (item.id == id)
            return item;
    }
    return std::nullopt;
}

QString Cosmetics::accessory_for(const QString &character)
{
    for (const Item &item : items()) {
        if (item.kind == ACCESSORY && item.character == character)
            return item.id;
    }
    return {};
}
