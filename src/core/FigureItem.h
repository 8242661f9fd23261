#pragma once

#include <QJsonObject>
#include <QString>

// One item of a figure: a shape centred in a grid cell. Missing or malformed keys take their defaults.
struct FigureItem {
    double x = 0.0;
    double y = 0.0;
    double r = 0.4; // radius in cells
    QString c = QStringLiteral("purple");
    double rot = 0.0; // degrees
    QString s = QStringLiteral("circle");
    QString t = QStringLiteral("?");
    bool hide = false; // not drawn, yet still hit by taps

    static FigureItem from_json(const QJsonObject &record);
    QJsonObject to_json() const;
    // The item as a change record of a difference question shows it: the record's keys replace ours.
    FigureItem changed(const QJsonObject &change) const;

    bool operator==(const FigureItem &other) const = default;
};
