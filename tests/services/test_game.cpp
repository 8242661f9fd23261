#include "GameDevice.h"
#include "core/Locale.h"
#include "services/PendingQueue.h"

#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString CONTENT = QStringLiteral(ZENTORRA_SOURCE_ROOT "/tests/services/fixtures/game_content");
const QString RPC = u"/rest/v1/rpc/"_s;
const QString SIGNUP = u"/auth/v1/signup"_s;

SendResult ok(const QJsonValue &data)
{
    if (data.isObject())
        return ScriptedTransport::json(200, data.toObject());
    return {
        200,
        QString::fromUtf8(QJsonDocument(QJsonArray{data}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)};
}

SendResult refusal(const QString &code)
{
    return ScriptedTransport::json(400, {{u"code"_s, u"P0001"_s}, {u"message"_s, code}});
}

const SendResult NO_RESPONSE{};

// An online device that already holds a session, so that only the game's own calls are sent.
void signed_in(GameDevice &g)
{
    g.device.net.script(SIGNUP, {ScriptedTransport::tokens(u"access"_s, u"refresh"_s, u"user-1"_s)});
    QCOMPARE(QCoro::waitFor(g.device.backend->ensure_session()), QString());
    g.device.net.forget_sent();
}

QJsonObject server_question(const QString &id)
{
    return {{u"id"_s, id},
            {u"type"_s, u"choice"_s},
            {u"text"_s, QJsonObject{{u"en"_s, id}}},
            {u"options"_s, QJsonArray{u"a"_s, u"b"_s}}};
}

QJsonObject started(const QString &attempt, int questions = 3)
{
    QJsonArray list;
    for (int i = 1; i <= questions; ++i)
        list.append(server_question(u"q-%1"_s.arg(i)));
    return {{u"attempt_id"_s, attempt}, {u"questions"_s, list}};
}

std::shared_ptr<RoundSession> start_online(GameDevice &g, const QString &attempt = u"att-1"_s)
{
    g.device.net.script(RPC + u"start_round"_s, {ok(started(attempt))});
    const Game::StartResult start = QCoro::waitFor(g.game.start_round(u"quiz"_s, 1));
    return start.session;
}

} // namespace

class TestGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Locale::set_current(u"en"_s); }

    void error_table_data();
    void error_table();
    void purchase_ids_have_version_4_layout();

    void offline_round_is_judged_and_applied();
    void offline_stage_needs_enough_playable_questions();
    void offline_hints_spend_and_count();
    void offline_profile_and_shop();
    void offline_refuses_online_only_actions();
    void offline_delete_resets_player_and_settings();

    void unreachable_service_never_plays_locally();
    void online_round_takes_the_servers_questions();
    void hostile_start_answers_are_refused_data();
    void hostile_start_answers_are_refused();
    void answer_sends_its_arguments_once_built_data();
    void answer_sends_its_arguments_once_built();
    void answer_offline_is_retried_by_the_backend_alone();
    void answer_stops_at_first_other_error();
    void a_cancelled_round_sends_and_shows_nothing_data();
    void a_cancelled_round_sends_and_shows_nothing();
    void a_new_round_or_profile_ends_the_previous_rounds_calls();
    void finish_applies_the_servers_summary();
    void finish_queues_once_when_unreachable();
    void finish_is_queued_before_it_is_sent();
    void purchase_attempts_carry_one_id();
    void purchase_success_sets_totals();
    void item_purchase_sends_the_item_with_one_id();
    void item_purchase_answer_replaces_points_and_items_data();
    void item_purchase_answer_replaces_points_and_items();
    void purchase_answer_without_totals_changes_nothing_data();
    void purchase_answer_without_totals_changes_nothing();
    void online_hint_takes_one_never_below_zero();
    void online_hint_refused_shows_toast();
    void companion_rules();
    void sync_profile_outcomes();
    void renewal_not_refusing_the_token_keeps_the_profile_data();
    void renewal_not_refusing_the_token_keeps_the_profile();
    void create_profile_online();
    void nickname_sent_is_the_one_validated_data();
    void nickname_sent_is_the_one_validated();
    void save_settings_sends_preferences();
    void recovery_round_trip();
    void restore_waiting_for_confirmation_changes_nothing();
    void answers_without_a_profile_keep_the_local_one_data();
    void answers_without_a_profile_keep_the_local_one();
    void delete_refused_touches_nothing();
    void delete_accepted_forgets_everything();
};

void TestGame::error_table_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");
    QTest::newRow("offline") << u"offline"_s << u"CONNECTION_LOST"_s;
    QTest::newRow("not configured") << u"not_configured"_s << u"CONNECTION_LOST"_s;
    QTest::newRow("points") << u"not_enough_points"_s << u"SHOP_NOT_ENOUGH"_s;
    QTest::newRow("not ready") << u"stage_not_ready"_s << u"STAGE_NOT_READY"_s;
    QTest::newRow("locked stage") << u"stage_locked"_s << u"STAGE_LOCKED"_s;
    QTest::newRow("nickname") << u"bad_nickname"_s << u"NICK_ERR_CHARS"_s;
    QTest::newRow("attempts") << u"too_many_attempts"_s << u"RESTORE_TOO_MANY"_s;
    QTest::newRow("code") << u"bad_code"_s << u"RESTORE_BAD_CODE"_s;
    QTest::newRow("locked character") << u"locked"_s << u"CHARS_LOCKED_SHORT"_s;
    QTest::newRow("no hints") << u"no_hints"_s << u"HINT_NONE"_s;
    QTest::newRow("daily played") << u"daily_done"_s << u"DAILY_DONE"_s;
    QTest::newRow("daily not ready") << u"daily_not_ready"_s << u"DAILY_NOT_READY"_s;
    QTest::newRow("date out of reach") << u"bad_date"_s << u"DAILY_BAD_DATE"_s;
    QTest::newRow("auth failed") << u"auth_failed"_s << u"SERVER_ERROR"_s;
    QTest::newRow("status text") << u"error 500"_s << u"SERVER_ERROR"_s;
    QTest::newRow("unknown") << u"no_player"_s << u"SERVER_ERROR"_s;
    QTest::newRow("empty") << QString() << u"SERVER_ERROR"_s;
}

