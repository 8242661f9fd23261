#pragma once

#include "core/Question.h"

#include <QString>
#include <optional>

// Recomputes the answer of an arithmetic question from its English text ("What is 7 + 5?",
// "Which number is missing? __ × 4 = 28", "What is 25% of 80?") and compares it with the record.
class ArithmeticFacts {
public:
    // No value when the text is not an arithmetic question; else empty when the answer is right,
    // or what is wrong.
    static std::optional<QString> problem(const Question &question);

    // The value of an expression of whole numbers with + - × ÷ and brackets, × and ÷ first;
    // no value when it is malformed or a division leaves a remainder.
    static std::optional<qint64> evaluate(const QString &expression);
};
