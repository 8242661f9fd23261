#pragma once

#include "Dictionary.h"

#include <QStringList>

// The words a board of letter tiles can spell: every arrangement of the answer's length, looked
// up in the language's dictionary.
class TileWords {
public:
    // Dictionary words other than `answer` (compared as the game judges a built word) that the
    // tiles spell with as many letters as the answer has, using at least one tile the answer
    // leaves over (a decoy); at most `limit` of them.
    static QStringList others(const QStringList &tiles, const QString &answer, const QString &lang,
                              const Dictionary &dictionary, int limit = 5);
};
