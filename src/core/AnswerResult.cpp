/*
 * Turns an answer's verdict into a JSON record and back under the same keys. The player's own
 * response is left out in both directions, so a result read from a record has it null.
 */
#include "core/AnswerResult.h"

#include "core/JsonValues.h"

using namespace Qt::StringLiterals;

AnswerResult AnswerResult::from_json(const QJsonObject &record)
{
    AnswerResult result;
    result.question_id = JsonValues::string(record.value(u"question_id"));
    result.correct = JsonValues::flag(record.value(u"correct"));
    result.seconds = JsonValues::real(record.value(u"seconds"));
    result.timed_out = JsonValues::flag(record.value(u"timed_out"));
    result.points = PointsBreakdown::from_json(record.value(u"points").toObject());
    result.already_scored = JsonValues::flag(record.value(u"already_scored"));
    result.streak = JsonValues::whole(record.value(u"streak"));
    const QJsonValue response = record.value(u"correct_response");
    // A missing key reads as undefined, and a QJsonObject does not store undefined values. Turning
    // it into null keeps the key present when to_json() writes the result again.
    result.correct_response = response.isUndefined() ? QJsonValue() : response;
    return result;
}

QJsonObject AnswerResult::to_json() const
{
    return QJsonObject{{u"question_id"_s, question_id}, {u"correct"_s, correct},
                       {u"seconds"_s, seconds},         {u"timed_out"_s, timed_out},
                       {u"points"_s, points.to_json()}, {u"already_scored"_s, already_scored},
                       {u"streak"_s, streak},           {u"correct_response"_s, correct_response}};
}
