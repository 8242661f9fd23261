/*
 * Plays the game client against a running service stack and compares what a call returned with
 * what the device holds and what the database rows say. One stack serves the whole class and
 * nothing here resets its database between tests, so the queries filter by the user id of the
 * device at hand. A typical test builds a device, creates a profile, plays or answers a round,
 * synchronises, and then asks for the differences between the local and the server profile.
 * Outages are made with gateway faults or by taking the stack down, and the faults are cleared
 * after each test.
 */
#include "ConnectionCounter.h"
#include "OnlinePlay.h"
#include "core/Cosmetics.h"
#include "core/SectionCatalog.h"

#include <QCoroTask>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// The game against the real thing: a PostgreSQL cluster with the migrations and the repository's
// content, behind the gateway, reached over loopback HTTP.
class TestOnlineFlows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { _stack.reset(); }
    // Runs after every test and every data row, also when a check stopped the test half-way, so an
    // unlimited fault cannot spill into the next one.
    void cleanup() { QVERIFY(_stack->clear_faults()); }

    void fresh_device_plays_a_round_online();
    void a_whole_round_goes_over_one_connection();
    // Qt Test pairs this by its _data suffix with the slot below and runs that slot once per row.
    void the_service_pays_no_speed_without_time_limits_data();
    void the_service_pays_no_speed_without_time_limits();
    void finish_while_down_is_replayed_once();
    void service_down_and_back();
    void revoked_refresh_token_means_new_account();
    void renewal_not_refusing_the_token_keeps_the_account_data();
    void renewal_not_refusing_the_token_keeps_the_account();
    void a_finish_the_server_fails_lets_the_next_through();
    void recovery_moves_progress_to_another_device();
    void delete_everything_removes_the_player();
    void an_item_is_bought_once_and_kept_with_the_profile();

private:
    // The next synchronisation starts the replay; once the queue is empty a second one catches up.
    static void replay_and_sync(GameDevice &g);
    // Gives the count as text, so callers compare with "0" or "1" and not with a number.
    QString user_rows(const QString &table, const QString &column, const QString &user) const;

    // Made in initTestCase(); when a check fails there, Qt Test runs none of the tests, so they
    // use the pointer without looking at it.
    std::unique_ptr<OnlineStack> _stack;
    // Id of the catalogue's first section. The tests share it but not their progress, since each
    // builds its own device with its own account.
    QString _section;
};

void TestOnlineFlows::initTestCase()
{
    _stack = std::make_unique<OnlineStack>(QStringLiteral(ZENTORRA_SOURCE_ROOT));
    QVERIFY2(_stack->is_running(), qPrintable(_stack->failure()));
    // Nothing else in this function uses the device: it is here for what building it sets up
    // before the catalogue is read.
    auto g = OnlinePlay::device(*_stack);
    QVERIFY(!SectionCatalog::all().isEmpty());
    _section = SectionCatalog::all().first().id();
}

// A failed check in here returns from this helper only, not from the test that called it, so
// callers look at QTest::currentTestFailed() before they go on.
void TestOnlineFlows::replay_and_sync(GameDevice &g)
{
    QCOMPARE(QCoro::waitFor(g.game.sync_profile()), QString());
    // The replay may still be under way when sync_profile() returns, so the count is polled for up
    // to 30 seconds while events keep running.
    QTRY_COMPARE_WITH_TIMEOUT(g.device.backend->pending_count(), 0, 30000);
    QCOMPARE(QCoro::waitFor(g.game.sync_profile()), QString());
}

// Table and column are names, which SQL does not take as bound values, so all three arguments are
// put into the text as they are; pass only literals and ids from the test itself.
QString TestOnlineFlows::user_rows(const QString &table, const QString &column, const QString &user) const
{
    return _stack->sql(u"select count(*) from %1 where %2 = '%3'"_s.arg(table, column, user));
}