void TestGame::error_table()
{
    QFETCH(QString, code);
    QFETCH(QString, key);
    QCOMPARE(Game::error_key(code), key);
}

void TestGame::purchase_ids_have_version_4_layout()
{
    static const QRegularExpression layout(
        u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-a[0-9a-f]{3}-[0-9a-f]{12}$"_s);
    QSet<QString> seen;
    for (int i = 0; i < 500; ++i) {
        const QString id = Game::purchase_id();
        QCOMPARE(id.size(), 36);
        QVERIFY2(layout.match(id).hasMatch(), qPrintable(id));
        QCOMPARE(id.at(14), u'4');
        QCOMPARE(id.at(19), u'a');
        seen.insert(id);
    }
    QCOMPARE(seen.size(), 500);
}

void TestGame::offline_round_is_judged_and_applied()
{
    GameDevice g(CONTENT, BackendConfig{});
    QVERIFY(!g.game.remote());
    const Game::StartResult start = QCoro::waitFor(g.game.start_round(u"quiz"_s, 1));
    QVERIFY(start.error.isEmpty());
    QVERIFY(start.session);
    QVERIFY(!start.session->remote());
    QStringList ids;
    for (const Question &q : start.session->questions())
        ids.append(q.id());
    QCOMPARE(ids, (QStringList{u"q-1"_s, u"q-2"_s, u"q-3"_s})); // the first N in order

    const Game::AnswerOutcome first = QCoro::waitFor(g.game.answer(start.session, 0, 1.234));
    QVERIFY(first.error.isEmpty());
    QVERIFY(first.result.correct);
    QCOMPARE(first.result.seconds, 1.23);
    QCOMPARE(first.result.correct_response, QJsonValue(0));
    const Game::AnswerOutcome second = QCoro::waitFor(g.game.answer(start.session, u"TWO"_s, 5.0));
    QVERIFY(second.result.correct);
    const Game::AnswerOutcome third = QCoro::waitFor(g.game.answer(start.session, 2, 9.0, true));
    QVERIFY(!third.result.correct); // timed out, whatever the response
    QVERIFY(start.session->is_finished());

    const RoundSummary summary = QCoro::waitFor(g.game.finish(start.session));
    QVERIFY(summary.passed);
    QCOMPARE(summary.stars, 1);
    QVERIFY(!summary.pending);
    QCOMPARE(g.player.stars(u"quiz"_s, 1), 1);
    QCOMPARE(g.player.points(), summary.total_points);
    QVERIFY(g.player.has_scored(u"q-1"_s));
    QVERIFY(!g.player.has_scored(u"q-3"_s));
    QVERIFY(g.device.net.sent().isEmpty());
}

void TestGame::offline_stage_needs_enough_playable_questions()
{
    GameDevice g(CONTENT, BackendConfig{});
    const Game::StartResult start = QCoro::waitFor(g.game.start_round(u"quiz"_s, 2)); // one retired
    QCOMPARE(start.error, u"STAGE_NOT_READY"_s);
    QVERIFY(!start.session);
    QCOMPARE(QCoro::waitFor(g.game.start_round(u"nowhere"_s, 1)).error, u"STAGE_NOT_READY"_s);
}

void TestGame::offline_hints_spend_and_count()
{
    GameDevice g(CONTENT, BackendConfig{});
    const auto session = QCoro::waitFor(g.game.start_round(u"quiz"_s, 1)).session;
    const int owned = g.player.hints();
    QVERIFY(owned > 0);
    for (int i = 0; i < owned; ++i) {
        const HintData hint = QCoro::waitFor(g.game.use_hint(session, i, HintState()));
        const QJsonArray removed = hint.value(u"remove"_s).toArray();
        QCOMPARE(removed.size(), 2); // four options: two wrong ones go
        QVERIFY(!removed.contains(0));
    }
    QCOMPARE(g.player.hints(), 0);
    QCOMPARE(session->hints_used(), owned);
    QVERIFY(QCoro::waitFor(g.game.use_hint(session, owned, HintState())).isEmpty());
    QCOMPARE(session->hints_used(), owned);
}

void TestGame::offline_profile_and_shop()
{
    GameDevice g(CONTENT, BackendConfig{});
    QCOMPARE(QCoro::waitFor(g.game.create_profile(u" A "_s)), u"NICK_ERR_SHORT"_s);
    QVERIFY(!g.player.has_profile());
    QCOMPARE(QCoro::waitFor(g.game.create_profile(u"  Ada  "_s)), QString());
    QCOMPARE(g.player.nickname(), u"Ada"_s);
    QCOMPARE(QCoro::waitFor(g.game.buy_hint()), u"SHOP_NOT_ENOUGH"_s);
    QVERIFY(QCoro::waitFor(g.game.set_companion(u"bilo"_s)));
    QVERIFY(!QCoro::waitFor(g.game.set_companion(u"rafi"_s)));
    QCOMPARE(g.player.companion(), u"bilo"_s);
    g.game.save_settings();
    QVERIFY(g.device.net.sent().isEmpty());
}

void TestGame::offline_refuses_online_only_actions()
{
    GameDevice g(CONTENT, BackendConfig{});
    QCOMPARE(QCoro::waitFor(g.game.create_recovery_code()).value(u"error"_s).toString(), u"ONLINE_ONLY"_s);
    QCOMPARE(QCoro::waitFor(g.game.preview_recovery(u"ABC"_s)).value(u"error"_s).toString(),
             u"ONLINE_ONLY"_s);
    QCOMPARE(QCoro::waitFor(g.game.restore(u"ABC"_s, true)).value(u"error"_s).toString(),
             u"CONNECTION_LOST"_s);
    QCOMPARE(QCoro::waitFor(g.game.sync_profile()), QString());
    QVERIFY(g.device.net.sent().isEmpty());
}

void TestGame::offline_delete_resets_player_and_settings()
{
    GameDevice g(CONTENT, BackendConfig{});
    QVERIFY(g.player.set_nickname(u"Ada"_s));
    g.settings.set_value(Settings::SFX_ENABLED, false);
    QVERIFY(QFile::exists(g.player.storage_path()));
    QCOMPARE(QCoro::waitFor(g.game.delete_everything()), QString());
    QVERIFY(!g.player.has_profile());
    QVERIFY(!QFile::exists(g.player.storage_path()));
    QCOMPARE(g.settings.sfx_enabled(), true);
}

void TestGame::unreachable_service_never_plays_locally()
{
    GameDevice g(CONTENT);
    g.device.net.script(SIGNUP, {NO_RESPONSE});
    QVERIFY(g.game.remote());
    const Game::StartResult start = QCoro::waitFor(g.game.start_round(u"quiz"_s, 1));
    QCOMPARE(start.error, u"CONNECTION_LOST"_s);
    QVERIFY(!start.session);
    QCOMPARE(QCoro::waitFor(g.game.sync_profile()), u"CONNECTION_LOST"_s);
    QCOMPARE(QCoro::waitFor(g.game.create_profile(u"Ada"_s)), u"CONNECTION_LOST"_s);
    QVERIFY(!g.player.has_profile());
    QCOMPARE(QCoro::waitFor(g.game.create_recovery_code()).value(u"error"_s).toString(),
             u"CONNECTION_LOST"_s);
}

void TestGame::online_round_takes_the_servers_questions()
{
    GameDevice g(CONTENT);
    signed_in(g);
    const auto session = start_online(g, u"att-42"_s);
    QVERIFY(session);
    QVERIFY(session->remote());
    QCOMPARE(session->attempt_id(), u"att-42"_s);
    QCOMPARE(session->questions().size(), 3);
    QVERIFY(!session->questions().first().contains(u"answer"_s));
    const auto sent = g.device.net.sent_to(u"start_round"_s);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].json(), (QJsonObject{{u"p_section"_s, u"quiz"_s}, {u"p_stage"_s, 1}}));

    g.device.net.script(RPC + u"start_round"_s, {refusal(u"stage_locked"_s)});
    QCOMPARE(QCoro::waitFor(g.game.start_round(u"quiz"_s, 3)).error, u"STAGE_LOCKED"_s);
}

