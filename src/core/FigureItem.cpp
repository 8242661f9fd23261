/*
 * Reads, alters and writes one item. The keys are parsed in changed() alone: from_json applies a
 * record to a default item, so the struct's initial values become the defaults.
 */
#include "core/FigureItem.h"

#include "core/JsonValues.h"

using namespace Qt::StringLiterals;

FigureItem FigureItem::from_json(const QJsonObject &record)
{
    return FigureItem().changed(record);
}

FigureItem FigureItem::changed(const QJsonObject &change) const
{
    // The fallbacks are this item's own values, so a change record needs only the keys that
    // differ.
    FigureItem item = *this;
    item.x = JsonValues::real(change.value(u"x"), x);
    item.y = JsonValues::real(change.value(u"y"), y);
    item.r = JsonValues::real(change.value(u"r"), r);
    item.c = JsonValues::string(change.value(u"c"), c);
    item.rot = JsonValues::real(change.value(u"rot"), rot);
    item.s = JsonValues::string(change.value(u"s"), s);
    item.t = JsonValues::string(change.value(u"t"), t);
    item.hide = JsonValues::flag(change.value(u"hide"), hide);
    return item;
}

QJsonObject FigureItem::to_json() const
{
    return QJsonObject{{u"x"_s, x},     {u"y"_s, y}, {u"r"_s, r}, {u"c"_s, c},
                       {u"rot"_s, rot}, {u"s"_s, s}, {u"t"_s, t}, {u"hide"_s, hide}};
}
