/*
 * Runs a device that holds several players against a live service stack and checks that accounts,
 * points and queued calls stay with the player they belong to. Each device is a full set of the
 * game's services over one data folder, so building another on the same folder stands for a
 * restart. The tests sign players up, switch between them by their place in the profile list and
 * read each account's rows from the database. A finish held back by a gateway fault shows who
 * delivers it: the backend for the current player, other_queues for the rest.
 */
#include "FakeClock.h"
#include "OnlinePlay.h"
#include "OnlineStack.h"
#include "TestServices.h"
#include "core/SectionCatalog.h"
#include "services/LocaleManager.h"
#include "services/OtherQueues.h"
#include "services/Players.h"
#include "services/Profiles.h"
#include "shell/Router.h"
#include "ui/ThemeBuilder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

// Several players of one device against a real stack: each their own anonymous account, their own
// session and queue, and an upgrade of a device of the single-player layout that keeps its account.
class TestOnlinePlayers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { _stack.reset(); }
    // Needed above all for the finish fault, which has no limit and would otherwise outlast a test
    // that stopped early.
    void cleanup() { QVERIFY(_stack->clear_faults()); }

    void upgrade_keeps_the_account_and_replays_its_queued_finish();
    void each_player_is_their_own_account();
    void a_queued_finish_is_sent_as_its_player_after_a_switch();
    void removing_a_player_deletes_only_their_account();
    void a_start_sends_what_the_others_left_queued();
    void a_restore_fills_the_current_player_only();
    void the_service_coming_back_sends_the_others_queue();

private:
    // Pass the folder of an earlier device to reopen its players; left empty, the choice of folder
    // is up to TestServices.
    std::unique_ptr<TestServices> device(const QString &data_dir = QString())
    {
        TestServices::Setup setup;
        setup.backend = _stack->config();
        auto clock = std::make_unique<FakeClock>();
        // Set before the clock is moved into the setup, as the local pointer is empty from then
        // on. Real time keeps the device in step with the service.
        clock->set_unix_seconds(QDateTime::currentSecsSinceEpoch());
        setup.clock = std::move(clock);
        setup.data_dir = data_dir;
        auto s = std::make_unique<TestServices>(std::move(setup));
        (*s)->router.auto_navigation_enabled = false;
        return s;
    }
    // A new player of the device, signed up and named, current once made.
    QString join(TestServices &s, const QString &nickname)
    {
        // A new device already has one player without a profile, and the first name goes to that
        // one; add() is called only when the current player is named. An empty result tells the
        // caller that a step failed.
        if (s->player.has_profile() && s->players.add() != QString())
            return {};
        if (QCoro::waitFor(s->game.create_profile(nickname)) != QString())
            return {};
        return s->backend.user_id();
    }
    // Ayla and Omar on one device, Ayla current, her finish of a round queued: the service drops
    // every finish until the faults are cleared. Names empty or the round unfinished when a step failed.
    struct QueuedFamily {
        QString ayla, omar;
        OnlinePlay::Round round;
        // The pending flag is part of the check because a finish that got through would leave
        // nothing queued to test.
        bool ok() const
        {
            return !ayla.isEmpty() && !omar.isEmpty() && round.error.isEmpty() && round.summary.pending;
        }
    };
    // Returns its outcome for the caller to check, since QVERIFY leaves with a plain return and
    // cannot be used in a function that gives a value.
    QueuedFamily family_with_a_queued_finish(TestServices &s)
    {
        QueuedFamily family;
        family.ayla = join(s, u"Ayla"_s);
        family.omar = join(s, u"Omar"_s);
        // The profile list keeps the order of joining, so first() is Ayla and last() is Omar; the
        // tests below switch by that rule.
        s->players.switch_to(s->profiles.ids().first());
        // The fault goes in before the round is played. If it cannot be set, the empty family
        // returned here has no names and fails ok().
        if (!drop_finishes())
            return {};
        family.round = OnlinePlay::play(s->game, _section, 1);
        return family;
    }
    QString sql(const QString &statement) const { return _stack->sql(statement); }
    // Counts attempts that have a summary, which is there once the finish was processed. The
    // result is text, "0" or "1" in these tests.
    QString finished_rounds(const QString &user) const
    {
        return sql(
            u"select count(*) from public.attempts where player = '%1' and summary is not null"_s.arg(user));
    }
    QString server_points(const QString &user) const
    {
        return sql(u"select points from public.players where id = '%1'"_s.arg(user));
    }
    // Only the finish is hit, so rounds can still be started and answered while the fault is in
    // place.
    bool drop_finishes() const
    {
        return _stack->add_fault(
            {{u"path"_s, u"/rest/v1/rpc/finish_round"_s}, {u"drop"_s, true}, {u"count"_s, -1}});
    }

    std::unique_ptr<OnlineStack> _stack;
    QString _section;
};

