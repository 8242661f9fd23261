/*
 * Plays the daily round through a GameDevice, from start through answers to finish, and checks the
 * points, the recorded days and the requests sent. With an empty BackendConfig the round runs on
 * the device alone. The online tests sign in first, script the reply for a function before the
 * call that needs it, and then read what was sent. QCoro::waitFor runs each awaited coroutine to
 * its end, so the steps follow one another as written. Every test has its own GameDevice, with its
 * own clock and player.
 */
#include "GameDevice.h"
#include "core/DailyRound.h"
#include "core/Locale.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The game's own content: the daily round needs five sections.
const QString CONTENT = QStringLiteral(ZENTORRA_SOURCE_ROOT);
// Replies are scripted under the full path with this prefix, while sent requests are looked up by
// the function name alone.
const QString RPC = u"/rest/v1/rpc/"_s;
const QString SIGNUP = u"/auth/v1/signup"_s;
constexpr qint64 DAY_S = 24 * 3600;

// Keeps the order of the questions, so comparing two of these lists compares the order as well.
QStringList ids_of(const QList<Question> &questions)
{
    QStringList ids;
    for (const Question &question : questions)
        ids << question.id();
    return ids;
}

// Answers the round, the first two with their stored answer and the rest with nothing at all.
void play_through(GameDevice &g, const std::shared_ptr<RoundSession> &session)
{
    // The session decides when the round ends; i only picks which questions get a real answer.
    for (int i = 0; !session->is_finished(); ++i) {
        // A null QJsonValue stands for no answer, so from the third question on nothing is given.
        const QJsonValue response = i < 2 ? session->current().answer() : QJsonValue();
        QVERIFY(QCoro::waitFor(g.game.answer(session, response, 2.0)).error.isEmpty());
    }
}

// Needed before any online call. The signup request is forgotten at the end, so later counts hold
// only what the test itself caused.
void signed_in(GameDevice &g)
{
    g.device.net.script(SIGNUP, {ScriptedTransport::tokens(u"access"_s, u"refresh"_s, u"user-1"_s)});
    QCOMPARE(QCoro::waitFor(g.device.backend->ensure_session()), QString());
    g.device.net.forget_sent();
}

// The questions carry no answer field, so whether a response is right has to come from the reply
// to submit_answer.
QJsonObject served_round(const QString &attempt)
{
    QJsonArray questions;
    for (int i = 1; i <= DailyRound::QUESTIONS; ++i) {
        questions.append(QJsonObject{{u"id"_s, u"d-%1"_s.arg(i)},
                                     {u"type"_s, u"choice"_s},
                                     {u"text"_s, QJsonObject{{u"en"_s, u"?"_s}}},
                                     {u"options"_s, QJsonArray{u"a"_s, u"b"_s}}});
    }
    return {{u"attempt_id"_s, attempt}, {u"questions"_s, questions}};
}

} // namespace

class TestDailyGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The locale is set through a static call and outlives a test, so it is set again before each
    // one.
    void init() { Locale::set_current(u"en"_s); }

    void offline_the_days_round_pays_points_and_records_the_day()
    {
        GameDevice g(CONTENT, BackendConfig{});
        const QDate today = g.game.today();
        const Game::StartResult start = QCoro::waitFor(g.game.start_daily_round());
        QCOMPARE(start.error, QString());
        QVERIFY(start.session && start.session->is_daily());
        // The expected list is worked out from the date alone, so the round must be the same for
        // everyone on that day.
        QCOMPARE(ids_of(start.session->questions()), ids_of(DailyRound::questions_for(today)));
        play_through(g, start.session);
        const int correct = start.session->correct_count();
        // At least one right answer is needed for the check on answer_points further down to mean
        // anything.
        QVERIFY(correct >= 1);

        const RoundSummary summary = QCoro::waitFor(g.game.finish(start.session));
        QCOMPARE(summary.daily_date, DailyRound::date_key(today));
        // A daily round pays for answers but gives no pass, stars or stage bonus, so the stars map
        // stays empty too.
        QVERIFY(!summary.passed);
        QCOMPARE(summary.stars, 0);
        QCOMPARE(summary.stage_bonus, 0);
        QVERIFY(summary.answer_points > 0);
        // The player is new and starts at 0, so the balance equals the total of this one round.
        QCOMPARE(g.player.points(), summary.total_points);
        QVERIFY(g.player.stars_map().isEmpty());
        // The optional tells a day played with a score of 0 from a day not played.
        QCOMPARE(g.player.daily_score(today), std::optional<int>(correct));
        QCOMPARE(g.player.daily_streak(today).length(), 1);

        // The day is in the player's own file.
        Player again(g.data_file(Player::FILE_NAME));
        // This second Player reads the file afresh, so finishing the round must already have saved
        // the day.
        QCOMPARE(again.daily_score(today), std::optional<int>(correct));
    }

    void one_round_a_day_and_no_earlier_day()
    {
        GameDevice g(CONTENT, BackendConfig{});
        const auto first = QCoro::waitFor(g.game.start_daily_round()).session;
        QVERIFY(first);
        play_through(g, first);
        QCoro::waitFor(g.game.finish(first));
        const int points = g.player.points();

        const Game::StartResult again = QCoro::waitFor(g.game.start_daily_round());
        // A refusal comes as an error code together with a null session.
        QCOMPARE(again.error, u"DAILY_DONE"_s);
        QVERIFY(!again.session);

        // The clock set back a day: that day is refused, and nothing changes.
        const qint64 now = g.device.clock.unix_seconds();
        // Moves the clock behind the day already recorded. Without the refusal, a player could
        // fill in past days by changing the device's date.
        g.device.clock.set_unix_seconds(now - DAY_S);
        const Game::StartResult earlier = QCoro::waitFor(g.game.start_daily_round());
        QCOMPARE(earlier.error, u"DAILY_EARLIER_DATE"_s);
        QCOMPARE(g.player.daily_days().size(), 1);
        QCOMPARE(g.player.points(), points);

        // The next day opens another round, of other questions.
        g.device.clock.set_unix_seconds(now + DAY_S);
        // The offset was added to the saved time and not to the set-back one, so the clock now
        // stands one day after the first round.
        const Game::StartResult next = QCoro::waitFor(g.game.start_daily_round());
        QCOMPARE(next.error, QString());
        QVERIFY(ids_of(next.session->questions()) != ids_of(first->questions()));
    }

    // A finish that never got its answer counts the day at once, is queued once, and is replayed
    // under its own function.
    void online_a_lost_finish_counts_the_day_and_is_replayed_once()
    {
        GameDevice g(CONTENT);
        signed_in(g);
        const QDate today = g.game.today();
        g.device.net.script(RPC + u"start_daily_round"_s,
                            {ScriptedTransport::json(200, served_round(u"att-d"_s))});
        const auto session = QCoro::waitFor(g.game.start_daily_round()).session;
        QVERIFY(session && session->remote());
        const auto start = g.device.net.sent_to(u"start_daily_round"_s);
        QCOMPARE(start.size(), 1);
        // The date is the only thing sent; the questions come from the reply.
        QCOMPARE(start[0].json(), (QJsonObject{{u"p_date"_s, DailyRound::date_key(today)}}));

        // Every submit is told it was correct, whichever option was sent, so the expected score
        // below is the full DailyRound::QUESTIONS.
        g.device.net.script(RPC + u"submit_answer"_s,
                            {ScriptedTransport::json(200, {{u"correct"_s, true},
                                                           {u"streak"_s, 1},
                                                           {u"points"_s, QJsonObject{{u"total"_s, 13}}}})});
        while (!session->is_finished())
            QVERIFY(QCoro::waitFor(g.game.answer(session, 0, 1.0)).error.isEmpty());
        // A default SendResult plays the part of a call that got no answer.
        g.device.net.script(RPC + u"finish_daily_round"_s, {SendResult{}});
        const RoundSummary estimate = QCoro::waitFor(g.game.finish(session));
        QVERIFY(estimate.pending);
        // The points wait for the service to settle the round, while the day is recorded at once.
        QCOMPARE(g.player.points(), 0);
        QCOMPARE(g.player.daily_score(today), std::optional<int>(DailyRound::QUESTIONS));
        QCOMPARE(g.device.backend->pending_count(), 1);
        QCOMPARE(g.device.backend->pending().first().name, u"finish_daily_round"_s);
        // The queued finish already blocks a second round today, before the service has confirmed
        // anything.
        QCOMPARE(QCoro::waitFor(g.game.start_daily_round()).error, u"DAILY_DONE"_s);

        // Drops the first, lost finish from the record, so the count below covers the replay only.
        g.device.net.forget_sent();
        // Builds the service's reply from the device's own estimate: the pending mark is taken out
        // and the new balance put in.
        QJsonObject settled = estimate.to_json();
        settled.remove(u"pending"_s);
        settled.insert(u"points_now"_s, 65);
        g.device.net.script(RPC + u"finish_daily_round"_s, {ScriptedTransport::json(200, settled)});
        QCoro::waitFor(g.device.backend->flush_pending());
        // A second flush must find the queue empty; a replay that stayed queued would be sent
        // twice and fail the count of one.
        QCoro::waitFor(g.device.backend->flush_pending());
        QCOMPARE(g.device.net.sent_to(u"finish_daily_round"_s).size(), 1);
        // The replay names the attempt that start_daily_round handed out, which ties it to the
        // round played.
        QCOMPARE(g.device.net.sent_to(u"finish_daily_round"_s)[0].json(),
                 (QJsonObject{{u"p_attempt"_s, u"att-d"_s}}));
        QCOMPARE(g.device.backend->pending_count(), 0);
    }

    // The profile's days from the service join the device's: a day played on either side counts.
    void the_servers_days_join_the_devices()
    {
        GameDevice g(CONTENT);
        signed_in(g);
        const QDate today = g.game.today();
        // Only the date and the number of correct answers are set, which is enough for
        // record_daily to accept the day.
        RoundSummary local;
        local.daily_date = DailyRound::date_key(today);
        local.correct = 4;
        QVERIFY(g.player.record_daily(local));
        const QString yesterday = DailyRound::date_key(today.addDays(-1));
        // The service knows yesterday, plus an entry under "soon", which is no date and must be
        // left out. Rest day 6 is Saturday in Qt's numbering, where Monday is 1.
        g.device.net.script(
            RPC + u"get_profile"_s,
            {ScriptedTransport::json(200, {{u"nickname"_s, u"Rana"_s},
                                           {u"points"_s, 10},
                                           {u"daily_days"_s, QJsonObject{{yesterday, 3}, {u"soon"_s, 5}}},
                                           {u"rest_days"_s, QJsonArray{6}}})});
        g.device.net.script(RPC + u"add_daily_days"_s, {ScriptedTransport::json(200, {})});
        QCOMPARE(QCoro::waitFor(g.game.sync_profile()), QString());
        // What only the device knew goes to the service; what both know stays put.
        QVERIFY(QTest::qWaitFor([&g] { return !g.device.net.sent_to(u"add_daily_days"_s).isEmpty(); }, 2000));
        // Only today's 4 goes up. Yesterday came from the service and is not sent back to it.
        QCOMPARE(g.device.net.sent_to(u"add_daily_days"_s).first().json(),
                 (QJsonObject{{u"p_days"_s, QJsonObject{{DailyRound::date_key(today), 4}}}}));
        // Yesterday and today, without the entry whose key was no date.
        QCOMPARE(g.player.daily_days().size(), 2);
        QCOMPARE(g.player.daily_score(today.addDays(-1)), std::optional<int>(3));
        QCOMPARE(g.player.daily_score(today), std::optional<int>(4));
        // One day from each side makes a streak of two, so it is counted over the joined days.
        QCOMPARE(g.player.daily_streak(today).length(), 2);
        QCOMPARE(g.player.rest_days(), QSet<int>{Qt::Saturday});
    }

    void rest_days_go_to_the_service()
    {
        GameDevice g(CONTENT);
        signed_in(g);
        g.device.net.script(RPC + u"set_rest_days"_s, {ScriptedTransport::json(200, {})});
        QVERIFY(g.game.set_rest_days({Qt::Sunday, Qt::Friday}));
        // set_rest_days returns before its request has gone out, so the test lets the event loop
        // run for up to two seconds.
        QVERIFY(QTest::qWaitFor([&g] { return !g.device.net.sent_to(u"set_rest_days"_s).isEmpty(); }, 2000));
        // The days go out in ascending order, 5 for Friday and 7 for Sunday, although they were
        // given the other way round.
        QCOMPARE(g.device.net.sent_to(u"set_rest_days"_s).first().json(),
                 (QJsonObject{{u"p_days"_s, QJsonArray{5, 7}}}));
        // Two days were accepted and three are refused as a whole: nothing more is sent and the
        // earlier two stay.
        QVERIFY(!g.game.set_rest_days({Qt::Monday, Qt::Friday, Qt::Sunday}));
        QCOMPARE(g.device.net.sent_to(u"set_rest_days"_s).size(), 1);
        QCOMPARE(g.player.rest_days(), (QSet<int>{Qt::Friday, Qt::Sunday}));
    }
};

// Runs on a QCoreApplication, which supplies the event loop for the coroutines and timed waits
// without needing a display.
QTEST_GUILESS_MAIN(TestDailyGame)
#include "test_daily_game.moc"
