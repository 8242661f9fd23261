#pragma once

#include "core/Question.h"

#include <QString>
#include <optional>

// How hard a question of a generated section is, read from the record as the player meets it:
// the family it belongs to and one number that grows with its difficulty (the size and kind of an
// operation, the grid to search, how much is shown to remember and for how long, the decoy
// letters). Within a family the number must never fall from one stage to the next.
class DifficultyMeasure {
public:
    struct Measure {
        QString family;
        double value = 0;
    };
    // No value for a question of no known family.
    static std::optional<Measure> of(const Question &question, const QString &lang);
};
