/*
 * Converts a price to and from JSON, reading absent or non-numeric parts as 0.
 */
#include "core/PointsBreakdown.h"

#include "core/JsonValues.h"

using namespace Qt::StringLiterals;

PointsBreakdown PointsBreakdown::from_json(const QJsonObject &record)
{
    PointsBreakdown points;
    points.base = JsonValues::whole(record.value(u"base"));
    points.speed = JsonValues::whole(record.value(u"speed"));
    points.combo = JsonValues::whole(record.value(u"combo"));
    points.penalty = JsonValues::whole(record.value(u"penalty"));
    // Taken as stored and not summed from the parts, so a record with a total alone keeps it while
    // the parts stay 0.
    points.total = JsonValues::whole(record.value(u"total"));
    return points;
}

QJsonObject PointsBreakdown::to_json() const
{
    return QJsonObject{{u"base"_s, base},
                       {u"speed"_s, speed},
                       {u"combo"_s, combo},
                       {u"penalty"_s, penalty},
                       {u"total"_s, total}};
}