void TestGame::hostile_start_answers_are_refused_data()
{
    QTest::addColumn<SendResult>("reply");
    QTest::newRow("no questions") << ok(
        QJsonObject{{u"attempt_id"_s, u"a"_s}, {u"questions"_s, QJsonArray()}});
    QTest::newRow("questions not a list") << ok(QJsonObject{{u"attempt_id"_s, u"a"_s}, {u"questions"_s, 5}});
    QTest::newRow("no attempt") << ok(QJsonObject{{u"questions"_s, QJsonArray{server_question(u"q"_s)}}});
    QTest::newRow("not an object") << ok(QJsonValue(u"round"_s));
    QTest::newRow("empty body") << SendResult{200, QString()};
}

void TestGame::hostile_start_answers_are_refused()
{
    QFETCH(SendResult, reply);
    GameDevice g(CONTENT);
    signed_in(g);
    g.device.net.script(RPC + u"start_round"_s, {reply});
    const Game::StartResult start = QCoro::waitFor(g.game.start_round(u"quiz"_s, 1));
    QCOMPARE(start.error, u"SERVER_ERROR"_s);
    QVERIFY(!start.session);
}

void TestGame::answer_sends_its_arguments_once_built_data()
{
    QTest::addColumn<QJsonValue>("response");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("timed_out");
    QTest::addColumn<QJsonValue>("sent_response");
    QTest::addColumn<double>("sent_seconds");
    QTest::newRow("answer") << QJsonValue(1) << 3.14159 << false << QJsonValue(1) << 3.14;
    QTest::newRow("rounds half up") << QJsonValue(u"two"_s) << 2.005001 << false << QJsonValue(u"two"_s)
                                    << 2.01;
    QTest::newRow("timed out sends null")
        << QJsonValue(1) << 10.0 << true << QJsonValue(QJsonValue::Null) << 10.0;
    QTest::newRow("list response") << QJsonValue(QJsonArray{3, 1}) << 0.004 << false
                                   << QJsonValue(QJsonArray{3, 1}) << 0.0;
}

void TestGame::answer_sends_its_arguments_once_built()
{
    QFETCH(QJsonValue, response);
    QFETCH(double, seconds);
    QFETCH(bool, timed_out);
    QFETCH(QJsonValue, sent_response);
    QFETCH(double, sent_seconds);
    Locale::set_current(u"tr"_s);
    GameDevice g(CONTENT);
    signed_in(g);
    const auto session = start_online(g);
    g.device.net.script(RPC + u"submit_answer"_s,
                        {NO_RESPONSE, NO_RESPONSE,
                         ok(QJsonObject{{u"correct"_s, true},
                                        {u"points"_s, QJsonObject{{u"total"_s, 13}}},
                                        {u"streak"_s, 1},
                                        {u"correct_response"_s, 1}})});

    const Game::AnswerOutcome outcome = QCoro::waitFor(g.game.answer(session, response, seconds, timed_out));
    QVERIFY(outcome.error.isEmpty());
    QVERIFY(outcome.result.correct);
    QCOMPARE(outcome.result.points.total, 13);
    QCOMPARE(outcome.result.correct_response, QJsonValue(1));
    QCOMPARE(outcome.result.timed_out, timed_out);
    QCOMPARE(session->index(), 1);

    const auto sent = g.device.net.sent_to(u"submit_answer"_s);
    QCOMPARE(sent.size(), 3); // the backend's third attempt got through
    for (const auto &request : sent)
        QCOMPARE(request.body, sent[0].body);
    const QJsonObject args = sent[0].json();
    QCOMPARE(args.value(u"p_attempt"_s).toString(), u"att-1"_s);
    QCOMPARE(args.value(u"p_question"_s).toString(), u"q-1"_s);
    QCOMPARE(args.value(u"p_response"_s), sent_response);
    QCOMPARE(args.value(u"p_client_seconds"_s).toDouble(), sent_seconds);
    QCOMPARE(args.value(u"p_lang"_s).toString(), u"tr"_s);
    QVERIFY(g.toasts.isEmpty());
}

