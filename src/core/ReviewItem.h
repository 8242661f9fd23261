#pragma once

#include "core/AnswerResult.h"
#include "core/Question.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

class RoundSession;

// One question of a finished round as the player looks back on it: the record as it was played
// (online, with the service's correct answer stored in it), what the player gave and the verdict.
struct ReviewItem {
    Question question;
    QJsonValue response; // null: no answer (the time ran out)
    bool correct = false;

    bool answered() const { return !response.isNull() && !response.isUndefined(); }
    // The texts of the player's answer and of the right one in the language; empty where the answer is
    // no text (a figure option, a difference's taps): the review then shows the figure instead.
    QString given_text(const QString &lang) const;
    QString right_text(const QString &lang) const;
    // The option the player chose when it is a figure, else an empty record.
    QJsonObject given_figure() const;
    QJsonObject right_figure() const;
    // The content's one-line explanation in the language, empty when it has none.
    QString explain_text(const QString &lang) const;

    // The round's questions in order, one per recorded answer.
    static QList<ReviewItem> of_round(const RoundSession &session);
    // The screen's parameters carry them as JSON; entries that hold no question record are dropped.
    static QJsonArray to_json(const QList<ReviewItem> &items);
    static QList<ReviewItem> from_json(const QJsonArray &array);
};