void TestOnlineFlows::fresh_device_plays_a_round_online()
{
    auto g = OnlinePlay::device(*_stack);
    QVERIFY(g->game.remote());
    QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString()); // no player yet on the server
    QVERIFY(!g->player.has_profile());
    // The synchronisation alone has signed the device up: the account is in auth.users although no
    // player belongs to it yet.
    const QString user = g->device.backend->user_id();
    QVERIFY(!user.isEmpty());
    QCOMPARE(_stack->sql(u"select count(*) from auth.users where id = '%1'"_s.arg(user)), u"1"_s);

    // The padded name must arrive trimmed in both places, the local player and the server's row.
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"  Ada  "_s)), QString());
    QCOMPARE(g->player.nickname(), u"Ada"_s);
    QCOMPARE(_stack->sql(u"select nickname from public.players where id = '%1'"_s.arg(user)), u"Ada"_s);

    const OnlinePlay::Round round = OnlinePlay::play(*g, _section, 1);
    QVERIFY2(round.error.isEmpty(), qPrintable(round.error));
    QVERIFY(!round.summary.pending);
    QVERIFY(round.summary.passed);
    QCOMPARE(round.summary.correct, SectionCatalog::questions_per_stage());
    // A finish that the service answered carries the new balance in points_now, and the device
    // must show that same number.
    QVERIFY(round.summary.points_now.has_value());
    QCOMPARE(g->player.points(), int(*round.summary.points_now));
    QVERIFY(g->player.points() > 0);
    QCOMPARE(g->player.stars(_section, 1), round.summary.stars);
    // This is the account's first round, so the ids scored so far are just the ones this round
    // added.
    QCOMPARE(g->player.scored_ids().size(), round.summary.newly_scored.size());

    // An empty list means that both sides agree; otherwise the entries are joined into the failure
    // message.
    const QStringList differ = OnlinePlay::differences(*g, OnlinePlay::server_profile(*g));
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(u"; ")));
    QCOMPARE(g->device.backend->pending_count(), 0);
}

void TestOnlineFlows::a_whole_round_goes_over_one_connection()
{
    // Against a hosted service every new connection costs a TCP and a TLS handshake: the calls of a
    // round, from the sign-up to the finish, share one.
    ConnectionCounter relay(_stack->config().url);
    // A copy of the stack's configuration with only the address changed, so the requests pass
    // through the relay and reach the same service.
    BackendConfig config = _stack->config();
    config.url = relay.url();
    GameDevice g(QStringLiteral(ZENTORRA_SOURCE_ROOT), config);
    // This device is built by hand and not through OnlinePlay::device(), so its clock is set to
    // the real time here to agree with the service's.
    g.device.clock.set_unix_seconds(QDateTime::currentSecsSinceEpoch());
    g.device.backend->set_transport(nullptr);
    QCOMPARE(QCoro::waitFor(g.game.create_profile(u"Kept"_s)), QString());
    const OnlinePlay::Round round = OnlinePlay::play(g, _section, 1);
    QVERIFY2(round.error.isEmpty(), qPrintable(round.error));
    QVERIFY(!round.summary.pending);
    // Makes sure the count below covers a full round; one that ended early would say little about
    // reuse.
    QCOMPARE(round.answers, SectionCatalog::questions_per_stage());
    // The exact number matters both ways: 2 would mean a second handshake, 0 that the calls went
    // past the relay.
    QCOMPARE(relay.connections(), 1);
}

// Relaxed still runs a clock and so pays speed like Normal; of the three rows only Off expects an
// untimed round.
void TestOnlineFlows::the_service_pays_no_speed_without_time_limits_data()
{
    QTest::addColumn<Settings::TimeLimits>("limits");
    QTest::addColumn<bool>("speed_paid");
    QTest::newRow("normal") << Settings::TimeLimits::Normal << true;
    QTest::newRow("relaxed") << Settings::TimeLimits::Relaxed << true;
    QTest::newRow("off") << Settings::TimeLimits::Off << false;
}