void TestGame::answer_offline_is_retried_by_the_backend_alone()
{
    GameDevice g(CONTENT);
    signed_in(g);
    const auto session = start_online(g);
    g.device.clock.forget_waits();
    g.device.net.script(RPC + u"submit_answer"_s, {NO_RESPONSE});

    const Game::AnswerOutcome outcome = QCoro::waitFor(g.game.answer(session, 0, 1.0));
    QCOMPARE(outcome.error, u"CONNECTION_LOST"_s);
    QCOMPARE(session->index(), 0); // nothing recorded
    QVERIFY(g.toasts.isEmpty());
    QCOMPARE(g.device.clock.waits(), (QList<double>{0.6, 1.2, 1.8}));
    QCOMPARE(g.device.net.sent_to(u"submit_answer"_s).size(), 3);
}

void TestGame::answer_stops_at_first_other_error()
{
    GameDevice g(CONTENT);
    signed_in(g);
    const auto session = start_online(g);
    g.device.clock.forget_waits();
    g.device.net.script(RPC + u"submit_answer"_s, {NO_RESPONSE, refusal(u"not_current_question"_s)});
    const Game::AnswerOutcome outcome = QCoro::waitFor(g.game.answer(session, 0, 1.0));
    QCOMPARE(outcome.error, u"SERVER_ERROR"_s);
    QVERIFY(g.toasts.isEmpty());
    QCOMPARE(g.device.clock.waits(), (QList<double>{0.6}));
    QCOMPARE(g.device.net.sent_to(u"submit_answer"_s).size(), 2);
    QCOMPARE(session->index(), 0);
}

void TestGame::a_cancelled_round_sends_and_shows_nothing_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("answer") << u"submit_answer"_s;
    QTest::newRow("hint") << u"use_hint"_s;
}

void TestGame::a_cancelled_round_sends_and_shows_nothing()
{
    QFETCH(QString, call);
    GameDevice g(CONTENT);
    signed_in(g);
    const auto round = std::make_shared<Cancellation>();
    g.device.net.script(RPC + u"start_round"_s, {ok(started(u"att-1"_s))});
    const auto session = QCoro::waitFor(g.game.start_round(u"quiz"_s, 1, round)).session;
    QVERIFY(session);
    g.device.net.script(RPC + call, {refusal(u"no_hints"_s)});
    g.device.net.forget_sent();
    round->cancel();
    if (call == u"submit_answer"_s) {
        const Game::AnswerOutcome outcome = QCoro::waitFor(g.game.answer(session, 0, 1.0, false, round));
        QCOMPARE(outcome.error, u"cancelled"_s);
    } else {
        QVERIFY(QCoro::waitFor(g.game.use_hint(session, 0, {}, round)).isEmpty());
    }
    QVERIFY(g.device.net.sent().isEmpty());
    QVERIFY(g.toasts.isEmpty());
    QCOMPARE(session->index(), 0);
    QCOMPARE(session->hints_used(), 0);
}

void TestGame::a_new_round_or_profile_ends_the_previous_rounds_calls()
{
    GameDevice g(CONTENT);
    signed_in(g);
    const auto first = std::make_shared<Cancellation>();
    g.device.net.script(RPC + u"start_round"_s, {ok(started(u"att-1"_s))});
    QVERIFY(QCoro::waitFor(g.game.start_round(u"quiz"_s, 1, first)).session);
    QVERIFY(!first->is_cancelled());
    const auto second = std::make_shared<Cancellation>();
    QVERIFY(QCoro::waitFor(g.game.start_round(u"quiz"_s, 1, second)).session);
    QVERIFY(first->is_cancelled());
    QVERIFY(!second->is_cancelled());

    g.device.net.script(RPC + u"delete_my_data"_s, {ok(QJsonValue::Null)});
    QCOMPARE(QCoro::waitFor(g.game.delete_everything()), QString());
    QVERIFY(second->is_cancelled());
}

void TestGame::finish_applies_the_servers_summary()
{
    GameDevice g(CONTENT);
    signed_in(g);
    const auto session = start_online(g);
    const QJsonObject summary{{u"section_id"_s, u"quiz"_s},
                              {u"stage"_s, 1},
                              {u"passed"_s, true},
                              {u"stars"_s, 3},
                              {u"correct"_s, 3},
                              {u"wrong"_s, 0},
                              {u"answer_points"_s, 39},
                              {u"stage_bonus"_s, 15},
                              {u"points_now"_s, 254},
                              {u"newly_scored"_s, QJsonArray{u"q-1"_s, u"q-2"_s}}};
    g.device.net.script(RPC + u"finish_round"_s, {ok(summary)});
    const RoundSummary result = QCoro::waitFor(g.game.finish(session));
    QVERIFY(!result.pending);
    QCOMPARE(result.stars, 3);
    QCOMPARE(result.answer_points, 39);
    QCOMPARE(g.player.points(), 254);
    QCOMPARE(g.player.stars(u"quiz"_s, 1), 3);
    QVERIFY(g.player.has_scored(u"q-2"_s));
    QCOMPARE(g.device.backend->pending_count(), 0);
    QCOMPARE(g.device.net.sent_to(u"finish_round"_s).first().json(),
             (QJsonObject{{u"p_attempt"_s, u"att-1"_s}}));
}

void TestGame::finish_is_queued_before_it_is_sent()
{
    GameDevice g(CONTENT);
    signed_in(g);
    const auto session = start_online(g);
    g.device.net.script(RPC + u"finish_round"_s, {ok(QJsonObject{{u"passed"_s, true}, {u"stars"_s, 1}})});
    // What a game closed while the finish is under way would find on its next start.
    int queued_on_disk = -1;
    g.device.net.on_send = [&g, &queued_on_disk](const QString &url) {
        if (!url.contains(u"finish_round"_s))
            return;
        PendingQueue queue(g.device.dir.filePath(Backend::PENDING_PATH));
        queue.load();
        queued_on_disk = queue.count();
    };
    const RoundSummary result = QCoro::waitFor(g.game.finish(session));
    QCOMPARE(queued_on_disk, 1);
    // Delivered: nothing is left to replay.
    QVERIFY(!result.pending);
    QCOMPARE(g.device.backend->pending_count(), 0);
}

