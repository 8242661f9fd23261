#pragma once

#include "core/PointsBreakdown.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The verdict on one answer of a round.
struct AnswerResult {
    QString question_id;
    bool correct = false;
    double seconds = 0.0; // rounded to 0.01 s
    bool timed_out = false;
    PointsBreakdown points;
    bool already_scored = false;
    int streak = 0;              // after this answer
    QJsonValue correct_response; // the question's answer, or null
    // What the player gave, as the answer widget reported it (null for a time-out); kept for the
    // round's review, never sent with the result.
    QJsonValue response;

    static AnswerResult from_json(const QJsonObject &record);
    QJsonObject to_json() const;
};
