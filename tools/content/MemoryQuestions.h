#pragma once

#include "QuestionSet.h"
#include "SeededRandom.h"
#include "Term.h"

// Card matching to start with (the cards stay in view); from the middle stages on, something
// is shown to memorise first (a figure, a list of words or a number) and asked about after.
class MemoryQuestions {
public:
    static MadeQuestion make(SeededRandom &rng, int stage, int slot);

private:
    static MadeQuestion marked_card(SeededRandom &rng, int stage, int copies, const Term &text,
                                    const QString &tag);
    static MadeQuestion card_kinds(SeededRandom &rng, int stage);
    static MadeQuestion remembered_shape(SeededRandom &rng, int stage);
    static MadeQuestion remembered_item(SeededRandom &rng, int stage);
    static MadeQuestion remembered_color(SeededRandom &rng, int stage);
    static MadeQuestion remembered_count(SeededRandom &rng, int stage);
    static MadeQuestion remembered_words(SeededRandom &rng, int stage);
    static MadeQuestion remembered_position(SeededRandom &rng, int stage);
    static MadeQuestion remembered_number(SeededRandom &rng, int stage);
};
