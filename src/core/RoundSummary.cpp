/*
 * Carries a round's outcome to and from JSON and splits its answer points into gains and losses.
 * to_json and from_json use the same keys, so a field added to one must be added to the other to
 * survive the trip. Three fields are written only under a condition, and the reader starts from
 * the struct's defaults. count_points works on the answers themselves and overwrites both of its
 * totals at each call.
 */
#include "core/RoundSummary.h"

#include "core/JsonValues.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

RoundSummary RoundSummary::from_json(const QJsonObject &record)
{
    RoundSummary summary;
    summary.attempt_id = JsonValues::string(record.value(u"attempt_id"));
    summary.section_id = JsonValues::string(record.value(u"section_id"));
    summary.stage = JsonValues::whole(record.value(u"stage"));
    summary.correct = JsonValues::whole(record.value(u"correct"));
    summary.wrong = JsonValues::whole(record.value(u"wrong"));
    summary.passed = JsonValues::flag(record.value(u"passed"));
    summary.stars = JsonValues::whole(record.value(u"stars"));
    summary.old_stars = JsonValues::whole(record.value(u"old_stars"));
    summary.answer_points = JsonValues::whole(record.value(u"answer_points"));
    summary.points_won = JsonValues::whole(record.value(u"points_won"));
    summary.points_lost = JsonValues::whole(record.value(u"points_lost"));
    summary.stage_bonus = JsonValues::whole(record.value(u"stage_bonus"));
    summary.total_points = JsonValues::whole(record.value(u"total_points"));
    // A missing key or a value of another type yields an empty array, so the loop simply does not
    // run.
    const QJsonArray scored = record.value(u"newly_scored").toArray();
    for (const QJsonValue &id : scored) {
        // Entries that are not strings are skipped; the others keep their order.
        if (id.isString())
            summary.newly_scored.append(id.toString());
    }
    summary.hints_used = JsonValues::whole(record.value(u"hints_used"));
    summary.pending = JsonValues::flag(record.value(u"pending"));
    const QJsonValue points_now = record.value(u"points_now");
    // Set only for a real number, so a balance of 0 stays distinct from no balance at all. It is
    // read as 64 bits, wider than the round's own points.
    if (points_now.isDouble())
        summary.points_now = JsonValues::whole64(points_now);
    summary.daily_date = JsonValues::string(record.value(u"daily_date"));
    return summary;
}

void RoundSummary::count_points(const QList<AnswerResult> &results)
{
    // Wide sums, so that many large totals cannot overflow before they are cut to int.
    qint64 won = 0;
    qint64 lost = 0;
    for (const AnswerResult &result : results) {
        // Subtracting a negative total makes the loss positive, and a total of 0 changes nothing.
        // Totals of 7, -2, 0 and -2 give 7 won and 4 lost.
        if (result.points.total > 0)
            won += result.points.total;
        else
            lost -= result.points.total;
    }
    // Only the upper edge needs a limit: both sums start at 0 and never shrink.
    points_won = int(std::min<qint64>(won, std::numeric_limits<int>::max()));
    points_lost = int(std::min<qint64>(lost, std::numeric_limits<int>::max()));
}

QJsonObject RoundSummary::to_json() const
{
    // These fields are always written, zeros and empty strings included.
    QJsonObject record{{u"attempt_id"_s, attempt_id},
                       {u"section_id"_s, section_id},
                       {u"stage"_s, stage},
                       {u"correct"_s, correct},
                       {u"wrong"_s, wrong},
                       {u"passed"_s, passed},
                       {u"stars"_s, stars},
                       {u"old_stars"_s, old_stars},
                       {u"answer_points"_s, answer_points},
                       {u"points_won"_s, points_won},
                       {u"points_lost"_s, points_lost},
                       {u"stage_bonus"_s, stage_bonus},
                       {u"total_points"_s, total_points},
                       {u"newly_scored"_s, QJsonArray::fromStringList(newly_scored)},
                       {u"hints_used"_s, hints_used}};
    if (pending)
        record.insert(u"pending"_s, true);
    // The optional is tested for presence, not value, so a balance of 0 is still written. As a
    // double it is exact up to 2^53.
    if (points_now)
        record.insert(u"points_now"_s, double(*points_now));
    if (is_daily())
        record.insert(u"daily_date"_s, daily_date);
    return record;
}
