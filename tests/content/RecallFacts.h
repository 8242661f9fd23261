#pragma once

#include "core/Question.h"

#include <QString>
#include <optional>

// Checks questions about a remembered text (a list of words, a number) against that text.
class RecallFacts {
public:
    // No value when the question is not of a form it knows; else empty, or what is wrong.
    static std::optional<QString> problem(const Question &question);
};
