#pragma once

#include "core/FigureItem.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

// A grid of cells with items drawn on it, in drawing order; an item's index is its identity.
struct Figure {
    double w = 4.0;
    double h = 4.0;
    QList<FigureItem> items;

    // Anything that is not an object gives the default empty 4 x 4 figure.
    static Figure from_json(const QJsonValue &value);
    QJsonObject to_json() const;
    // The changed copy of a difference question: each change names an item by "i" and replaces its keys.
    // Changes naming no existing item are ignored.
    Figure changed(const QJsonArray &changes) const;

    bool operator==(const Figure &other) const = default;
};
