#pragma once

#include "SeededRandom.h"
#include "Term.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

// Builds the question records generators share, so that every section writes choice and
// typed questions the same way.
class RecordMaker {
public:
    // A choice question whose options arrive correct answer first; they are shuffled here.
    static QJsonObject choice(SeededRandom &rng, const Term &text, QList<QJsonValue> options);
    // Whether a number may be asked as a typed answer: a hint on a typed answer shows its first
    // character and never its last, so a one-digit answer would make a paid hint show nothing.
    static bool can_type(int answer) { return answer >= 10; }
    // A typed answer; numbers are accepted as written in ASCII digits in every language.
    static QJsonObject number_input(const Term &text, int answer);
    // Options for a number: the answer first, then three distinct non-negative near misses.
    static QList<QJsonValue> number_options(SeededRandom &rng, int answer, QList<int> near_misses);
    static QJsonValue number(int n);
    // Compact JSON text, the key by which generators tell questions apart.
    static QString compact(const QJsonValue &value);
    static QString list_text(const QList<int> &numbers, const QString &separator);
};