void TestOnlinePlayers::initTestCase()
{
    ThemeBuilder::install(*qApp);
    _stack = std::make_unique<OnlineStack>(QStringLiteral(ZENTORRA_SOURCE_ROOT));
    QVERIFY2(_stack->is_running(), qPrintable(_stack->failure()));
    // Otherwise unused here: the device is built for what that sets up before the catalogue is
    // read.
    auto g = OnlinePlay::device(*_stack);
    QVERIFY(!SectionCatalog::all().isEmpty());
    _section = SectionCatalog::all().first().id();
}

// Plays with a device of the single-player layout, then opens the same folder with the services
// for several players, and checks that account, settings and queue have come along.
void TestOnlinePlayers::upgrade_keeps_the_account_and_replays_its_queued_finish()
{
    // Today's layout: every file of the one player in the data folder itself.
    auto old = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(old->game.create_profile(u"Ayla"_s)), QString());
    // A setting of the old device, to be found again below in both the settings and the active
    // locale.
    old->settings.set_value(Settings::LANGUAGE, u"tr"_s);
    const QString user = old->device.backend->user_id();
    QVERIFY(drop_finishes());
    const OnlinePlay::Round round = OnlinePlay::play(*old, _section, 1);
    QVERIFY2(round.error.isEmpty(), qPrintable(round.error));
    QVERIFY(round.summary.pending);
    QCOMPARE(old->device.backend->pending_count(), 1);
    QVERIFY(_stack->clear_faults());

    // The old device has to stay in scope to the end, because the folder in use belongs to it.
    auto s = device(old->device.dir.path());
    QCOMPARE((*s)->profiles.count(), 1);
    // Both files must be gone from the top of the folder; the user id and the pending count below
    // show that their content was taken over and not lost.
    QVERIFY(!QFileInfo::exists(old->data_file(Backend::SESSION_PATH)));
    QVERIFY(!QFileInfo::exists(old->data_file(Backend::PENDING_PATH)));
    QCOMPARE((*s)->player.nickname(), u"Ayla"_s);
    QCOMPARE((*s)->settings.language(), u"tr"_s);
    QCOMPARE((*s)->locale.current(), u"tr"_s);
    QCOMPARE((*s)->backend.user_id(), user);
    QCOMPARE((*s)->backend.pending_count(), 1);
    // The queued finish goes out under the player's own account, once.
    QCOMPARE(QCoro::waitFor((*s)->game.sync_profile()), QString());
    QTRY_COMPARE_WITH_TIMEOUT((*s)->backend.pending_count(), 0, 30000);
    QCOMPARE(finished_rounds(user), u"1"_s);
    QCOMPARE((*s)->backend.user_id(), user);
    QCOMPARE(QCoro::waitFor((*s)->game.sync_profile()), QString());
    // The estimate shown while the service was out of reach is what the replay must pay, neither
    // nothing nor twice.
    QCOMPARE((*s)->player.points(), round.summary.total_points);
    QCOMPARE(server_points(user), QString::number(round.summary.total_points));
}

