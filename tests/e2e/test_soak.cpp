/*
 * Plays rounds against the real service while random faults are added before each one, then checks
 * that nothing was lost or counted twice. A round ends in one of four ways: finished at once,
 * finished but queued, lost at its start, or lost at an answer. After the loop the faults are
 * cleared and the queue is drained, and only then are the device's finishes and points compared
 * with the server's, since before that the two may rightly differ.
 */
#include "OnlinePlay.h"
#include "core/SectionCatalog.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

// Many online rounds while the gateway delays, fails and drops requests at random. Bounded in rounds
// and in time; loopback only. Prints its figures.
class TestSoak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rounds_survive_a_flaky_service();
};

namespace {

constexpr int ROUNDS = 200;
constexpr qint64 TIME_BOUND_MS = 400'000;
// Fixed, so each run draws the same faults and the same right or wrong answers. The timing of the
// requests still varies from run to run.
constexpr quint32 SEED = 20261230;
constexpr int ROUNDS_PER_TOKEN = 40; // then the device's clock jumps an hour: renewals under faults

// Tallies for the printed line and the final checks. After each pass of the loop, rounds equals
// finished + pending + start_failed + answer_failed. The fault counters count injections, not the
// requests they hit.
struct Figures {
    int rounds = 0;
    int finished = 0;
    int pending = 0;
    int start_failed = 0;
    int answer_failed = 0;
    int delays = 0;
    int failures = 0;
    int drops = 0;
    int lost_finishes = 0;
    int auth_failures = 0;
    int renewals = 0;
    int answers = 0;
    int expected_points = 0;
};

// Adds this round's faults; each applies to the next matching requests, whichever they turn out to be.
void inject(const OnlineStack &stack, QRandomGenerator &random, Figures &f)
{
    // Gives 0 to 99, so "roll() < 20" holds in 20 of 100 cases. Each kind of fault rolls for
    // itself; one round may get several kinds or none.
    const auto roll = [&random] { return random.bounded(100); };
    if (roll() < 20) {
        // The upper bound of bounded() is excluded: the delay runs from 20 to 399 ms and hits 1 to
        // 3 requests.
        stack.add_fault({{u"path"_s, u"/rest/v1/rpc/"_s},
                         {u"delay_ms"_s, 20 + int(random.bounded(380))},
                         {u"count"_s, 1 + int(random.bounded(3))}});
        ++f.delays;
    }
    if (roll() < 12) {
        stack.add_fault(
            {{u"path"_s, u"/rest/v1/rpc/"_s}, {u"status"_s, 503}, {u"count"_s, 1 + int(random.bounded(2))}});
        ++f.failures;
    }
    if (roll() < 12) {
        stack.add_fault(
            {{u"path"_s, u"/rest/v1/rpc/"_s}, {u"drop"_s, true}, {u"count"_s, 1 + int(random.bounded(2))}});
        ++f.drops;
    }
    if (roll() < 5) {
        stack.add_fault({{u"path"_s, u"/auth/v1/"_s}, {u"status"_s, 503}, {u"count"_s, 1}});
        ++f.auth_failures;
    }
    if (roll() < 6) {
        // Enough to exhaust one finish, even with the network layer resending a request whose connection
        // closed before any answer (up to three sends per attempt): it goes to the queue.
        stack.add_fault({{u"path"_s, u"/rest/v1/rpc/finish_round"_s}, {u"drop"_s, true}, {u"count"_s, 9}});
        ++f.lost_finishes;
    }
}

} // namespace

