#pragma once

#include "QuestionSet.h"
#include "SeededRandom.h"

// Colour and shape questions on drawn figures (which shape has a colour, what colour a shape
// has, counting, which colour is missing or most frequent), and the paint-mixing facts.
class ColorQuestions {
public:
    static MadeQuestion make(SeededRandom &rng, int stage, int slot);

private:
    static MadeQuestion shape_of_color(SeededRandom &rng, int stage);
    static MadeQuestion color_of_shape(SeededRandom &rng, int stage);
    static MadeQuestion find_colored_shape(SeededRandom &rng, int stage);
    static MadeQuestion count(SeededRandom &rng, int stage);
    static MadeQuestion count_colors(SeededRandom &rng, int stage);
    static MadeQuestion mixing(SeededRandom &rng, int stage);
    static MadeQuestion spell_color(SeededRandom &rng, int stage);
    static MadeQuestion absent_color(SeededRandom &rng, int stage);
    static MadeQuestion most_color(SeededRandom &rng, int stage);
};