void TestOnlinePlayers::each_player_is_their_own_account()
{
    // Declared outside the block so that the folder outlives the first device and is there for the
    // second.
    QTemporaryDir dir;
    QString ayla, omar;
    int ayla_points = 0;
    {
        auto s = device(dir.path());
        ayla = join(*s, u"Ayla"_s);
        QVERIFY(!ayla.isEmpty());
        const OnlinePlay::Round round = OnlinePlay::play((*s)->game, _section, 1);
        QVERIFY2(round.error.isEmpty() && !round.summary.pending, qPrintable(round.error));
        ayla_points = (*s)->player.points();
        QVERIFY(ayla_points > 0);
        omar = join(*s, u"Omar"_s);
        QVERIFY(!omar.isEmpty() && omar != ayla);
        // Ayla's points were shown by the same objects a moment ago; a new player must not inherit
        // them.
        QCOMPARE((*s)->player.points(), 0);
        QCOMPARE((*s)->player.total_completed(), 0);
        // Omar's purchase is his, paid from his points on his row.
        sql(u"update public.players set points = 100 where id = '%1'"_s.arg(omar));
        // Brings the 100 points written to the row onto the device before the purchase.
        QCOMPARE(QCoro::waitFor((*s)->game.sync_profile()), QString());
        QCOMPARE(QCoro::waitFor((*s)->game.buy_hint()), QString());
        const QString omar_points = server_points(omar);
        // The price of a hint is left open: any balance below 100 shows that Omar paid.
        QVERIFY(omar_points.toInt() < 100);
        QCOMPARE(server_points(ayla), QString::number(ayla_points));
        (*s)->players.switch_to((*s)->profiles.ids().first());
        QCOMPARE((*s)->backend.user_id(), ayla);
        QCOMPARE(QCoro::waitFor((*s)->game.sync_profile()), QString());
        QCOMPARE((*s)->player.nickname(), u"Ayla"_s);
        QCOMPARE((*s)->player.points(), ayla_points);
    }
    // A restart keeps each one's session: no new sign-up, the same accounts.
    auto s = device(dir.path());
    // Ayla was current when the first device closed, and the restart comes back to her.
    QCOMPARE((*s)->backend.user_id(), ayla);
    (*s)->players.switch_to((*s)->profiles.ids().last());
    QCOMPARE((*s)->backend.user_id(), omar);
    QCOMPARE(QCoro::waitFor((*s)->game.sync_profile()), QString());
    QCOMPARE((*s)->player.nickname(), u"Omar"_s);
    QCOMPARE(QString::number((*s)->player.points()), server_points(omar));
}

void TestOnlinePlayers::a_queued_finish_is_sent_as_its_player_after_a_switch()
{
    auto s = device();
    const QueuedFamily family = family_with_a_queued_finish(*s);
    QVERIFY(family.ok());
    const QString &ayla = family.ayla;
    const QString &omar = family.omar;
    const OnlinePlay::Round &round = family.round;
    // The count is that of the current player, still Ayla; after the switch below it reads 0,
    // because Omar has queued nothing.
    QCOMPARE((*s)->backend.pending_count(), 1);
    QVERIFY(_stack->clear_faults());

    // Omar plays now; Ayla's finish still reaches the service, as hers.
    (*s)->players.switch_to((*s)->profiles.ids().last());
    QCOMPARE((*s)->backend.user_id(), omar);
    QCOMPARE((*s)->backend.pending_count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished_rounds(ayla), u"1"_s, 30000);
    // The row can appear before other_queues is done with Ayla's folder. Waiting for it to end
    // keeps the switch back to her from opening a queue that is still being worked on.
    QTRY_VERIFY_WITH_TIMEOUT(!(*s)->other_queues.running((*s)->profiles.folder((*s)->profiles.ids().first())),
                             30000);
    QCOMPARE(finished_rounds(omar), u"0"_s);
    QCOMPARE(server_points(omar), u"0"_s);
    QCOMPARE(server_points(ayla), QString::number(round.summary.total_points));
    (*s)->players.switch_to((*s)->profiles.ids().first());
    // The delivered finish must have left her stored queue too, or it would be sent again.
    QCOMPARE((*s)->backend.pending_count(), 0);
    QCOMPARE(QCoro::waitFor((*s)->game.sync_profile()), QString());
    QCOMPARE((*s)->player.points(), round.summary.total_points);
}

