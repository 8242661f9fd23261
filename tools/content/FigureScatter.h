#pragma once

#include "SeededRandom.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// Places items on distinct random cells of a grid, the way most generated figures are laid out.
class FigureScatter {
public:
    struct Look {
        QString shape;
        QString color;
    };

    FigureScatter(SeededRandom &rng, int w, int h);

    int capacity() const { return _w * _h; }
    // The items in a random order of cells; fewer looks than cells leave cells empty.
    QList<QJsonObject> place(const QList<Look> &looks, double r = 0.4);
    QJsonObject figure(const QList<Look> &looks, double r = 0.4);

private:
    SeededRandom &_rng;
    int _w;
    int _h;
};
