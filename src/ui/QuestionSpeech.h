#pragma once

#include "core/Question.h"

#include <QString>

// What the game's voice says for a question, in a language: its text, then its figure described
// and its options in order ("1: …, 2: …", a drawn option by its description). A letters question
// spells none of its letters and a difference question says its instruction alone, so that the
// voice never gives an answer away. The text is in its spoken form (SpokenForm): numbers and signs
// in words.
class QuestionSpeech {
public:
    static QString question(const Question &question, const QString &language);
    // The memorise phase: its title, then the text or the figure to remember.
    static QString memorise(const Question &question, const QString &language);
};