void TestOnlinePlayers::removing_a_player_deletes_only_their_account()
{
    auto s = device();
    const QString ayla = join(*s, u"Ayla"_s);
    const QString omar = join(*s, u"Omar"_s);
    QVERIFY(!ayla.isEmpty() && !omar.isEmpty());
    // Kept now, because after the removal the current folder is Ayla's.
    const QString folder = (*s)->profiles.current_folder();
    // A service that fails the deletion keeps the player, here and there.
    QVERIFY(_stack->add_fault(
        {{u"path"_s, u"/rest/v1/rpc/delete_my_data"_s}, {u"status"_s, 500}, {u"count"_s, -1}}));
    // The failed deletion on the service must leave the local player untouched; removed here
    // first, Omar's account would stay behind with no device to reach it.
    QCOMPARE(QCoro::waitFor((*s)->players.remove_current()), u"SERVER_ERROR"_s);
    QCOMPARE((*s)->profiles.count(), 2);
    QCOMPARE((*s)->backend.user_id(), omar);
    QVERIFY(QFileInfo::exists(folder));
    QVERIFY(_stack->clear_faults());
    QCOMPARE(QCoro::waitFor((*s)->players.remove_current()), QString());
    QCOMPARE(sql(u"select count(*) from public.players where id = '%1'"_s.arg(omar)), u"0"_s);
    QCOMPARE(sql(u"select count(*) from auth.users where id = '%1'"_s.arg(omar)), u"0"_s);
    QCOMPARE(sql(u"select count(*) from public.players where id = '%1'"_s.arg(ayla)), u"1"_s);
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE((*s)->profiles.count(), 1);
    // The remaining player becomes current, with her own session.
    QCOMPARE((*s)->backend.user_id(), ayla);
    QCOMPARE((*s)->player.nickname(), u"Ayla"_s);
}

void TestOnlinePlayers::a_start_sends_what_the_others_left_queued()
{
    QTemporaryDir dir;
    QString ayla, omar;
    {
        auto s = device(dir.path());
        const QueuedFamily family = family_with_a_queued_finish(*s);
        QVERIFY(family.ok());
        ayla = family.ayla;
        omar = family.omar;
        // Omar takes over while the service still drops every finish: Ayla's stays queued.
        (*s)->players.switch_to((*s)->profiles.ids().last());
        // Waits until the replay started by the switch has given up, so the zero below is a final
        // result and not just an early look.
        QTRY_VERIFY_WITH_TIMEOUT(
            !(*s)->other_queues.running((*s)->profiles.folder((*s)->profiles.ids().first())), 30000);
        QCOMPARE(finished_rounds(ayla), u"0"_s);
    }
    // Cleared only after the first device is gone, so the finish can only be delivered by the
    // second start.
    QVERIFY(_stack->clear_faults());
    auto s = device(dir.path());
    // Omar is current from the start and nobody switches to Ayla, which leaves her queue to
    // other_queues.
    QCOMPARE((*s)->backend.user_id(), omar);
    QTRY_COMPARE_WITH_TIMEOUT(finished_rounds(ayla), u"1"_s, 30000);
    QCOMPARE(finished_rounds(omar), u"0"_s);
}