void TestSoak::rounds_survive_a_flaky_service()
{
    OnlineStack stack(QStringLiteral(ZENTORRA_SOURCE_ROOT));
    QVERIFY2(stack.is_running(), qPrintable(stack.failure()));
    auto g = OnlinePlay::device(stack);
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"Soak"_s)), QString());
    const QString user = g->device.backend->user_id();
    const QString session_count = u"select count(*) from auth.sessions where user_id = '%1'"_s.arg(user);
    const QList<Section> sections = SectionCatalog::all();
    QVERIFY(!sections.isEmpty());

    QRandomGenerator random(SEED);
    Figures f;
    QElapsedTimer elapsed;
    elapsed.start();
    QStringList finished_attempts;
    // The time is looked at between rounds only, so a round that has begun is played to its end
    // even past the bound.
    while (f.rounds < ROUNDS && elapsed.elapsed() < TIME_BOUND_MS) {
        inject(stack, random, f);
        // With 200 rounds the clock jumps before the rounds that follow 40, 80, 120 and 160 played
        // ones. The first round is left out, as 0 is a multiple of 40 too.
        if (f.rounds > 0 && f.rounds % ROUNDS_PER_TOKEN == 0) {
            g->device.clock.advance(3600);
            ++f.renewals;
        }
        const QString section = sections.at(f.rounds % sections.size()).id();
        // Wrong in one case out of four on average, so that both kinds of answers go through the
        // faults.
        const bool right = random.bounded(4) != 0;
        const OnlinePlay::Round round = OnlinePlay::play(*g, section, 1, right);
        ++f.rounds;
        f.answers += round.answers;
        if (!round.error.isEmpty()) {
            QCOMPARE(round.error, u"CONNECTION_LOST"_s); // nothing but the connection may fail here
            // With no answer given, the round was lost at its start; otherwise an answer was lost.
            // Such a round has no summary, so it skips the bookkeeping of finished attempts below.
            ++(round.answers == 0 ? f.start_failed : f.answer_failed);
            continue;
        }
        QVERIFY(!round.summary.attempt_id.isEmpty());
        // An attempt id seen twice would mean that two rounds were booked as one.
        QVERIFY(!finished_attempts.contains(round.summary.attempt_id));
        finished_attempts.append(round.summary.attempt_id);
        ++(round.summary.pending ? f.pending : f.finished);
    }
    const qint64 play_ms = elapsed.elapsed();

    QVERIFY(stack.clear_faults());
    QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
    // Queued finishes are replayed in the background. Only when none is left can the second sync
    // bring home the points of all of them.
    QTRY_COMPARE_WITH_TIMEOUT(g->device.backend->pending_count(), 0, 60000);
    QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());

    // Every finish reached the server exactly once, and the points are the sum of those rounds.
    const QStringList server =
        stack
            .sql(u"select count(*) || '|' || coalesce(sum((summary->>'total_points')::int), 0) "
                 "from public.attempts where player = '%1' and summary is not null"_s.arg(user))
            .split(u'|');
    QCOMPARE(server.size(), 2);
    const int server_finished = server[0].toInt();
    const int server_points = server[1].toInt();
    QCOMPARE(server_finished, int(finished_attempts.size()));
    const QString attempt_list = u"'"_s + finished_attempts.join(u"','"_s) + u"'"_s;
    // The total above equals the number of ids, and here just as many rows match those ids. As the
    // ids are distinct, the server has exactly the attempts the device finished, not merely as
    // many.
    QCOMPARE(stack.sql(u"select count(*) from public.attempts where player = '%1' and summary is not null "
                       "and id::text in (%2)"_s.arg(user, attempt_list)),
             QString::number(finished_attempts.size()));
    QCOMPARE(g->player.points(), server_points);
    const QStringList differ = OnlinePlay::differences(*g, OnlinePlay::server_profile(*g));
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(u"; ")));

    // Each arg() fills the lowest number still open, so the values follow the numbers and not the
    // places in the text: %15 and %16 stand before %12 but are given last.
    qInfo().noquote()
        << u"soak: %1 rounds in %2 s (%3 answers); finished at once %4, queued and replayed %5, "
           "start lost %6, answer lost %7; faults: %8 delay bursts, %9 503 bursts, %10 drop bursts, "
           "%11 finish blackouts, %15 auth 503s, %16 forced renewals; server: %12 finished attempts, %13 points = local %14"_s
               .arg(f.rounds)
               .arg(play_ms / 1000.0, 0, 'f', 1)
               .arg(f.answers)
               .arg(f.finished)
               .arg(f.pending)
               .arg(f.start_failed)
               .arg(f.answer_failed)
               .arg(f.delays)
               .arg(f.failures)
               .arg(f.drops)
               .arg(f.lost_finishes)
               .arg(server_finished)
               .arg(server_points)
               .arg(g->player.points())
               .arg(f.auth_failures)
               .arg(f.renewals);
    QVERIFY(f.pending > 0);                       // the queue was exercised
    QCOMPARE(g->device.backend->user_id(), user); // renewals kept the account
    // Still one session after the clock jumps: the tokens were renewed within it, not replaced by
    // signing in again.
    QCOMPARE(stack.sql(session_count), u"1"_s);
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
