#pragma once

#include "core/Question.h"

#include <QString>
#include <optional>

// Recomputes from the figure what a colour, shape, card or mixing question asks ("Which shape is
// red?", "How many stars were there?", "Which card has no twin?") and checks that exactly one
// option is right and that it is the recorded one.
class FigureFacts {
public:
    // No value when the question is not of a form it knows; else empty, or what is wrong.
    static std::optional<QString> problem(const Question &question);
};
