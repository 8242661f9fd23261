#pragma once

#include "core/Question.h"

#include <QString>
#include <optional>

// Works out ordering puzzles ("Ali is taller than Omar. ... Who is the shortest?"), weekday sums
// ("If today is Monday, what day will it be in 3 days?") and clock sums ("It is 10 o'clock now.
// What time will it be in 4 hours?") from their English text.
class DeductionFacts {
public:
    // No value when the question is not of a form it knows; else empty, or what is wrong.
    static std::optional<QString> problem(const Question &question);
};
