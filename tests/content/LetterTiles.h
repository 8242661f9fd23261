#pragma once

#include "core/Question.h"

#include <QString>
#include <QStringList>

// The tiles a letters question shows in a language, taken from the record as the tiles widget
// takes them (before its shuffle), and whether the word can be spelled with them.
class LetterTiles {
public:
    static QStringList tiles(const Question &question, const QString &lang);
    // Empty when the tiles spell the word and the board has as many slots as the word has letters;
    // else what is wrong, for the test's message.
    static QString spelling_problem(const Question &question, const QString &lang);
};
