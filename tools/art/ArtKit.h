#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRandomGenerator>
#include <QString>

// Small helpers every drawing of the art tool shares.
class ArtKit {
public:
    // A fixed hash (not qHash, which is salted per run), so that every run draws the same picture.
    static quint32 seed_of(const QString &text, int number = 0);
    static double uniform(QRandomGenerator &random, double low, double high);
};