void TestGame::finish_queues_once_when_unreachable()
{
    GameDevice g(CONTENT);
    signed_in(g);
    const auto session = start_online(g);
    g.device.net.script(
        RPC + u"submit_answer"_s,
        {ok(QJsonObject{{u"correct"_s, true}, {u"points"_s, QJsonObject{{u"total"_s, 13}}}})});
    for (int i = 0; i < 3; ++i)
        QVERIFY(QCoro::waitFor(g.game.answer(session, 0, 1.0)).error.isEmpty());
    g.device.net.script(RPC + u"finish_round"_s, {NO_RESPONSE});
    const int points_before = g.player.points();
    for (int i = 0; i < 3; ++i) {
        const RoundSummary estimate = QCoro::waitFor(g.game.finish(session));
        QVERIFY(estimate.pending);
        QCOMPARE(estimate.attempt_id, u"att-1"_s);
        QCOMPARE(estimate.correct, 3);
    }
    QCOMPARE(g.device.backend->pending_count(), 1);
    const PendingAction queued = g.device.backend->pending().first();
    QCOMPARE(queued.name, u"finish_round"_s);
    QCOMPARE(queued.params, (QJsonObject{{u"p_attempt"_s, u"att-1"_s}}));
    const RoundSummary kept = RoundSummary::from_json(queued.estimate); // travels with the call
    QCOMPARE(kept.attempt_id, u"att-1"_s);
    QCOMPARE(kept.correct, 3);
    QVERIFY(kept.pending);
    QCOMPARE(g.player.points(), points_before); // the estimate is never applied
    QCOMPARE(g.player.stars(u"quiz"_s, 1), 0);
    QVERIFY(!g.player.has_scored(u"q-1"_s));
}

void TestGame::purchase_attempts_carry_one_id()
{
    GameDevice g(CONTENT);
    signed_in(g);
    g.device.net.script(RPC + u"buy_hint"_s, {NO_RESPONSE});
    QCOMPARE(QCoro::waitFor(g.game.buy_hint()), u"CONNECTION_LOST"_s);
    const auto sent = g.device.net.sent_to(u"buy_hint"_s);
    QCOMPARE(sent.size(), 3); // the backend's three attempts
    const QString id = sent[0].json().value(u"p_purchase"_s).toString();
    QCOMPARE(id.size(), 36);
    for (const auto &request : sent)
        QCOMPARE(request.json().value(u"p_purchase"_s).toString(), id);

    g.device.net.forget_sent();
    QCOMPARE(QCoro::waitFor(g.game.buy_hint()), u"CONNECTION_LOST"_s);
    QVERIFY(g.device.net.sent_to(u"buy_hint"_s).first().json().value(u"p_purchase"_s).toString() != id);

    g.device.net.script(RPC + u"buy_hint"_s, {NO_RESPONSE, refusal(u"not_enough_points"_s)});
    g.device.net.forget_sent();
    QCOMPARE(QCoro::waitFor(g.game.buy_hint()), u"SHOP_NOT_ENOUGH"_s);
    QCOMPARE(g.device.net.sent_to(u"buy_hint"_s).size(), 2);
}

void TestGame::purchase_success_sets_totals()
{
    GameDevice g(CONTENT);
    signed_in(g);
    g.device.net.script(RPC + u"buy_hint"_s, {ok(QJsonObject{{u"points"_s, 85.9}, {u"hints"_s, 4}})});
    QCOMPARE(QCoro::waitFor(g.game.buy_hint()), QString());
    QCOMPARE(g.player.points(), 85);
    QCOMPARE(g.player.hints(), 4);
    Player reloaded(g.player.storage_path());
    QCOMPARE(reloaded.points(), 85);
    QCOMPARE(reloaded.hints(), 4);
}

void TestGame::item_purchase_sends_the_item_with_one_id()
{
    GameDevice g(CONTENT);
    signed_in(g);
    g.device.net.script(RPC + u"buy_item"_s, {NO_RESPONSE, NO_RESPONSE, refusal(u"already_owned"_s)});
    QCOMPARE(QCoro::waitFor(g.game.buy_item(u"acc_mira_scarf"_s)), u"SHOP_OWNED_ALREADY"_s);
    const auto sent = g.device.net.sent_to(u"buy_item"_s);
    QCOMPARE(sent.size(), 3);
    const QString id = sent[0].json().value(u"p_purchase"_s).toString();
    QCOMPARE(id.size(), 36);
    for (const auto &request : sent)
        QCOMPARE(request.json(), (QJsonObject{{u"p_item"_s, u"acc_mira_scarf"_s}, {u"p_purchase"_s, id}}));
    g.device.net.script(RPC + u"buy_item"_s, {refusal(u"unknown_item"_s)});
    QCOMPARE(QCoro::waitFor(g.game.buy_item(u"crown"_s)), u"SHOP_NOT_FOR_SALE"_s);
}

void TestGame::item_purchase_answer_replaces_points_and_items_data()
{
    QTest::addColumn<SendResult>("reply");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("the new totals")
        << ok(QJsonObject{{u"points"_s, 40}, {u"items"_s, QJsonArray{u"acc_mira_scarf"_s, u"theme_night"_s}}})
        << QString() << QStringList{u"acc_mira_scarf"_s, u"theme_night"_s};
    QTest::newRow("no items") << ok(QJsonObject{{u"points"_s, 40}}) << u"SERVER_ERROR"_s << QStringList();
    QTest::newRow("points as text") << ok(QJsonObject{{u"points"_s, u"40"_s},
                                                      {u"items"_s, QJsonArray{u"theme_night"_s}}})
                                    << u"SERVER_ERROR"_s << QStringList();
}

void TestGame::item_purchase_answer_replaces_points_and_items()
{
    QFETCH(SendResult, reply);
    QFETCH(QString, outcome);
    QFETCH(QStringList, items);
    GameDevice g(CONTENT);
    signed_in(g);
    g.player.set_points(640);
    g.device.net.script(RPC + u"buy_item"_s, {reply});
    QCOMPARE(QCoro::waitFor(g.game.buy_item(u"theme_night"_s)), outcome);
    QCOMPARE(g.player.points(), outcome.isEmpty() ? 40 : 640);
    QCOMPARE(g.player.items(), items);
    QCOMPARE(Player(g.player.storage_path()).items(), items);
}