// One expected value drives every check: speed_paid says whether the speed points add up to more
// than zero, and its opposite is the untimed flag expected in the session and in the attempt's
// row.
void TestOnlineFlows::the_service_pays_no_speed_without_time_limits()
{
    QFETCH(Settings::TimeLimits, limits);
    QFETCH(bool, speed_paid);
    auto g = OnlinePlay::device(*_stack);
    // Has to come before start_round(), because the session carries the untimed flag from its
    // start.
    g->settings.set_time_limits(limits);
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"Calm"_s)), QString());
    const Game::StartResult start = QCoro::waitFor(g->game.start_round(_section, 1));
    QVERIFY2(start.session, qPrintable(start.error));
    QCOMPARE(start.session->untimed(), !speed_paid);
    // Every answer right, each in a few seconds: quick enough for a bonus where a clock runs.
    QCOMPARE(OnlinePlay::answer_all(*g, start.session, true), QString());
    int speed = 0;
    for (const AnswerResult &result : start.session->results()) {
        // A wrong answer could bring no speed points for a reason of its own, and the "off" row
        // would then pass without testing the time limits.
        QVERIFY(result.correct);
        speed += result.points.speed;
    }
    // Only the presence of a bonus is compared, so a change of the bonus amounts leaves this test
    // alone.
    QCOMPARE(speed > 0, speed_paid);
    // The service keeps the round as it was started, so the finish prices it the same way.
    const QString user = g->device.backend->user_id();
    // PostgreSQL prints a boolean as t or f. With no attempt stored bool_and gives null, which
    // matches neither.
    QCOMPARE(_stack->sql(u"select bool_and(untimed) from public.attempts where player = '%1'"_s.arg(user)),
             speed_paid ? u"f"_s : u"t"_s);
    const RoundSummary summary = QCoro::waitFor(g->game.finish(start.session));
    QVERIFY(!summary.pending);
    qint64 answered = 0;
    for (const AnswerResult &result : start.session->results())
        answered += result.points.total;
    // The finish must add up to what the answers were already priced at one by one; a second
    // pricing under other rules would show as a different sum.
    QCOMPARE(qint64(summary.answer_points), answered);
}

// Follows one finish through loss, storage on disk, replay and a repeated replay. The attempt id
// in p_attempt ties these steps together and lets the service tell a repeat from a new round.
void TestOnlineFlows::finish_while_down_is_replayed_once()
{
    auto g = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"Queued"_s)), QString());
    const QString user = g->device.backend->user_id();

    // Every finish is dropped without an answer until the faults are cleared.
    QVERIFY(_stack->add_fault(
        {{u"path"_s, u"/rest/v1/rpc/finish_round"_s}, {u"drop"_s, true}, {u"count"_s, -1}}));
    const OnlinePlay::Round round = OnlinePlay::play(*g, _section, 1);
    QVERIFY2(round.error.isEmpty(), qPrintable(round.error));
    QVERIFY(round.summary.pending);
    QVERIFY(round.summary.passed);
    QCOMPARE(g->player.points(), 0); // the estimate is not applied
    QCOMPARE(g->device.backend->pending_count(), 1);
    QVERIFY(!g->device.backend->online());
    // An attempt gets its summary when its finish is processed. None here means the dropped call
    // never reached the database, so the replay below is the first one to count.
    QCOMPARE(
        _stack->sql(
            u"select count(*) from public.attempts where player = '%1' and summary is not null"_s.arg(user)),
        u"0"_s);

    // The queued call is on disk, ready for the next start of the game.
    QFile queue(g->data_file(Backend::PENDING_PATH));
    QVERIFY(queue.open(QIODevice::ReadOnly));
    // Text that is not JSON reads as an empty array, so a damaged or empty file fails at the size
    // check.
    const QJsonArray stored = QJsonDocument::fromJson(queue.readAll()).array();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].toObject().value(u"params"_s).toObject().value(u"p_attempt"_s).toString(),
             round.summary.attempt_id);

    QVERIFY(_stack->clear_faults());
    replay_and_sync(*g);
    if (QTest::currentTestFailed())
        return;

    // Count and sum come back as one text: a single finish worth 120 points reads "1|120". The
    // coalesce turns the null sum of no rows into 0, since joining a null would make the whole
    // text null.
    const QString finished =
        _stack->sql(u"select count(*) || '|' || coalesce(sum((summary->>'total_points')::int), 0) "
                    "from public.attempts where player = '%1' and summary is not null"_s.arg(user));
    QCOMPARE(finished, u"1|%1"_s.arg(round.summary.total_points));
    QCOMPARE(g->player.points(), round.summary.total_points);
    QVERIFY(g->player.stars(_section, 1) > 0);

    // Sending the same finish again (another replay) counts nothing more.
    g->device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, round.summary.attempt_id}});
    QCoro::waitFor(g->device.backend->flush_pending());
    // The repeat leaves the queue as well, so a finish the service has already counted does not
    // stay there to be sent again and again.
    QCOMPARE(g->device.backend->pending_count(), 0);
    QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
    QCOMPARE(g->player.points(), round.summary.total_points);
    const QStringList differ = OnlinePlay::differences(*g, OnlinePlay::server_profile(*g));
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(u"; ")));
}

