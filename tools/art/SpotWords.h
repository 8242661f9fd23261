#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QString>

// What changed at one spot of a photo pair, in each of the game's languages, for a screen reader
// to say when the player finds it: the thing, where it stands in the photo, and how it differs
// ("the boat at the bottom left is missing"). Photos are never mirrored, so left is the photo's left.
class SpotWords {
public:
    enum class Change { Colour, Gone, Bigger, Turned, Detail };

    // `thing` is a key of the nouns table ("tree", "boat", …); `at` the spot's centre as fractions
    // of the photo. {"ar": …, "tr": …, "en": …}, the content's localized text.
    static QJsonObject describe(const QString &thing, Change change, QPointF at);
    static bool knows(const QString &thing);
};
