#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The tall landscapes behind the stage road, five per set, and the plain screen backgrounds.
// Each set has its own palette; the middle of every tile stays open meadow, since the road winds
// there, and trees, rocks and water keep to the sides.
class MapArt {
public:
    static const QStringList SETS;
    static constexpr int TILES = 5;
    static constexpr int WIDTH = 720;
    static constexpr int HEIGHT = 1280;

    static QImage tile(const QString &set, int number);
    static QImage background(const QString &set);
};
