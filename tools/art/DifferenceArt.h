#pragma once

#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

// The photo pairs of spot-the-difference questions: a busy little scene and a copy with five
// things changed (a colour, a missing object, a size, a turn, a detail). Each pair comes with the
// spots where the changes are, as fractions of the photo.
class DifferenceArt {
public:
    static const QStringList SCENES;
    static constexpr int WIDTH = 600;
    static constexpr int HEIGHT = 676;
    static constexpr int CHANGES = 5;

    struct Pair {
        QImage a;
        QImage b;
        QJsonArray spots;        // each [x, y, r]: centre as fractions of width and height, radius of width
        QJsonArray descriptions; // for each spot, what changed there in words of every language
    };

    static Pair render(const QString &scene);
};
