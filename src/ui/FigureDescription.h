#pragma once

#include "core/Figure.h"

#include <QString>

// A drawn figure in words, in a given language: each shown item's colour, shape and place on the
// grid ("an orange heart at the top left"), and how many there are. Screen readers read it for a
// figure's element; anything else that says a figure aloud builds its words here.
class FigureDescription {
public:
    static QString figure(const Figure &figure, const QString &language);
    static QString item(const Figure &figure, const FigureItem &item, const QString &language);

    // The table's name of the item's colour; a colour code is named after the nearest colour.
    static QString colour_name(const QString &colour);
    // "top_left" … "bottom_right", by the third of the grid the item's centre falls in.
    static QString place(const Figure &figure, const FigureItem &item);
};