// Takes the whole service away, where the test above drops a single call, and shows which actions
// survive that: the finish is estimated and queued, while a start and a hint purchase come back
// with an error.
void TestOnlineFlows::service_down_and_back()
{
    auto g = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"Outage"_s)), QString());
    const QString user = g->device.backend->user_id();
    const Game::StartResult start = QCoro::waitFor(g->game.start_round(_section, 1));
    QVERIFY(start.session);
    // The round is started and answered while the service is up, because a start during the outage
    // is refused.
    QCOMPARE(OnlinePlay::answer_all(*g, start.session, true), QString());

    QVERIFY(_stack->take_down());
    const RoundSummary estimate = QCoro::waitFor(g->game.finish(start.session));
    QVERIFY(estimate.pending);
    QCOMPARE(g->device.backend->pending_count(), 1);
    QCOMPARE(QCoro::waitFor(g->game.start_round(_section, 1)).error, u"CONNECTION_LOST"_s);
    QCOMPARE(QCoro::waitFor(g->game.buy_hint()), u"CONNECTION_LOST"_s);
    QVERIFY(!g->device.backend->online());

    QVERIFY(_stack->bring_up());
    replay_and_sync(*g);
    // The helper's failed check has not ended this test, and the comparisons below would only add
    // misleading failures.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(
        _stack->sql(
            u"select count(*) from public.attempts where player = '%1' and summary is not null"_s.arg(user)),
        u"1"_s);
    QCOMPARE(g->player.points(), estimate.total_points); // the server agreed with the estimate
    const QStringList differ = OnlinePlay::differences(*g, OnlinePlay::server_profile(*g));
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(u"; ")));
}

// Covers a real refusal: the account cannot be renewed, so the device signs up again and drops the
// old player. The renewal tests below hold the opposite case, where account and progress must
// stay.
void TestOnlineFlows::revoked_refresh_token_means_new_account()
{
    auto g = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"Revoked"_s)), QString());
    const QString first = g->device.backend->user_id();
    QVERIFY(!first.isEmpty());

    // The server ends every session of the user; the device only notices when it renews.
    _stack->sql(u"delete from auth.sessions where user_id = '%1'"_s.arg(first));
    // Only the device's clock moves. An hour, 3600 seconds, makes the access token due for
    // renewal, and the renewal is the call that meets the deleted session.
    g->device.clock.advance(3600);
    // The switch to a new account happens inside this one call and is not reported as an error.
    QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
    const QString second = g->device.backend->user_id();
    QVERIFY(!second.isEmpty());
    QVERIFY(second != first);
    QCOMPARE(_stack->sql(u"select is_anonymous from auth.users where id = '%1'"_s.arg(second)), u"t"_s);
    QVERIFY(!g->player.has_profile()); // the new account has no player yet: the local one is wiped
}

// Both codes are in the 4xx range, like a refusal, so a device that took every 4xx answer for a
// revoked token would throw the account away here.
void TestOnlineFlows::renewal_not_refusing_the_token_keeps_the_account_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("rate limited") << 429;
    QTest::newRow("request time-out") << 408;
}

void TestOnlineFlows::renewal_not_refusing_the_token_keeps_the_account()
{
    QFETCH(int, status);
    auto g = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"Kept"_s)), QString());
    QVERIFY(OnlinePlay::play(*g, _section, 1).error.isEmpty());
    // Brings the device level with the server before its state is noted, so a later difference can
    // only come from the failed renewal.
    QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
    const QString user = g->device.backend->user_id();
    const int points = g->player.points();
    const QVariantMap stars = g->player.stars_map();
    QVERIFY(points > 0);
    // Points and stars must not be empty, or the comparisons below would also pass for a player
    // who had been wiped.
    QVERIFY(!stars.isEmpty());

    // The token is due, and the service answers its renewal with something other than a refusal.
    g->device.clock.advance(3600);
    // No count is given, and the last synchronisation succeeds without clear_faults(), so this
    // fault is spent on the first renewal.
    QVERIFY(_stack->add_fault({{u"path"_s, u"/auth/v1/token"_s}, {u"status"_s, status}}));
    QCOMPARE(QCoro::waitFor(g->game.sync_profile()), u"CONNECTION_LOST"_s);
    QCOMPARE(g->device.backend->user_id(), user);
    QCOMPARE(g->player.nickname(), u"Kept"_s);
    QCOMPARE(g->player.points(), points);
    QCOMPARE(g->player.stars_map(), stars);
    // The saved file has to stay too; with only the values in memory kept, a restart would lose
    // the player.
    QVERIFY(QFile::exists(g->player.storage_path()));
    QCOMPARE(_stack->sql(u"select count(*) from auth.users where id = '%1'"_s.arg(user)), u"1"_s);

    // Later the same session renews and the same account goes on.
    QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
    QCOMPARE(g->device.backend->user_id(), user);
    QCOMPARE(g->player.nickname(), u"Kept"_s);
    QCOMPARE(g->player.points(), points);
    const QStringList differ = OnlinePlay::differences(*g, OnlinePlay::server_profile(*g));
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(u"; ")));
}

