#pragma once

#include "core/Section.h"

#include <QString>

class QWidget;

// The round's two screens wear the section being played: its colours, its map behind a veil, its
// character. This finds that section and builds the frame in it.
class SectionFrame {
public:
    // The section of that id, or the catalog's first when the catalog holds no such section.
    static Section find(const QString &id);
    // The screen frame in the section's colours over its map; returns the frame's main column.
    static QWidget *build(QWidget *root, const Section &section, double max_width, int bubble_seed);
};
