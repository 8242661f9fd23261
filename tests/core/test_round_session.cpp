/*
 * Drives RoundSession from its first question to its summary and checks the numbers on the way.
 * Each submit judges the response to the current question, prices it, stores an AnswerResult and
 * moves on; record_remote does the same with a verdict handed in from outside. The summary then
 * adds up the results and compares the stars with those the player already holds, so stars and
 * scored ids must be set on MemoryProgress beforehand. Tests that depend on particular prices or
 * star limits write their rules before they create the session. The last tests take both record
 * types through JSON.
 */
#include "ContentFixture.h"
#include "MemoryProgress.h"
#include "core/Locale.h"
#include "core/RoundSession.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Five choice questions q1..q5 whose right option is 1.
QList<Question> five_questions()
{
    QList<Question> questions;
    // The ids follow the position, so the third answer of a round always belongs to q3. Tests that
    // mark a question as already scored rely on this.
    for (int i = 1; i <= 5; ++i) {
        questions.append(Question(QJsonObject{{u"id"_s, u"q%1"_s.arg(i)},
                                              {u"type"_s, u"choice"_s},
                                              {u"options"_s, QJsonArray{u"a"_s, u"b"_s, u"c"_s}},
                                              {u"answer"_s, 1}}));
    }
    return questions;
}

QJsonObject standard_rules()
{
    // An answer within 3 seconds earns 3 extra points and one within 6 seconds earns 1. Three,
    // four or five right answers give one, two or three stars.
    return QJsonObject{
        {u"speed_bonus"_s, QJsonArray{QJsonObject{{u"within_seconds"_s, 3}, {u"points"_s, 3}},
                                      QJsonObject{{u"within_seconds"_s, 6}, {u"points"_s, 1}}}},
        {u"stars_by_correct"_s, QJsonObject{{u"3"_s, 1}, {u"4"_s, 2}, {u"5"_s, 3}}}};
}

// Typed as QJsonValue because that is what submit takes: an option index here, a string for typed
// answers elsewhere.
const QJsonValue RIGHT = 1;
const QJsonValue WRONG = 0;

} // namespace

class TestRoundSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void starts_at_the_first_question()
    {
        ContentFixture content;
        MemoryProgress player;
        const RoundSession session(u"logic"_s, 4, five_questions(), player);
        QCOMPARE(session.section_id(), u"logic"_s);
        QCOMPARE(session.stage(), 4);
        QCOMPARE(session.index(), 0);
        QCOMPARE(session.streak(), 0);
        QCOMPARE(session.hints_used(), 0);
        QVERIFY(!session.remote());
        QVERIFY(!session.is_finished());
        QCOMPARE(session.current().id(), u"q1"_s);
        // Having the same id would not be enough: the current question has to be the very record
        // that stands first in the list.
        QVERIFY(session.current().same_record(session.questions().first()));
    }

    void attempt_ids_are_fresh_lower_hex()
    {
        ContentFixture content;
        MemoryProgress player;
        const RoundSession first(u"logic"_s, 1, five_questions(), player);
        const RoundSession second(u"logic"_s, 1, five_questions(), player);
        // 32 lower-case hex digits, with no dashes or braces as in the usual text form of a UUID.
        const QRegularExpression hex(u"^[0-9a-f]{32}$"_s);
        QVERIFY2(hex.match(first.attempt_id()).hasMatch(), qPrintable(first.attempt_id()));
        QVERIFY2(hex.match(second.attempt_id()).hasMatch(), qPrintable(second.attempt_id()));
        QVERIFY(first.attempt_id() != second.attempt_id());
        // A set drops repeats, so a size of 200 means that no two of the 200 ids were equal.
        QSet<QString> ids;
        for (int i = 0; i < 200; ++i)
            ids.insert(RoundSession::new_id());
        QCOMPARE(ids.size(), 200);
    }

    void submit_judges_prices_and_advances()
    {
        ContentFixture content;
        content.write_rules(standard_rules());
        MemoryProgress player;
        RoundSession session(u"logic"_s, 1, five_questions(), player);
        // 2.004 seconds are stored as 2.0. The price is 5 for a right answer plus 3 for speed, 8
        // in all.
        const AnswerResult first = session.submit(RIGHT, 2.004);
        QCOMPARE(first.question_id, u"q1"_s);
        QVERIFY(first.correct);
        QCOMPARE(first.seconds, 2.0);
        QCOMPARE(first.streak, 1);
        QCOMPARE(first.points.total, 5 + 3);
        QCOMPARE(first.correct_response, QJsonValue(1));
        const AnswerResult second = session.submit(RIGHT, 4.0);
        QCOMPARE(second.streak, 2);
        // At 4 seconds only the second speed step applies: 5 + 1 for speed + 1 for the streak of
        // two = 7.
        QCOMPARE(second.points.total, 5 + 1 + 1);
        QCOMPARE(session.index(), 2);
        QCOMPARE(session.current().id(), u"q3"_s);
        QCOMPARE(session.results().size(), 2);
    }

    void speed_is_priced_on_the_unrounded_time()
    {
        ContentFixture content;
        content.write_rules(standard_rules());
        MemoryProgress player;
        RoundSession session(u"logic"_s, 1, five_questions(), player);
        // 3.004 is stored as 3.0, which would earn the 3 points of the first step. The single
        // point shows that the price is taken before the rounding.
        const AnswerResult result = session.submit(RIGHT, 3.004);
        QCOMPARE(result.seconds, 3.0);
        QCOMPARE(result.points.speed, 1);
    }

    void an_untimed_round_pays_no_speed_bonus()
    {
        ContentFixture content;
        content.write_rules(standard_rules());
        MemoryProgress player;
        RoundSession session(u"logic"_s, 1, five_questions(), player);
        // Must be set before the first submit here, since each answer is priced at the moment it
        // is given.
        session.set_untimed(true);
        // Even an instant answer: without a clock there is no speed to reward. The rest is paid.
        const AnswerResult first = session.submit(RIGHT, 0.0);
        QCOMPARE(first.points.speed, 0);
        QCOMPARE(first.points.total, 5);
        QCOMPARE(first.seconds, 0.0);
        const AnswerResult wrong = session.submit(WRONG, 1.0);
        // For a wrong answer the penalty is the whole price: no base, speed or streak points are
        // mixed in.
        QCOMPARE(wrong.points.total, wrong.points.penalty);
        QVERIFY(wrong.points.penalty < 0);
        // The sum comes out like this only while the penalty is no larger than the 5 points
        // earned, because the summary does not let answer points fall below zero.
        QCOMPARE(session.summary().answer_points, 5 + wrong.points.penalty);
    }

    void timed_out_is_wrong_and_breaks_the_streak_data()
    {
        QTest::addColumn<bool>("scored_before");
        QTest::addColumn<int>("total");
        // Under the default rules a wrong answer costs 2 points. A question scored in an earlier
        // round is worth nothing either way, so failing it is free.
        QTest::newRow("new question pays the penalty") << false << -2;
        QTest::newRow("scored question costs nothing") << true << 0;
    }

    void timed_out_is_wrong_and_breaks_the_streak()
    {
        QFETCH(bool, scored_before);
        QFETCH(int, total);
        ContentFixture content;
        MemoryProgress player;
        // The mark goes on q3 because two right answers come first, to build a streak that the
        // time-out can break.
        if (scored_before)
            player.add_scored(u"q3"_s);
        RoundSession session(u"logic"_s, 1, five_questions(), player);
        session.submit(RIGHT, 1);
        session.submit(RIGHT, 1);
        // The right answer given as time ran out still counts as wrong.
        const AnswerResult result = session.submit(RIGHT, 20.0, true);
        QVERIFY(!result.correct);
        QVERIFY(result.timed_out);
        QCOMPARE(result.streak, 0);
        QCOMPARE(session.streak(), 0);
        QCOMPARE(result.already_scored, scored_before);
        QCOMPARE(result.points.total, total);
    }

    void judged_in_the_current_language()
    {
        ContentFixture content;
        MemoryProgress player;
        const Question input(QJsonObject{
            {u"id"_s, u"w"_s},
            {u"type"_s, u"input"_s},
            {u"answer"_s, QJsonObject{{u"tr"_s, QJsonArray{u"kedi"_s}}, {u"en"_s, QJsonArray{u"cat"_s}}}}});
        Locale::set_current(u"tr"_s);
        // The same question is used twice, so that both spellings are judged against one answer
        // list. Turkish lower-casing turns the dotted capital İ into i, which makes KEDİ match
        // kedi, while cat belongs to English and is refused.
        RoundSession session(u"logic"_s, 1, {input, input}, player);
        QVERIFY(session.submit(u"KEDİ"_s, 1).correct);
        QVERIFY(!session.submit(u"cat"_s, 1).correct);
    }

    void summary_clamps_answer_points_at_zero()
    {
        ContentFixture content;
        MemoryProgress player;
        // The right answers below fall on q2 and q4. Marking them as scored makes them pay
        // nothing, so only the penalties for q1, q3 and q5 count: 3 × -2 = -6, shown as 0.
        player.add_scored(u"q2"_s);
        player.add_scored(u"q4"_s);
        RoundSession session(u"logic"_s, 1, five_questions(), player);
        for (const QJsonValue &response : {WRONG, RIGHT, WRONG, RIGHT, WRONG})
            session.submit(response, 1.0);
        QVERIFY(session.is_finished());
        // After the last answer there is no current question, and an empty one is returned instead
        // of reading past the list.
        QVERIFY(session.current().is_empty());
        const RoundSummary summary = session.summary();
        QCOMPARE(summary.correct, 2);
        QCOMPARE(summary.wrong, 3);
        QCOMPARE(summary.answer_points, 0);
        QVERIFY(summary.newly_scored.isEmpty());
        QVERIFY(!summary.passed);
        QCOMPARE(summary.total_points, 0);
    }

    void summary_stars_and_stage_bonus_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("old_stars");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<int>("stars");
        QTest::addColumn<int>("stage_bonus");
        // Only stars beyond the old count are paid, 5 points each: from 0 to 1 star gives 5, from
        // 2 to 3 gives 5, and 1 star after 3 gives 0 rather than a deduction. Two right answers do
        // not pass, so they earn no stars.
        QTest::newRow("three right pass with one star")
            << QList<bool>{true, false, true, false, true} << 0 << true << 1 << 5;
        QTest::newRow("two right fail")
            << QList<bool>{true, false, false, false, true} << 0 << false << 0 << 0;
        QTest::newRow("five right over two stars")
            << QList<bool>{true, true, true, true, true} << 2 << true << 3 << 5;
        QTest::newRow("fewer stars than before")
            << QList<bool>{true, true, true, false, false} << 3 << true << 1 << 0;
    }

    void summary_stars_and_stage_bonus()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(int, old_stars);
        QFETCH(bool, passed);
        QFETCH(int, stars);
        QFETCH(int, stage_bonus);
        ContentFixture content;
        content.write_rules(standard_rules());
        MemoryProgress player;
        player.set_stars(u"logic"_s, 2, old_stars);
        // If these three stars were counted for stage 2, no row could gain a new star and the
        // bonus would be 0 throughout.
        player.set_stars(u"logic"_s, 3, 3); // another stage must not count
        RoundSession session(u"logic"_s, 2, five_questions(), player);
        // Ten seconds lie beyond both speed steps, so speed adds nothing to the answer points.
        for (bool right : answers)
            session.submit(right ? RIGHT : WRONG, 10.0);
        const RoundSummary summary = session.summary();
        QCOMPARE(summary.passed, passed);
        QCOMPARE(summary.stars, stars);
        QCOMPARE(summary.old_stars, old_stars);
        QCOMPARE(summary.stage_bonus, stage_bonus);
        QCOMPARE(summary.total_points, summary.answer_points + stage_bonus);
        QCOMPARE(summary.section_id, u"logic"_s);
        QCOMPARE(summary.stage, 2);
        QCOMPARE(summary.attempt_id, session.attempt_id());
    }

    void replay_of_a_scored_stage_pays_only_new_stars()
    {
        ContentFixture content;
        content.write_rules(standard_rules());
        MemoryProgress player;
        for (int i = 1; i <= 5; ++i)
            player.add_scored(u"q%1"_s.arg(i));
        // One old star against three earned now leaves two new ones, 2 × 5 = 10. That is the whole
        // total, as answers to scored questions pay 0.
        player.set_stars(u"logic"_s, 1, 1);
        RoundSession session(u"logic"_s, 1, five_questions(), player);
        for (int i = 0; i < 5; ++i) {
            const AnswerResult result = session.submit(RIGHT, 1.0);
            QCOMPARE(result.points.total, 0);
            QCOMPARE(result.streak, i + 1); // the streak still counts
        }
        const RoundSummary summary = session.summary();
        QCOMPARE(summary.answer_points, 0);
        QVERIFY(summary.newly_scored.isEmpty());
        QCOMPARE(summary.stars, 3);
        QCOMPARE(summary.stage_bonus, 10);
        QCOMPARE(summary.total_points, 10);
    }

    void absurd_rules_saturate_the_round_total()
    {
        ContentFixture content;
        // A minimum of 1 lets a round of one question pass, and its one right answer gives 3
        // stars. The bonus would be 3 × 1,000,000,000, which no longer fits in an int.
        content.write_rules({{u"points_correct"_s, 2.0e9},
                             {u"pass_min_correct"_s, 1},
                             {u"stars_by_correct"_s, QJsonObject{{u"1"_s, 3}}},
                             {u"stage_bonus_per_new_star"_s, 1.0e9}});
        MemoryProgress player;
        RoundSession session(u"logic"_s, 1, five_questions().mid(0, 1), player);
        session.submit(RIGHT, 1.0);
        const RoundSummary summary = session.summary();
        // Two billion still fits below INT_MAX, 2,147,483,647, and stays exact. The bonus stops at
        // the limit, and adding the two must stop there as well instead of wrapping to a negative
        // number.
        QCOMPARE(summary.answer_points, 2000000000);
        QCOMPARE(summary.stage_bonus, INT_MAX);
        QCOMPARE(summary.total_points, INT_MAX);
    }

    void newly_scored_in_answer_order()
    {
        ContentFixture content;
        MemoryProgress player;
        player.add_scored(u"q2"_s);
        RoundSession session(u"logic"_s, 1, five_questions(), player);
        for (const QJsonValue &response : {RIGHT, RIGHT, WRONG, RIGHT})
            session.submit(response, 1.0);
        // A summary may be taken before the round ends: it covers the four answers given and
        // leaves q5 out. q2 was scored before and q3 was wrong, so q1 and q4 remain.
        const RoundSummary partial = session.summary();
        QCOMPARE(partial.newly_scored, (QStringList{u"q1"_s, u"q4"_s}));
        QCOMPARE(partial.correct + partial.wrong, 4);
    }

    void record_remote_takes_the_service_verdict()
    {
        ContentFixture content;
        MemoryProgress player;
        RoundSession session(u"logic"_s, 1, five_questions(), player);
        session.set_remote(true);
        // Nine points and a streak of 4 could not come from counting one answer locally, so these
        // values show that the record handed in is used as it stands.
        const AnswerResult first =
            session.record_remote(QJsonObject{{u"correct"_s, true},
                                              {u"points"_s, QJsonObject{{u"total"_s, 9}}},
                                              {u"streak"_s, 4},
                                              {u"already_scored"_s, false},
                                              {u"correct_response"_s, 1}},
                                  2.345, false);
        QCOMPARE(first.question_id, u"q1"_s);
        QVERIFY(first.correct);
        QCOMPARE(first.points.total, 9);
        // The time is the local one passed beside the record, rounded to two decimals.
        QCOMPARE(first.seconds, 2.35);
        QCOMPARE(session.streak(), 4);
        // Everything absent: wrong, nothing paid, streak 0, no correct response.
        const AnswerResult second = session.record_remote(QJsonObject(), 30.0, true);
        QVERIFY(!second.correct);
        QCOMPARE(second.points.total, 0);
        QCOMPARE(second.streak, 0);
        QVERIFY(second.correct_response.isNull());
        QVERIFY(second.timed_out);
        QCOMPARE(session.index(), 2);
        // Remote points are summed like local ones: 9 from the first answer and 0 from the second.
        QCOMPARE(session.summary().answer_points, 9);
    }

    void answers_after_the_end_change_nothing()
    {
        ContentFixture content;
        MemoryProgress player;
        RoundSession session(u"logic"_s, 1, five_questions().mid(0, 1), player);
        session.submit(RIGHT, 1.0);
        QVERIFY(session.is_finished());
        // A late submit returns a default result, recognised by its empty question id, and stores
        // nothing.
        const AnswerResult stray = session.submit(RIGHT, 1.0);
        QVERIFY(stray.question_id.isEmpty());
        // Late remote records are ignored too. Taking this one would set the streak to 8 instead
        // of leaving it at 1.
        session.record_remote(QJsonObject{{u"correct"_s, true}, {u"streak"_s, 8}}, 1.0, false);
        QCOMPARE(session.results().size(), 1);
        QCOMPARE(session.streak(), 1);
        QCOMPARE(session.index(), 1);
    }

    void hints_are_counted_into_the_summary()
    {
        ContentFixture content;
        MemoryProgress player;
        RoundSession session(u"logic"_s, 1, five_questions(), player);
        session.add_hint_used();
        session.add_hint_used();
        // Hints are counted apart from answers, so the summary shows them before any question has
        // been answered.
        QCOMPARE(session.summary().hints_used, 2);
    }

    void records_round_trip_through_json()
    {
        AnswerResult result;
        result.question_id = u"q"_s;
        result.correct = true;
        result.seconds = 1.25;
        // The first four values add up to the last, 5 + 3 + 1 + 0 = 9. All five must survive the
        // trip through JSON.
        result.points = PointsBreakdown{5, 3, 1, 0, 9};
        result.streak = 2;
        result.correct_response = QJsonArray{0, 2};
        const AnswerResult back = AnswerResult::from_json(result.to_json());
        QCOMPARE(back.to_json(), result.to_json());
        QCOMPARE(back.points, result.points);

        RoundSummary summary;
        summary.attempt_id = u"abc"_s;
        summary.correct = 3;
        summary.newly_scored = {u"a"_s, u"b"_s};
        // These two keys are written only once they are set, so a reader can tell "not known" from
        // a real value.
        QVERIFY(!summary.to_json().contains(u"pending"));
        QVERIFY(!summary.to_json().contains(u"points_now"));
        summary.pending = true;
        summary.points_now = 1234;
        const RoundSummary again = RoundSummary::from_json(summary.to_json());
        QCOMPARE(again.to_json(), summary.to_json());
        // The fallback of -1 would show up if the optional came back empty.
        QCOMPARE(again.points_now.value_or(-1), 1234);
        QCOMPARE(again.newly_scored, summary.newly_scored);
    }

    void hostile_service_records_do_not_derail()
    {
        // One object feeds both readers, with a wrong kind or an extreme value under each key they
        // are tested on.
        const QJsonObject hostile{{u"correct"_s, u"yes"_s},
                                  {u"stage"_s, u"x"_s},
                                  {u"points_now"_s, 1e300},
                                  {u"newly_scored"_s, QJsonArray{1, u"ok"_s, QJsonObject()}},
                                  {u"points"_s, u"many"_s}};
        const RoundSummary summary = RoundSummary::from_json(hostile);
        QCOMPARE(summary.stage, 0);
        // Of the three entries only the string is kept; the number and the object are skipped
        // rather than turned into empty ids.
        QCOMPARE(summary.newly_scored, QStringList{u"ok"_s});
        // 1e300 is a number, only too large for qint64, so it is held at the maximum instead of
        // being dropped.
        QCOMPARE(summary.points_now.value_or(0), std::numeric_limits<qint64>::max());
        const AnswerResult result = AnswerResult::from_json(hostile);
        // The text "yes" is not a JSON true and counts as wrong. Points given as text leave the
        // breakdown at zero.
        QVERIFY(!result.correct);
        QCOMPARE(result.points.total, 0);
    }
};

QTEST_MAIN(TestRoundSession)
#include "test_round_session.moc"