void TestGame::purchase_answer_without_totals_changes_nothing_data()
{
    QTest::addColumn<SendResult>("reply");
    QTest::newRow("empty body") << SendResult{200, QString()};
    QTest::newRow("a list") << SendResult{200, u"[5, 2]"_s};
    QTest::newRow("no totals") << ok(QJsonObject{{u"ok"_s, true}});
    QTest::newRow("points as text") << ok(QJsonObject{{u"points"_s, u"85"_s}, {u"hints"_s, 4}});
    QTest::newRow("hints missing") << ok(QJsonObject{{u"points"_s, 85}});
}

void TestGame::purchase_answer_without_totals_changes_nothing()
{
    QFETCH(SendResult, reply);
    GameDevice g(CONTENT);
    signed_in(g);
    g.player.set_points(120);
    const int hints = g.player.hints();
    QVERIFY(hints > 0);
    g.device.net.script(RPC + u"buy_hint"_s, {reply});
    QCOMPARE(QCoro::waitFor(g.game.buy_hint()), u"SERVER_ERROR"_s);
    QCOMPARE(g.device.net.sent_to(u"buy_hint"_s).size(), 1);
    QCOMPARE(g.player.points(), 120);
    QCOMPARE(g.player.hints(), hints);
    Player reloaded(g.player.storage_path());
    QCOMPARE(reloaded.points(), 120);
    QCOMPARE(reloaded.hints(), hints);
}

void TestGame::online_hint_takes_one_never_below_zero()
{
    GameDevice g(CONTENT);
    signed_in(g);
    g.device.net.script(RPC + u"buy_hint"_s, {ok(QJsonObject{{u"points"_s, 0}, {u"hints"_s, 1}})});
    QCOMPARE(QCoro::waitFor(g.game.buy_hint()), QString());
    const auto session = start_online(g);
    g.device.net.script(RPC + u"use_hint"_s, {ok(QJsonObject{{u"remove"_s, QJsonArray{1}}})});
    const HintState state{{u"found"_s, QJsonArray{2}}};
    for (int step = 0; step < 2; ++step) {
        const HintData hint = QCoro::waitFor(g.game.use_hint(session, step, state));
        QCOMPARE(hint, (HintData{{u"remove"_s, QJsonArray{1}}}));
    }
    QCOMPARE(g.player.hints(), 0); // one owned, two served: never below 0
    QCOMPARE(session->hints_used(), 2);

    const QJsonObject args = g.device.net.sent_to(u"use_hint"_s).last().json();
    QCOMPARE(args, (QJsonObject{{u"p_attempt"_s, u"att-1"_s},
                                {u"p_question"_s, u"q-1"_s},
                                {u"p_step"_s, 1},
                                {u"p_lang"_s, u"en"_s},
                                {u"p_state"_s, state}}));
}

void TestGame::online_hint_refused_shows_toast()
{
    GameDevice g(CONTENT);
    signed_in(g);
    const auto session = start_online(g);
    const int hints = g.player.hints();
    g.device.net.script(RPC + u"use_hint"_s, {refusal(u"no_hints"_s)});
    QVERIFY(QCoro::waitFor(g.game.use_hint(session, 0, HintState())).isEmpty());
    QCOMPARE(g.toasts, QStringList{u"HINT_NONE"_s});
    QCOMPARE(g.player.hints(), hints);
    QCOMPARE(session->hints_used(), 0);
}

void TestGame::companion_rules()
{
    GameDevice g(CONTENT);
    signed_in(g);
    QVERIFY(!QCoro::waitFor(g.game.set_companion(u"mira"_s))); // locked until a stage is completed
    QVERIFY(g.device.net.sent().isEmpty());

    g.device.net.script(RPC + u"set_companion"_s, {refusal(u"locked"_s)});
    QVERIFY(!QCoro::waitFor(g.game.set_companion(u"bilo"_s)));
    QCOMPARE(g.toasts, QStringList{u"CHARS_LOCKED_SHORT"_s});

    g.device.net.script(RPC + u"set_companion"_s, {{204, QString()}});
    QVERIFY(QCoro::waitFor(g.game.set_companion(u"bilo"_s)));
    QCOMPARE(g.device.net.sent_to(u"set_companion"_s).last().json(), (QJsonObject{{u"p_id"_s, u"bilo"_s}}));
}

void TestGame::sync_profile_outcomes()
{
    GameDevice g(CONTENT);
    signed_in(g);
    QVERIFY(g.player.set_nickname(u"Local"_s));
    g.device.net.script(RPC + u"get_profile"_s, {refusal(u"no_player"_s)});
    QCOMPARE(QCoro::waitFor(g.game.sync_profile()), QString());
    QVERIFY(!g.player.has_profile());
    QVERIFY(!QFile::exists(g.player.storage_path()));

    g.device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"old"_s}});
    const QJsonObject profile{{u"nickname"_s, u"Ada"_s},
                              {u"points"_s, 70},
                              {u"hints"_s, 2},
                              {u"companion"_s, u"mira"_s},
                              {u"stars"_s, QJsonObject{{u"quiz:1"_s, 2}}},
                              {u"scored"_s, QJsonArray{u"q-1"_s}}};
    g.device.net.script(RPC + u"get_profile"_s, {ok(profile)});
    g.device.net.script(RPC + u"finish_round"_s, {ok(QJsonObject())});
    QCOMPARE(QCoro::waitFor(g.game.sync_profile()), QString());
    QCOMPARE(g.player.nickname(), u"Ada"_s);
    QCOMPARE(g.player.points(), 70);
    QCOMPARE(g.player.companion(), u"mira"_s);
    QCOMPARE(g.player.stars(u"quiz"_s, 1), 2);
    QTRY_COMPARE(g.device.backend->pending_count(), 0); // the replay was started

    g.device.net.script(RPC + u"get_profile"_s, {ScriptedTransport::json(500, {{u"message"_s, u"boom"_s}})});
    QCOMPARE(QCoro::waitFor(g.game.sync_profile()), u"SERVER_ERROR"_s);
    QCOMPARE(g.player.nickname(), u"Ada"_s);
}

void TestGame::renewal_not_refusing_the_token_keeps_the_profile_data()
{
    QTest::addColumn<SendResult>("renewal");
    QTest::newRow("rate limited") << ScriptedTransport::json(429,
                                                             {{u"code"_s, 429},
                                                              {u"error_code"_s, u"over_request_rate_limit"_s},
                                                              {u"msg"_s, u"Request rate limit reached"_s}});
    QTest::newRow("request time-out") << SendResult{408, QString()};
}

