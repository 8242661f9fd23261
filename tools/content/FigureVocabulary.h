#pragma once

#include "Term.h"

#include <QJsonObject>
#include <QList>

// The colours and shapes that generated figures use, with the words that name them.
// Only colours that stay clearly apart on the white figure card are listed for figures:
// pink sits too close to the renderer's red, and white vanishes on the card.
struct FigureColor {
    QString key;       // the figure colour name
    Term name;         // capitalised, as an option
    Term word;         // as it stands inside a sentence
    QJsonObject typed; // accepted typed answers per language
    QString ar_masc;   // definite adjective after a masculine noun
    QString ar_fem;    // definite adjective after a feminine noun
};

struct FigureShape {
    QString key;   // the figure shape name
    Term name;     // capitalised, indefinite, as an option
    Term the;      // definite inside a sentence (Turkish: the bare noun)
    Term many;     // plural (Turkish keeps the singular after a count)
    QString tr_of; // Turkish genitive, "yıldızın"
    bool ar_feminine;
    bool turns; // whether a quarter or half turn changes how it looks
};

class FigureVocabulary {
public:
    static const QList<FigureColor> &colors();
    static const QList<FigureShape> &shapes();
    static QStringList color_keys();
    static QStringList shape_keys();
    // Shapes that a quick look at a small drawing may mistake for one another.
    static bool look_alike(const QString &a, const QString &b);
    // Colours close to this one that a careful look still tells apart (never pink for red).
    static QStringList near_colors(const QString &key);
    static const FigureColor &color(const QString &key);
    static const FigureShape &shape(const QString &key);

    // "the blue square" in every language, with the Arabic adjective agreeing with the noun.
    static Term colored_shape(const FigureShape &shape, const FigureColor &color);

    static QJsonObject item(double x, double y, const QString &shape, const QString &color, double r = 0.4,
                            double rot = 0);
    static QJsonObject figure(int w, int h, const QList<QJsonObject> &items);
    // A choice option drawn as a figure of one item.
    static QJsonObject single_option(const QString &shape, const QString &color, double rot = 0,
                                     double r = 0.4);
    static QJsonObject option(const QJsonObject &figure);
};
