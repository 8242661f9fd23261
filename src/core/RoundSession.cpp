/*
 * Steps through a fixed list of questions and turns each answer into a result, then the results
 * into a summary. An answer enters through submit, which judges and prices it here, or through
 * record_remote, which takes the verdict from a JSON record. Both set the streak and then hand the
 * result to append, where the list grows and the index advances together, so the number of results
 * equals the index. The summary is worked out afresh from those results and the player's earlier
 * stars at each call and changes nothing.
 */
#include "core/RoundSession.h"

#include "core/AnswerChecker.h"
#include "core/PlayerProgress.h"
#include "core/Scoring.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

RoundSession::RoundSession(const QString &section_id, int stage, const QList<Question> &questions,
                           const PlayerProgress &player)
    : _section_id(section_id), _stage(stage), _questions(questions), _player(player), _attempt_id(new_id())
{
}

double RoundSession::recorded_seconds(double seconds)
{
    // Scaling by 100, rounding and scaling back keeps two decimals: 3.14159 becomes 314.159, then
    // 314, then 3.14.
    return std::round(seconds * 100.0) / 100.0;
}

QString RoundSession::new_id()
{
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray bytes(reinterpret_cast<const char *>(words.data()), sizeof(words));
    return QString::fromLatin1(bytes.toHex());
}

Question RoundSession::current() const
{
    // The list may not be indexed at its own size, which is where the index stands once the round
    // is over.
    return is_finished() ? Question() : _questions.at(_index);
}

AnswerResult RoundSession::submit(const QJsonValue &response, double seconds, bool timed_out)
{
    // Past the last question there is nothing to answer; a stray call must not change the round.
    if (is_finished())
        return AnswerResult();
    // Taken before append moves the index on, after which current() would give the next question.
    const Question question = current();
    AnswerResult result;
    result.question_id = question.id();
    // A time-out is wrong whatever the response holds; the checker is not even asked.
    result.correct = !timed_out && AnswerChecker::is_correct(question, response);
    result.timed_out = timed_out;
    // Updated before pricing, because the combo counts this answer too: a right answer after two
    // others is priced at a streak of 3, and a wrong one drops it to 0.
    _streak = result.correct ? _streak + 1 : 0;
    result.streak = _streak;
    result.already_scored = _player.has_scored(result.question_id);
    // No tier of the speed bonus reaches an endless time.
    const double priced = _untimed ? std::numeric_limits<double>::infinity() : seconds;
    result.points = Scoring::answer_points(result.correct, priced, _streak, result.already_scored);
    // Only the record is rounded. With a speed limit of 10 s, an answer after 10.004 s misses the
    // bonus although it is recorded as 10.0.
    result.seconds = recorded_seconds(seconds);
    // A question without an answer field gives a null value here.
    result.correct_response = question.contains(u"answer"_s) ? question.answer() : QJsonValue();
    return append(result);
}

AnswerResult RoundSession::record_remote(const QJsonObject &record, double seconds, bool timed_out)
{
    if (is_finished())
        return AnswerResult();
    // The service's verdict, with what only this side knows: which question, and the time taken.
    AnswerResult result = AnswerResult::from_json(record);
    // These three are set after parsing, so they replace whatever the record said about them.
    result.question_id = current().id();
    result.seconds = recorded_seconds(seconds);
    result.timed_out = timed_out;
    // The streak follows the record's own count instead of being worked out here, so streak()
    // agrees with the verdict just stored.
    _streak = result.streak;
    return append(result);
}

AnswerResult RoundSession::append(AnswerResult result)
{
    _results.append(result);
    ++_index;
    return result;
}

int RoundSession::correct_count() const
{
    // A correct answer counts here even if its question had already been scored and earned
    // nothing.
    return int(std::count_if(_results.cbegin(), _results.cend(),
                             [](const AnswerResult &result) { return result.correct; }));
}

RoundSummary RoundSession::summary() const
{
    RoundSummary summary;
    summary.attempt_id = _attempt_id;
    summary.section_id = _section_id;
    summary.stage = _stage;
    summary.correct = correct_count();
    summary.wrong = int(_results.size()) - summary.correct;
    // Added up in 64 bits so that extreme prices cannot overflow before the clamp below. One right
    // answer at 5 and four wrong at -2 sum to -3, which becomes 0.
    qint64 sum = 0;
    for (const AnswerResult &result : _results) {
        sum += result.points.total;
        if (result.correct && !result.already_scored)
            summary.newly_scored.append(result.question_id);
    }
    summary.answer_points = int(std::clamp<qint64>(sum, 0, std::numeric_limits<int>::max()));
    // Works from the single results, so the floor above does not hide losses: that same round
    // reports 5 won and 8 lost.
    summary.count_points(_results);
    summary.passed = Scoring::passed(summary.correct);
    // The pass decides first; stars the table grants for a count below the pass mark are not
    // given.
    summary.stars = summary.passed ? Scoring::stars_for(summary.correct) : 0;
    summary.old_stars = _player.stars(_section_id, _stage);
    // Needs both star counts, so it comes after them.
    summary.stage_bonus = Scoring::stage_bonus(summary.old_stars, summary.stars);
    // Widened before adding, since two ints near their limit would overflow. Unlike the answer
    // points, this total has no floor at 0.
    summary.total_points =
        int(std::clamp<qint64>(qint64(summary.answer_points) + summary.stage_bonus,
                               std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    summary.hints_used = _hints_used;
    return summary;
}
