#pragma once

#include "core/Question.h"

#include <QList>
#include <QString>
#include <optional>

// Works out "Which number comes next? 2, 4, 6, 8, ?" by the rules a child is taught (equal
// steps, doubling, growing steps, adding the two before, squares, two sequences woven together)
// and checks that the rules that fit the shown numbers agree on one next number: the recorded one.
class SequenceFacts {
public:
    // No value when the question is not a number sequence; else empty, or what is wrong.
    static std::optional<QString> problem(const Question &question);
    // Every next number that some rule fitting the terms gives, without repeats.
    static QList<qint64> predictions(const QList<qint64> &terms);
};