void TestOnlinePlayers::a_restore_fills_the_current_player_only()
{
    auto other = device();
    const QString zed = join(*other, u"Zed"_s);
    QVERIFY(!zed.isEmpty());
    // Written to the row only: the code is made from what the service holds, so this device need
    // not know of the 77 points.
    sql(u"update public.players set points = 77 where id = '%1'"_s.arg(zed));
    const QString code = QCoro::waitFor((*other)->game.create_recovery_code()).value(u"code"_s).toString();
    QVERIFY(!code.isEmpty());

    auto s = device();
    const QString ayla = join(*s, u"Ayla"_s);
    sql(u"update public.players set points = 30 where id = '%1'"_s.arg(ayla));
    // Has to happen while Ayla is current, so that her 30 points are stored on the device before
    // Omar joins.
    QCOMPARE(QCoro::waitFor((*s)->game.sync_profile()), QString());
    const QString omar = join(*s, u"Omar"_s);
    QVERIFY(!ayla.isEmpty() && !omar.isEmpty());
    // As the account screen does: the code is looked at first, then used.
    QVERIFY(QCoro::waitFor((*s)->game.preview_recovery(code)).value(u"found"_s).toBool());
    // Omar is current here, so his is the player that becomes Zed.
    const QJsonObject outcome = QCoro::waitFor((*s)->game.restore(code, true));
    QVERIFY2(outcome.value(u"ok"_s).toBool(), QJsonDocument(outcome).toJson().constData());
    QCOMPARE((*s)->player.nickname(), u"Zed"_s);
    QCOMPARE((*s)->player.points(), 77);
    (*s)->players.switch_to((*s)->profiles.ids().first());
    // Checked before the synchronisation as well as after it: first what the device stored for
    // Ayla, then what the service holds for her.
    QCOMPARE((*s)->player.nickname(), u"Ayla"_s);
    QCOMPARE((*s)->player.points(), 30);
    QCOMPARE((*s)->backend.user_id(), ayla);
    QCOMPARE(QCoro::waitFor((*s)->game.sync_profile()), QString());
    QCOMPARE((*s)->player.nickname(), u"Ayla"_s);
    QCOMPARE((*s)->player.points(), 30);
}

// Covers the case without a restart or another switch: a successful call by the current player is
// what sets the other player's queue going again.
void TestOnlinePlayers::the_service_coming_back_sends_the_others_queue()
{
    auto s = device();
    const QueuedFamily family = family_with_a_queued_finish(*s);
    QVERIFY(family.ok());
    const QString &ayla = family.ayla;
    const QString &omar = family.omar;
    // The whole service is out of reach while Omar takes over: Ayla's replay gets nowhere.
    QVERIFY(_stack->take_down());
    (*s)->players.switch_to((*s)->profiles.ids().last());
    // Any error will do; the failed call is what makes the backend count as offline.
    QVERIFY(QCoro::waitFor((*s)->game.sync_profile()) != QString());
    QVERIFY(!(*s)->backend.online());
    QTRY_VERIFY_WITH_TIMEOUT(!(*s)->other_queues.running((*s)->profiles.folder((*s)->profiles.ids().first())),
                             30000);
    QVERIFY(_stack->bring_up());
    QVERIFY(_stack->clear_faults());
    // The return of the service alone sends nothing, as the device only learns of it from its next
    // call.
    QCOMPARE(finished_rounds(ayla), u"0"_s);
    // Omar's next call finds the service again, and Ayla's finish follows as hers.
    QCOMPARE(QCoro::waitFor((*s)->game.sync_profile()), QString());
    QVERIFY((*s)->backend.online());
    QTRY_COMPARE_WITH_TIMEOUT(finished_rounds(ayla), u"1"_s, 30000);
    QCOMPARE(finished_rounds(omar), u"0"_s);
}

QTEST_MAIN(TestOnlinePlayers)
#include "test_online_players.moc"