void TestGame::renewal_not_refusing_the_token_keeps_the_profile()
{
    QFETCH(SendResult, renewal);
    GameDevice g(CONTENT);
    signed_in(g);
    const QJsonObject profile{{u"nickname"_s, u"Ada"_s},
                              {u"points"_s, 70},
                              {u"hints"_s, 2},
                              {u"stars"_s, QJsonObject{{u"quiz:1"_s, 3}}},
                              {u"scored"_s, QJsonArray{u"q-1"_s}}};
    g.player.apply_server_profile(profile);
    g.device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"att-9"_s}});
    const QByteArray stored = [&] {
        QFile file(g.player.storage_path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // The token is due; the service answers the renewal without refusing the token.
    g.device.clock.advance(3600);
    g.device.net.script(u"grant_type=refresh_token"_s, {renewal});
    g.device.net.script(SIGNUP, {ScriptedTransport::tokens(u"access-N"_s, u"refresh-N"_s, u"user-N"_s)});
    g.device.net.script(RPC + u"get_profile"_s, {refusal(u"no_player"_s)});
    QCOMPARE(QCoro::waitFor(g.game.sync_profile()), u"CONNECTION_LOST"_s);
    QCOMPARE(QCoro::waitFor(g.game.start_round(u"quiz"_s, 1)).error, u"CONNECTION_LOST"_s);

    QVERIFY(g.device.net.sent_to(SIGNUP).isEmpty());
    QVERIFY(g.device.net.sent_to(RPC).isEmpty());
    QCOMPARE(g.device.backend->user_id(), u"user-1"_s);
    QCOMPARE(g.player.nickname(), u"Ada"_s);
    QCOMPARE(g.player.points(), 70);
    QCOMPARE(g.player.stars(u"quiz"_s, 1), 3);
    QFile file(g.player.storage_path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    QCOMPARE(g.device.backend->pending_count(), 1);
}

void TestGame::create_profile_online()
{
    GameDevice g(CONTENT);
    signed_in(g);
    Locale::set_current(u"ar"_s);
    QCOMPARE(QCoro::waitFor(g.game.create_profile(u"Ada!"_s)), u"NICK_ERR_CHARS"_s);
    QVERIFY(g.device.net.sent().isEmpty());

    g.device.net.script(RPC + u"ensure_player"_s, {refusal(u"bad_nickname"_s)});
    QCOMPARE(QCoro::waitFor(g.game.create_profile(u"  Ada Lovelace "_s)), u"NICK_ERR_CHARS"_s);
    QCOMPARE(g.device.net.sent_to(u"ensure_player"_s).last().json(),
             (QJsonObject{{u"p_nickname"_s, u"Ada Lovelace"_s}, {u"p_language"_s, u"ar"_s}}));
    QVERIFY(!g.player.has_profile());

    g.device.net.script(RPC + u"ensure_player"_s,
                        {ok(QJsonObject{{u"nickname"_s, u"Ada Lovelace"_s}, {u"hints"_s, 3}})});
    QCOMPARE(QCoro::waitFor(g.game.create_profile(u"  Ada Lovelace "_s)), QString());
    QCOMPARE(g.player.nickname(), u"Ada Lovelace"_s);
    QCOMPARE(g.player.hints(), 3);
}

void TestGame::nickname_sent_is_the_one_validated_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("nickname");
    QTest::newRow("control characters at both ends") << u"\u0001ab\u001f"_s << u"ab"_s;
    QTest::newRow("controls among spaces") << u" \u0007Ada Lovelace\u001b\n"_s << u"Ada Lovelace"_s;
}

void TestGame::nickname_sent_is_the_one_validated()
{
    QFETCH(QString, raw);
    QFETCH(QString, nickname);
    QCOMPARE(Player::validate_nickname(raw), QString());

    GameDevice online(CONTENT);
    signed_in(online);
    online.device.net.script(RPC + u"ensure_player"_s, {ok(QJsonObject{{u"nickname"_s, nickname}})});
    QCOMPARE(QCoro::waitFor(online.game.create_profile(raw)), QString());
    QCOMPARE(online.device.net.sent_to(u"ensure_player"_s).last().json().value(u"p_nickname"_s).toString(),
             nickname);

    GameDevice offline(CONTENT, BackendConfig{});
    QCOMPARE(QCoro::waitFor(offline.game.create_profile(raw)), QString());
    QCOMPARE(offline.player.nickname(), nickname);
}

void TestGame::save_settings_sends_preferences()
{
    GameDevice g(CONTENT);
    signed_in(g);
    Locale::set_current(u"tr"_s);
    g.settings.set_value(Settings::SFX_ENABLED, false);
    g.device.net.script(u"/rest/v1/players"_s, {NO_RESPONSE});
    g.game.save_settings();
    QTRY_COMPARE(g.device.net.sent_to(u"/rest/v1/players"_s).size(), 3);
    const auto patch = g.device.net.sent_to(u"/rest/v1/players"_s).first();
    QCOMPARE(patch.method, u"PATCH"_s);
    QVERIFY(patch.url.endsWith(u"?id=eq.user-1"_s));
    QCOMPARE(patch.json(), (QJsonObject{{u"language"_s, u"tr"_s},
                                        {u"sfx_enabled"_s, false},
                                        {u"notifications_enabled"_s, g.settings.notifications_enabled()}}));
    QCOMPARE(g.device.backend->pending_count(), 0); // settings are never queued
}

void TestGame::recovery_round_trip()
{
    GameDevice g(CONTENT);
    signed_in(g);
    g.device.net.script(RPC + u"create_recovery_code"_s, {ok(QJsonValue(u"K7QF-2M9X"_s))});
    QCOMPARE(QCoro::waitFor(g.game.create_recovery_code()), (QJsonObject{{u"code"_s, u"K7QF-2M9X"_s}}));
    g.device.net.script(RPC + u"create_recovery_code"_s, {ok(QJsonValue(QJsonValue::Null))});
    QCOMPARE(QCoro::waitFor(g.game.create_recovery_code()).value(u"error"_s).toString(), u"SERVER_ERROR"_s);

    const QJsonObject preview{
        {u"found"_s, true},
        {u"saved"_s, QJsonObject{{u"nickname"_s, u"Ada"_s}, {u"points"_s, 9}, {u"stages"_s, 2}}}};
    g.device.net.script(RPC + u"preview_recovery"_s, {ok(preview)});
    QCOMPARE(QCoro::waitFor(g.game.preview_recovery(u"K7QF-2M9X"_s)), preview);
    QCOMPARE(g.device.net.sent_to(u"preview_recovery"_s).last().json(),
             (QJsonObject{{u"p_code"_s, u"K7QF-2M9X"_s}}));
    g.device.net.script(RPC + u"preview_recovery"_s, {refusal(u"too_many_attempts"_s)});
    QCOMPARE(QCoro::waitFor(g.game.preview_recovery(u"x"_s)).value(u"error"_s).toString(),
             u"RESTORE_TOO_MANY"_s);

    const QJsonObject restored{{u"ok"_s, true},
                               {u"profile"_s, QJsonObject{{u"nickname"_s, u"Ada"_s}, {u"points"_s, 9}}}};
    g.device.net.script(RPC + u"restore_with_code"_s, {ok(restored)});
    QCOMPARE(QCoro::waitFor(g.game.restore(u"K7QF-2M9X"_s, true)), restored);
    QCOMPARE(g.device.net.sent_to(u"restore_with_code"_s).last().json(),
             (QJsonObject{{u"p_code"_s, u"K7QF-2M9X"_s}, {u"p_overwrite"_s, true}}));
    QCOMPARE(g.player.nickname(), u"Ada"_s);
    QCOMPARE(g.player.points(), 9);
}

void TestGame::restore_waiting_for_confirmation_changes_nothing()
{
    GameDevice g(CONTENT);
    signed_in(g);
    QVERIFY(g.player.set_nickname(u"Mine"_s));
    const QJsonObject answer{{u"ok"_s, false},
                             {u"needs_confirm"_s, true},
                             {u"profile"_s, QJsonObject{{u"nickname"_s, u"Theirs"_s}}}};
    g.device.net.script(RPC + u"restore_with_code"_s, {ok(answer)});
    QCOMPARE(QCoro::waitFor(g.game.restore(u"K7QF"_s, false)), answer);
    QCOMPARE(g.player.nickname(), u"Mine"_s);
    g.device.net.script(RPC + u"restore_with_code"_s, {refusal(u"bad_code"_s)});
    QCOMPARE(QCoro::waitFor(g.game.restore(u"K7QF"_s, true)).value(u"error"_s).toString(),
             u"RESTORE_BAD_CODE"_s);
    QCOMPARE(g.player.nickname(), u"Mine"_s);
}

void TestGame::answers_without_a_profile_keep_the_local_one_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<SendResult>("reply");
    QTest::newRow("sync, empty body") << u"sync"_s << SendResult{200, QString()};
    QTest::newRow("sync, a list") << u"sync"_s << SendResult{200, u"[1]"_s};
    QTest::newRow("create, a text") << u"create"_s << SendResult{200, u"\"Ada\""_s};
    QTest::newRow("restore, ok without profile") << u"restore"_s << ok(QJsonObject{{u"ok"_s, true}});
    QTest::newRow("restore, profile not an object")
        << u"restore"_s << ok(QJsonObject{{u"ok"_s, true}, {u"profile"_s, u"x"_s}});
}