void TestOnlineFlows::a_finish_the_server_fails_lets_the_next_through()
{
    auto g = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"Queue"_s)), QString());
    const QString user = g->device.backend->user_id();
    QStringList attempts;
    // Both rounds are answered, but finish() is not called: the finishes are queued by hand, so
    // the order is known, attempts[0] ahead of attempts[1]. The fault is set only after the loop,
    // so this relies on queue_action() storing the call without sending it.
    for (int round = 0; round < 2; ++round) {
        const Game::StartResult start = QCoro::waitFor(g->game.start_round(_section, 1));
        QVERIFY2(start.session, qPrintable(start.error));
        QCOMPARE(OnlinePlay::answer_all(*g, start.session, true), QString());
        attempts.append(start.session->attempt_id());
        g->device.backend->queue_action(u"finish_round"_s, {{u"p_attempt"_s, attempts.last()}});
    }
    // Gives "1" once the attempt has a summary and "0" before. The id is cast to text to compare
    // with the form the device holds.
    auto finished = [&](const QString &attempt) {
        return _stack->sql(u"select count(*) from public.attempts where player = '%1' and id::text = '%2' "
                           "and summary is not null"_s.arg(user, attempt));
    };

    // The server fails the three attempts at the first finish; the second one is delivered all the same.
    QVERIFY(_stack->add_fault(
        {{u"path"_s, u"/rest/v1/rpc/finish_round"_s}, {u"status"_s, 500}, {u"count"_s, 3}}));
    // The count of 3 matches the tries a single flush gives one call: requests 1 to 3 fail for
    // attempts[0], and request 4 carries attempts[1]. With a count of 2 the first finish would get
    // through on its third try.
    QCoro::waitFor(g->device.backend->flush_pending());
    QCOMPARE(finished(attempts[0]), u"0"_s);
    QCOMPARE(finished(attempts[1]), u"1"_s);
    QCOMPARE(g->device.backend->pending_count(), 1);
    QCOMPARE(g->device.backend->pending().first().params.value(u"p_attempt"_s).toString(), attempts[0]);
    // Three failed tries within one flush count as one failure, and the call keeps its place in
    // the queue.
    QCOMPARE(g->device.backend->pending().first().failures, 1);

    // The next replay delivers the first too.
    replay_and_sync(*g);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(finished(attempts[0]), u"1"_s);
    const QStringList differ = OnlinePlay::differences(*g, OnlinePlay::server_profile(*g));
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(u"; ")));
}

// Both devices have a profile and points of their own, so the restore has something to replace on
// b and must ask before it does.
void TestOnlineFlows::recovery_moves_progress_to_another_device()
{
    auto a = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(a->game.create_profile(u"Alice"_s)), QString());
    QVERIFY(OnlinePlay::play(*a, _section, 1).error.isEmpty());
    QCOMPARE(QCoro::waitFor(a->game.sync_profile()), QString());
    const int alice_points = a->player.points();
    QVERIFY(alice_points > 0);
    // The result holds either a code or an error, so an empty code is reported with the error's
    // text.
    const QJsonObject made = QCoro::waitFor(a->game.create_recovery_code());
    const QString code = made.value(u"code"_s).toString();
    QVERIFY2(!code.isEmpty(), qPrintable(made.value(u"error"_s).toString()));

    auto b = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(b->game.create_profile(u"Bob"_s)), QString());
    QVERIFY(OnlinePlay::play(*b, _section, 1).error.isEmpty());
    QCOMPARE(QCoro::waitFor(b->game.sync_profile()), QString());
    QVERIFY(b->player.points() > 0);

    // A preview leaves the code usable: the same one is restored further down.
    const QJsonObject preview = QCoro::waitFor(b->game.preview_recovery(code));
    QVERIFY(preview.value(u"found"_s).toBool());
    QCOMPARE(preview.value(u"saved"_s).toObject().value(u"nickname"_s).toString(), u"Alice"_s);
    QCOMPARE(preview.value(u"saved"_s).toObject().value(u"points"_s).toInt(), alice_points);

    // Without confirmation nothing is changed: the call reports needs_confirm and b is still Bob.
    const QJsonObject asked = QCoro::waitFor(b->game.restore(code, false));
    QCOMPARE(asked.value(u"ok"_s).toBool(), false);
    QCOMPARE(asked.value(u"needs_confirm"_s).toBool(), true);
    QCOMPARE(b->player.nickname(), u"Bob"_s);

    const QJsonObject done = QCoro::waitFor(b->game.restore(code, true));
    QVERIFY(done.value(u"ok"_s).toBool());
    QCOMPARE(b->player.nickname(), u"Alice"_s);
    QCOMPARE(b->player.points(), alice_points);
    QCOMPARE(b->player.stars_map(), a->player.stars_map());
    const QStringList differ = OnlinePlay::differences(*b, OnlinePlay::server_profile(*b));
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(u"; ")));

    const QJsonObject again = QCoro::waitFor(b->game.preview_recovery(code));
    QVERIFY(!again.value(u"found"_s).toBool()); // the code moved the progress once
}

