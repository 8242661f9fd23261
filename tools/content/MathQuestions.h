#pragma once

#include "QuestionSet.h"
#include "SeededRandom.h"

// Arithmetic that grows along the stages: sums and differences first, then tables, missing
// numbers, the order of operations, fractions and percentages.
class MathQuestions {
public:
    static MadeQuestion make(SeededRandom &rng, int stage, int slot);
};
