#pragma once

#include "SeededRandom.h"
#include "Term.h"

#include <QList>

// Arithmetic told as a small story about children and things they count (pencils, apples, ...),
// with the nouns in the form each language gives them after a number.
class WordProblems {
public:
    struct Problem {
        Term text;
        int result;
        QList<int> slips;
    };

    // One step: `low` .. `high` things in the box, a two-digit number of them taken.
    static Problem take_away(SeededRandom &rng, int low, int high);
    static Problem put_together(SeededRandom &rng, int high);
    static Problem boxes(SeededRandom &rng);
    static Problem share(SeededRandom &rng, int low, int high);
    // Two steps, with three-digit amounts.
    static Problem take_away_twice(SeededRandom &rng);
    static Problem put_together_thrice(SeededRandom &rng);
    static Problem boxes_then_give(SeededRandom &rng);
};
