#pragma once

#include "QuestionSet.h"
#include "SeededRandom.h"

// Number sequences, figure patterns, odd one out, and deductions (orderings, weekdays, the clock)
// for the logic section.
class LogicQuestions {
public:
    static MadeQuestion make(SeededRandom &rng, int stage, int slot);

private:
    static MadeQuestion sequence(SeededRandom &rng, int stage, bool typed);
    static MadeQuestion pattern(SeededRandom &rng, int stage);
    static MadeQuestion odd_one_out(SeededRandom &rng, int stage);
    static MadeQuestion ordering(SeededRandom &rng, int stage);
    static MadeQuestion weekdays(SeededRandom &rng, int stage);
    static MadeQuestion clock(SeededRandom &rng, int stage);
};