void TestGame::answers_without_a_profile_keep_the_local_one()
{
    QFETCH(QString, action);
    QFETCH(SendResult, reply);
    GameDevice g(CONTENT);
    signed_in(g);
    QVERIFY(g.player.set_nickname(u"Mine"_s));
    g.device.net.script(RPC, {reply});
    QString error;
    if (action == u"sync")
        error = QCoro::waitFor(g.game.sync_profile());
    else if (action == u"create")
        error = QCoro::waitFor(g.game.create_profile(u"Other"_s));
    else
        error = QCoro::waitFor(g.game.restore(u"K7QF"_s, true)).value(u"error"_s).toString();
    QCOMPARE(error, u"SERVER_ERROR"_s);
    QCOMPARE(g.player.nickname(), u"Mine"_s);
}

void TestGame::delete_refused_touches_nothing()
{
    GameDevice g(CONTENT);
    signed_in(g);
    QVERIFY(g.player.set_nickname(u"Ada"_s));
    g.settings.set_value(Settings::SFX_ENABLED, false);
    g.device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, u"a"_s}});
    for (const SendResult &reply : {NO_RESPONSE, refusal(u"boom"_s)}) {
        g.device.net.script(RPC + u"delete_my_data"_s, {reply});
        QCOMPARE(QCoro::waitFor(g.game.delete_everything()),
                 reply.code == 0 ? u"CONNECTION_LOST"_s : u"SERVER_ERROR"_s);
        QCOMPARE(g.player.nickname(), u"Ada"_s);
        QVERIFY(QFile::exists(g.player.storage_path()));
        QCOMPARE(g.settings.sfx_enabled(), false);
        QCOMPARE(g.device.backend->user_id(), u"user-1"_s);
        QVERIFY(QFile::exists(g.data_file(Backend::SESSION_PATH)));
        QCOMPARE(g.device.backend->pending_count(), 1);
    }
}

void TestGame::delete_accepted_forgets_everything()
{
    GameDevice g(CONTENT);
    signed_in(g);
    QVERIFY(g.player.set_nickname(u"Ada"_s));
    g.settings.set_value(Settings::SFX_ENABLED, false);
    g.device.net.script(RPC + u"delete_my_data"_s, {{204, QString()}});
    QCOMPARE(QCoro::waitFor(g.game.delete_everything()), QString());
    QVERIFY(!g.player.has_profile());
    QVERIFY(!QFile::exists(g.player.storage_path()));
    QCOMPARE(g.settings.sfx_enabled(), true);
    QCOMPARE(g.device.backend->user_id(), QString());
    QVERIFY(!QFile::exists(g.data_file(Backend::SESSION_PATH)));
}

QTEST_MAIN(TestGame)
#include "test_game.moc"
