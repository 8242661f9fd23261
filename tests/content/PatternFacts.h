#pragma once

#include "core/Question.h"

#include <QString>
#include <optional>

// Checks figure patterns ("Which shape completes the pattern?") and odd-one-out questions
// ("Which one is different from the others?") by the regularity of each trait of the items:
// shape, colour, turn, size and count.
class PatternFacts {
public:
    // No value when the question is neither form; else empty, or what is wrong.
    static std::optional<QString> problem(const Question &question);
};
