#pragma once

#include "QuestionSet.h"
#include "SeededRandom.h"

// Number sequences, figure patterns, odd one out and ordering deductions for the logic section.
class LogicQuestions {
public:
    static MadeQuestion make(SeededRandom &rng, int stage, int slot);

private:
    static MadeQuestion sequence(SeededRandom &rng, int stage, bool typed);
    static MadeQuestion pattern(SeededRandom &rng, int stage);
    static MadeQuestion odd_one_out(SeededRandom &rng, int stage);
    static MadeQuestion ordering(SeededRandom &rng, int stage);
    static MadeQuestion weekdays(SeededRandom &rng, int stage);
};
