#include "OnlinePlay.h"
#include "core/DailyRound.h"
#include "services/Settings.h"

#include <QCoroTask>
#include <QDateTime>
#include <QTest>

using namespace Qt::StringLiterals;

// The daily round against the real service: the repository's content behind the gateway, so that
// the device's rule and the service's pick from the same questions.
class TestOnlineDaily : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        _stack = std::make_unique<OnlineStack>(QStringLiteral(ZENTORRA_SOURCE_ROOT));
        QVERIFY2(_stack->is_running(), qPrintable(_stack->failure()));
    }
    void cleanupTestCase() { _stack.reset(); }
    void cleanup() { QVERIFY(_stack->clear_faults()); }

    // Two devices see the same five questions, the ones the device's own rule picks; a finish lost
    // on the way is queued, replayed once and paid once; the day is then done on both sides.
    void a_lost_daily_finish_is_replayed_once()
    {
        auto g = device(u"Daily"_s);
        auto other = device(u"Other"_s);
        const QString user = g->device.backend->user_id();
        const QDate today = g->game.today();
        QStringList expected;
        for (const Question &question : DailyRound::questions_for(today))
            expected << question.id();

        const auto session = QCoro::waitFor(g->game.start_daily_round()).session;
        QVERIFY(session && session->remote());
        const auto theirs = QCoro::waitFor(other->game.start_daily_round()).session;
        QVERIFY(theirs);
        QCOMPARE(ids_of(*session), expected);
        QCOMPARE(ids_of(*theirs), expected);

        QCOMPARE(OnlinePlay::answer_all(*g, session, true), QString());
        QVERIFY(_stack->add_fault(
            {{u"path"_s, u"/rest/v1/rpc/finish_daily_round"_s}, {u"drop"_s, true}, {u"count"_s, -1}}));
        const RoundSummary estimate = QCoro::waitFor(g->game.finish(session));
        QVERIFY(estimate.pending);
        QCOMPARE(g->player.points(), 0);
        QVERIFY(g->player.daily_score(today).has_value()); // the streak counts the day at once
        QCOMPARE(g->device.backend->pending_count(), 1);
        QCOMPARE(days_on_server(user), u"0"_s);

        QVERIFY(_stack->clear_faults());
        QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
        QTRY_COMPARE_WITH_TIMEOUT(g->device.backend->pending_count(), 0, 30000);
        QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
        QCOMPARE(days_on_server(user), u"1"_s);
        const int paid = g->player.points();
        QVERIFY(paid > 0);
        QCOMPARE(g->player.daily_score(today), std::optional<int>(DailyRound::QUESTIONS));

        // The same finish once more pays nothing; a new round of the day is refused.
        g->device.backend->queue_action(u"finish_daily_round"_s, {{u"p_attempt"_s, session->attempt_id()}});
        QCoro::waitFor(g->device.backend->flush_pending());
        QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
        QCOMPARE(g->player.points(), paid);
        g->player.reset_all(); // a device that forgot the day still hears it from the service
        QCOMPARE(QCoro::waitFor(g->game.sync_profile()), QString());
        QCOMPARE(QCoro::waitFor(g->game.start_daily_round()).error, u"DAILY_DONE"_s);
    }

    // Without time limits the day's answers are priced with no speed bonus by the service too; with
    // them, the same quick answers earn it.
    void the_day_pays_speed_only_with_time_limits_data()
    {
        QTest::addColumn<Settings::TimeLimits>("limits");
        QTest::addColumn<bool>("speed_paid");
        QTest::newRow("normal") << Settings::TimeLimits::Normal << true;
        QTest::newRow("off") << Settings::TimeLimits::Off << false;
    }
    void the_day_pays_speed_only_with_time_limits()
    {
        QFETCH(Settings::TimeLimits, limits);
        QFETCH(bool, speed_paid);
        auto g = device(u"Calm"_s);
        QVERIFY(g);
        g->settings.set_time_limits(limits);
        const auto session = QCoro::waitFor(g->game.start_daily_round()).session;
        QVERIFY(session && session->remote());
        QCOMPARE(session->untimed(), !speed_paid);
        QCOMPARE(OnlinePlay::answer_all(*g, session, true), QString());
        int speed = 0;
        for (const AnswerResult &result : session->results())
            speed += result.points.speed;
        QCOMPARE(speed > 0, speed_paid);
        const QString user = g->device.backend->user_id();
        QCOMPARE(
            _stack->sql(u"select bool_and(untimed) from public.attempts where player = '%1'"_s.arg(user)),
            speed_paid ? u"f"_s : u"t"_s);
    }

private:
    std::unique_ptr<GameDevice> device(const QString &nickname)
    {
        auto g = OnlinePlay::device(*_stack);
        // The service takes the player's date only within a day of its own.
        g->device.clock.set_unix_seconds(QDateTime::currentSecsSinceEpoch());
        if (!QCoro::waitFor(g->game.create_profile(nickname)).isEmpty())
            return nullptr;
        return g;
    }
    static QStringList ids_of(const RoundSession &session)
    {
        QStringList ids;
        for (const Question &question : session.questions())
            ids << question.id();
        return ids;
    }
    QString days_on_server(const QString &user) const
    {
        return _stack->sql(u"select count(*) from public.daily_days where player = '%1'"_s.arg(user));
    }

    std::unique_ptr<OnlineStack> _stack;
};

QTEST_GUILESS_MAIN(TestOnlineDaily)
#include "test_online_daily.moc"
