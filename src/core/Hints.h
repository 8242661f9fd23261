#pragma once

#include "core/Question.h"

#include <QJsonObject>
#include <QString>

// What an answer widget reports it already has ("letters" revealed, differences "found"), and what a
// hint provider returns for it ("remove", "position" and "letter", "reveal"); empty data: nothing to give.
using HintState = QJsonObject;
using HintData = QJsonObject;

// The offline hint generator. It spends nothing and knows nothing of the player.
class Hints {
public:
    static HintData local_hint(const Question &question, const HintState &state, const QString &lang);

private:
    static HintData choice_hint(const Question &question);
    static HintData letter_hint(const Question &question, const HintState &state, const QString &lang);
    static HintData difference_hint(const Question &question, const HintState &state);
};
