#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

class QPainter;

// The small objects that stand beside a companion who fills in for a section without a character
// of its own: a magnifier for logic, a globe for general knowledge, and so on. Drawn in units of a
// size r about a centre, x to the right and y down.
class SectionProp {
public:
    static const QStringList IDS;

    // An unknown id draws nothing.
    static void paint(QPainter &painter, const QString &id, QPointF centre, double r);
};
