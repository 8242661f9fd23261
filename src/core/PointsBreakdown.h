#pragma once

#include <QJsonObject>

// The price of one answer. A breakdown from the online service may carry its total alone.
struct PointsBreakdown {
    int base = 0;
    int speed = 0;
    int combo = 0;
    int penalty = 0; // 0 or negative
    int total = 0;   // may be negative

    static PointsBreakdown from_json(const QJsonObject &record);
    QJsonObject to_json() const;

    bool operator==(const PointsBreakdown &other) const = default;
};
