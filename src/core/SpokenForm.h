#pragma once

#include <QString>

// What a voice is given to say for a text on screen, in one of the game's languages: numbers as the
// language's words, the arithmetic signs as words in the order the eye reads them, and nothing a
// voice would stumble over or spell out (direction marks and isolates, other formatting characters,
// emoji, markup). Languages outside the game's are spoken with the English words.
class SpokenForm {
public:
    static QString of(const QString &text, const QString &language);
    // A whole number in words ("twenty one", "yirmi bir", "واحد وعشرون"); beyond the millions, the
    // digits one by one.
    static QString number(qint64 number, const QString &language);
    // The text without what never reaches a voice, its spaces run together.
    static QString plain(const QString &text);
};
