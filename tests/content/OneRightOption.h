#pragma once

#include "core/Question.h"

#include <QList>
#include <QString>
#include <functional>

// The verdict every fact check gives a choice question: exactly one option fits, and it is the
// option the record names as the answer.
class OneRightOption {
public:
    // Empty when it holds, else what is wrong, beginning with `what`.
    static QString verdict(const Question &question, const QList<int> &fitting, const QString &what);
    static QString verdict(const Question &question, const std::function<bool(int)> &fits,
                           const QString &what);
};
