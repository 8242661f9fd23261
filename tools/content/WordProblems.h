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

    static Problem take_away(SeededRandom &rng, int high);
    static Problem put_together(SeededRandom &rng, int high);
    static Problem boxes(SeededRandom &rng);
    static Problem share(SeededRandom &rng);
};