void TestOnlineFlows::delete_everything_removes_the_player()
{
    auto g = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"Gone"_s)), QString());
    QVERIFY(OnlinePlay::play(*g, _section, 1).error.isEmpty());
    const QString user = g->device.backend->user_id();
    // Seen once before the deletion, so the zero afterwards cannot come from a query that never
    // matched.
    QCOMPARE(user_rows(u"public.players"_s, u"id"_s, user), u"1"_s);

    QCOMPARE(QCoro::waitFor(g->game.delete_everything()), QString());
    QCOMPARE(user_rows(u"public.players"_s, u"id"_s, user), u"0"_s);
    QCOMPARE(user_rows(u"public.stage_stars"_s, u"player"_s, user), u"0"_s);
    // The sign-in account goes as well, not just the rows of the game.
    QCOMPARE(user_rows(u"auth.users"_s, u"id"_s, user), u"0"_s);
    QVERIFY(!g->player.has_profile());
    QVERIFY(!QFile::exists(g->player.storage_path()));
    // A session file left behind would make the next start present an account that no longer
    // exists.
    QVERIFY(!QFile::exists(g->data_file(Backend::SESSION_PATH)));
    QCOMPARE(g->device.backend->user_id(), QString());

    // The next action is a brand-new account.
    QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
    QVERIFY(!g->device.backend->user_id().isEmpty());
    QVERIFY(g->device.backend->user_id() != user);
}

void TestOnlineFlows::an_item_is_bought_once_and_kept_with_the_profile()
{
    auto g = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"Shopper"_s)), QString());
    const QString user = g->device.backend->user_id();
    // The points are written straight into the row, and the synchronisation brings them to the
    // device, which saves playing enough rounds to afford the item.
    _stack->sql(u"update public.players set points = 1000 where id = '%1'"_s.arg(user));
    QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
    QCOMPARE(g->player.points(), 1000);
    // The price is read from the catalogue, so a new price does not break the test as long as 1000
    // points cover it.
    const std::optional<Cosmetics::Item> hat = Cosmetics::find(u"acc_bilo_hat"_s);
    QVERIFY(hat);

    QCOMPARE(QCoro::waitFor(g->game.buy_item(hat->id)), QString());
    QCOMPARE(g->player.points(), 1000 - hat->price);
    // Buying also puts the accessory on, without a separate call.
    QCOMPARE(g->player.worn_accessory(u"bilo"_s), hat->id);
    QCOMPARE(_stack->sql(u"select points from public.players where id = '%1'"_s.arg(user)),
             QString::number(1000 - hat->price));
    QCOMPARE(QCoro::waitFor(g->game.buy_item(hat->id)), u"SHOP_OWNED_ALREADY"_s);
    QCOMPARE(QCoro::waitFor(g->game.buy_item(u"theme_of_nothing"_s)), u"SHOP_NOT_FOR_SALE"_s);
    // Neither the repeated purchase nor the unknown item has left a row.
    QCOMPARE(user_rows(u"public.purchases"_s, u"player"_s, user), u"1"_s);

    // What the server holds comes back with the profile, on this device and on a fresh start.
    g->player.set_items({});
    QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
    QCOMPARE(g->player.items(), QStringList{hat->id});
    // Getting the item back is not a second purchase, so the balance stays where the first one
    // left it.
    QCOMPARE(g->player.points(), 1000 - hat->price);
}

QTEST_MAIN(TestOnlineFlows)
#include "test_online_flows.moc"
