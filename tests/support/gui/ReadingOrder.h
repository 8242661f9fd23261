#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Whether named elements of a screen stand in reading order: each next one lower down, or on the
// same row further toward the reading end (rightward left to right, leftward right to left).
class ReadingOrder {
public:
    // The first pair out of order as "A then B"; empty when all of them follow each other.
    static QString first_break(QWidget *screen, const QStringList &names, bool right_to_left);
};
