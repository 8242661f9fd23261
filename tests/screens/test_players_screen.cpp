/*
 * Drives the player chooser, the settings, menu and first-steps screens through real button and
 * key events, then checks the services behind them. Each test builds its own set of services with
 * family(), fills it with make_player(), opens a screen by name and reads the outcome from the
 * router, profiles, player, locale or settings. Screen changes are polled with QTRY_COMPARE, while
 * plain QCOMPARE marks what must already hold at that moment. The application object is shared by
 * all tests, so language and layout direction carry over until the next make_player() sets them.
 */
#include "FakeClock.h"
#include "TestServices.h"
#include "core/RoundSummary.h"
#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Players.h"
#include "services/Profiles.h"
#include "services/Reports.h"
#include "services/Settings.h"
#include "shell/Router.h"
#include "ui/AutoText.h"
#include "ui/ThemeBuilder.h"
#include "ui/Variation.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/Toast.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Looks the button up by object name in whatever screen is showing now, so fetch it again after a
// screen change. Gives nullptr when there is no screen or no match.
QPushButton *button(Services &s, const QString &name)
{
    return s.router.screen() ? s.router.screen()->findChild<QPushButton *>(name) : nullptr;
}

// Compares by translation key, so the result doesn't hinge on the wording in the current language.
// Empty while no toast is up, which lets a caller poll for one.
QString toast_key(Services &s)
{
    Toast *toast = s.router.current_toast();
    return toast ? AutoText::key_of(toast->label()) : QString();
}

// The points are added to what the player has: rounds of 40 and then 5 read back as 45. The
// question id varies with the stage, so stage 2 yields logic_2_q1.
RoundSummary passed_round(int stage, int stars, int points)
{
    RoundSummary round;
    round.section_id = u"logic"_s;
    round.stage = stage;
    round.passed = true;
    round.stars = stars;
    round.total_points = points;
    round.newly_scored = {u"logic_%1_q1"_s.arg(stage)};
    return round;
}

// A player with a name, a language and some progress of their own, current once made.
QString make_player(Services &s, const QString &nickname, const QString &language, int points)
{
    // The first call fills the profile slot still free and adds nothing, so one call means one
    // player. Later calls add a profile, and add() answers with an empty string on success or an
    // error key on refusal.
    if (s.player.has_profile() && s.players.add() != QString())
        return {};
    // Name, language and round all land on the current player, so this must come after add() has
    // made the new one current.
    s.player.set_nickname(nickname);
    s.locale.set_language(language);
    s.player.apply_round(passed_round(1, 2, points));
    return s.profiles.current();
}

} // namespace

class TestPlayersScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void one_player_starts_as_before();
    void chooser_hands_the_game_to_the_player_picked();
    void players_never_touch_each_other();
    void each_player_keeps_their_own_language();
    void adding_runs_the_first_steps_and_lands_on_the_menu();
    void ninth_player_is_refused_with_a_toast();
    void removing_asks_by_name_and_moves_on();
    void the_last_player_cannot_be_removed();
    void menu_opens_the_chooser();
    void back_at_start_asks_before_leaving();

private:
    // Two calls with the same path act as a restart on the same data. The setup is moved because
    // it owns the clock through a unique_ptr.
    std::unique_ptr<TestServices> family(const QString &dir = QString())
    {
        TestServices::Setup setup;
        setup.clock = std::make_unique<FakeClock>();
        setup.data_dir = dir;
        return std::make_unique<TestServices>(std::move(setup));
    }
};

void TestPlayersScreen::one_player_starts_as_before()
{
    auto s = family();
    make_player(**s, u"Ayla"_s, u"en"_s, 10);
    QCOMPARE((*s)->profiles.count(), 1);
    QCOMPARE((*s)->router.next_after_splash(), u"main_menu"_s);
    QVERIFY(s->open(u"splash"_s));
    QTRY_COMPARE((*s)->router.current(), u"main_menu"_s);
    // A second player brings the chooser in at start.
    make_player(**s, u"Omar"_s, u"en"_s, 10);
    QCOMPARE((*s)->router.next_after_splash(), u"players"_s);
}

void TestPlayersScreen::chooser_hands_the_game_to_the_player_picked()
{
    auto s = family();
    const QString ayla = make_player(**s, u"Ayla"_s, u"en"_s, 30);
    const QString omar = make_player(**s, u"Omar"_s, u"en"_s, 50);
    (*s)->player.set_companion(u"bilo"_s);
    QVERIFY(s->open(u"players"_s));
    // Cards are numbered from 1 in the order the players were made. Omar is current here, so
    // picking Ayla's card is a real switch.
    QPushButton *first = button(**s, u"Profile_1"_s);
    QPushButton *second = button(**s, u"Profile_2"_s);
    QVERIFY(first && second && button(**s, u"AddProfile"_s));
    QCOMPARE(first->findChild<QLabel *>(u"Name"_s)->text(), u"Ayla"_s);
    QCOMPARE(second->findChild<QLabel *>(u"Name"_s)->text(), u"Omar"_s);
    // make_player() passes stage 1 with 2 stars, hence the 2.
    QVERIFY(first->findChild<QLabel *>(u"Stars"_s)->text().contains(u'2'));
    // The card is reached by the keyboard like any button.
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Space);
    QTRY_COMPARE((*s)->router.current(), u"main_menu"_s);
    QCOMPARE((*s)->profiles.current(), ayla);
    QCOMPARE((*s)->player.nickname(), u"Ayla"_s);
    QCOMPARE((*s)->player.points(), 30);
    // Progress must now be saved to Ayla's file; otherwise her next round would overwrite Omar's.
    QCOMPARE((*s)->player.storage_path(), Players::player_file((*s)->profiles.folder(ayla)));
    QVERIFY(omar != ayla);
}

void TestPlayersScreen::players_never_touch_each_other()
{
    // Declared before both sets of services so the folder outlives them; it is deleted when the
    // test ends.
    QTemporaryDir dir;
    QString ayla, omar;
    int omar_points = 0;
    {
        // The inner block destroys the first set of services before the second opens the same
        // folder.
        auto s = family(dir.path());
        ayla = make_player(**s, u"Ayla"_s, u"en"_s, 40);
        omar = make_player(**s, u"Omar"_s, u"tr"_s, 200);
        // Buying moves Omar to 4 hints and below 200 points, while Ayla keeps 3 hints and 40
        // points. The exact price is left open and the remainder is remembered for after the
        // restart.
        QCOMPARE(QCoro::waitFor((*s)->game.buy_hint()), QString());
        omar_points = (*s)->player.points();
        QVERIFY(omar_points < 200);
        QuestionReport report;
        report.id = u"r-omar"_s;
        report.question_id = u"logic-01-1"_s;
        report.reason = u"unclear"_s;
        QVERIFY((*s)->reports.store().add(report));
        (*s)->players.switch_to(ayla);
        QVERIFY((*s)->reports.store().reports().isEmpty());
        QCOMPARE((*s)->player.points(), 40);
        QCOMPARE((*s)->player.hints(), 3);
        QCOMPARE((*s)->player.stars(u"logic"_s, 1), 2);
        (*s)->player.apply_round(passed_round(2, 3, 5));
        (*s)->players.switch_to(omar);
        QCOMPARE((*s)->player.nickname(), u"Omar"_s);
        QCOMPARE((*s)->player.hints(), 4);
        QCOMPARE((*s)->player.is_completed(u"logic"_s, 2), false);
        QVERIFY((*s)->reports.store().find(u"logic-01-1"_s));
        (*s)->players.switch_to(ayla);
    }
    // A restart finds the last player and each one's own progress.
    auto s = family(dir.path());
    // Ayla was the last one switched to, so she is current without another switch.
    QCOMPARE((*s)->profiles.current(), ayla);
    QCOMPARE((*s)->player.nickname(), u"Ayla"_s);
    QCOMPARE((*s)->player.points(), 45);
    QCOMPARE((*s)->player.stars(u"logic"_s, 2), 3);
    (*s)->players.switch_to(omar);
    QCOMPARE((*s)->player.points(), omar_points);
    QCOMPARE((*s)->player.hints(), 4);
    // Only stage 1 counts for Omar; the stage 2 round was played as Ayla.
    QCOMPARE((*s)->player.total_completed(), 1);
}

void TestPlayersScreen::each_player_keeps_their_own_language()
{
    auto s = family();
    const QString ayla = make_player(**s, u"Ayla"_s, u"ar"_s, 0);
    (*s)->settings.set_value(Settings::REDUCED_MOTION_ENABLED, true);
    (*s)->settings.set_value(Settings::SFX_ENABLED, false);
    // Making Omar current swaps out Ayla's settings: reduced motion falls back to false, while the
    // sound switch stays as she left it.
    const QString omar = make_player(**s, u"Omar"_s, u"en"_s, 0);
    QCOMPARE((*s)->locale.current(), u"en"_s);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE((*s)->settings.reduced_motion_enabled(), false);
    QCOMPARE((*s)->settings.sfx_enabled(), false); // the device's switch
    (*s)->players.switch_to(ayla);
    QCOMPARE((*s)->locale.current(), u"ar"_s);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE((*s)->settings.reduced_motion_enabled(), true);
    (*s)->players.switch_to(omar);
    QCOMPARE((*s)->locale.current(), u"en"_s);
}

void TestPlayersScreen::adding_runs_the_first_steps_and_lands_on_the_menu()
{
    auto s = family();
    const QString ayla = make_player(**s, u"Ayla"_s, u"en"_s, 10);
    QVERIFY(s->open(u"players"_s));
    QTest::mouseClick(button(**s, u"AddProfile"_s), Qt::LeftButton);
    QTRY_COMPARE((*s)->router.current(), u"language"_s);
    // The profile exists and is current as soon as the first step shows, before a language or name
    // is chosen.
    QCOMPARE((*s)->profiles.count(), 2);
    QVERIFY((*s)->profiles.current() != ayla);
    QVERIFY(s->settle());
    QTest::mouseClick(button(**s, u"Lang_tr"_s), Qt::LeftButton);
    QTRY_COMPARE((*s)->router.current(), u"nickname"_s);
    QVERIFY(s->settle());
    auto *name = (*s)->router.screen()->findChild<QLineEdit *>(u"Name"_s);
    // An empty field shows that Ayla's name was not carried into the new profile.
    QVERIFY(name && name->text().isEmpty());
    QTest::keyClicks(name, u"Deniz"_s);
    QTest::mouseClick(button(**s, u"Continue"_s), Qt::LeftButton);
    QTRY_COMPARE((*s)->router.current(), u"main_menu"_s);
    QCOMPARE((*s)->player.nickname(), u"Deniz"_s);
    QCOMPARE((*s)->player.points(), 0);
    (*s)->players.switch_to(ayla);
    // Switching back proves that the Turkish choice and the typed name went to the new player
    // alone.
    QCOMPARE((*s)->player.nickname(), u"Ayla"_s);
    QCOMPARE((*s)->locale.current(), u"en"_s);
}

void TestPlayersScreen::ninth_player_is_refused_with_a_toast()
{
    auto s = family();
    make_player(**s, u"Ayla"_s, u"en"_s, 0);
    // A refused add() fails the QCOMPARE, which returns from the test, so the loop can't spin
    // forever.
    while ((*s)->profiles.count() < Profiles::MAX)
        QCOMPARE((*s)->players.add(), QString());
    const QString last = (*s)->profiles.current();
    QVERIFY(s->open(u"players"_s));
    QVERIFY(button(**s, u"Profile_8"_s));
    // The add button stays on the screen when the list is full; the refusal comes only after the
    // click.
    QTest::mouseClick(button(**s, u"AddProfile"_s), Qt::LeftButton);
    QTRY_COMPARE(toast_key(**s), u"PLAYERS_FULL"_s);
    QCOMPARE((*s)->router.current(), u"players"_s);
    QCOMPARE((*s)->profiles.count(), Profiles::MAX);
    QCOMPARE((*s)->profiles.current(), last);
}

void TestPlayersScreen::removing_asks_by_name_and_moves_on()
{
    auto s = family();
    const QString ayla = make_player(**s, u"Ayla"_s, u"en"_s, 10);
    const QString omar = make_player(**s, u"Omar"_s, u"en"_s, 20);
    // Taken while Omar still exists, so the path can be checked after his profile is gone.
    const QString folder = (*s)->profiles.folder(omar);
    QVERIFY(s->open(u"settings"_s));
    QTest::mouseClick(button(**s, u"RemovePlayer"_s), Qt::LeftButton);
    // Read without polling: the dialog has to be up by the time the click returns.
    ModalDialog *dialog = (*s)->router.modal();
    QVERIFY(dialog);
    QCOMPARE(Variation::of(dialog->findChild<QPushButton *>(u"Confirm"_s)), u"DangerButton"_s);
    bool names_the_player = false;
    // The name may sit in any label of the dialog, so one match is enough.
    for (QLabel *label : dialog->findChildren<QLabel *>())
        names_the_player |= label->text().contains(u"Omar"_s);
    QVERIFY(names_the_player);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
    // Once the menu shows, the removal must be finished, since the checks below don't wait.
    QTRY_COMPARE((*s)->router.current(), u"main_menu"_s);
    QCOMPARE((*s)->profiles.ids(), QStringList{ayla});
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE((*s)->player.nickname(), u"Ayla"_s);
    QCOMPARE((*s)->player.points(), 10);
}

void TestPlayersScreen::the_last_player_cannot_be_removed()
{
    auto s = family();
    make_player(**s, u"Ayla"_s, u"en"_s, 10);
    QVERIFY(s->open(u"settings"_s));
    QVERIFY(!button(**s, u"RemovePlayer"_s));
    // button() also gives nullptr when no screen is up, so finding Delete shows that RemovePlayer
    // is really absent.
    QVERIFY(button(**s, u"Delete"_s));
    // The service refuses by itself too, not just by the button being hidden.
    QCOMPARE(QCoro::waitFor((*s)->players.remove_current()), u"PLAYERS_LAST_ONE"_s);
    QCOMPARE((*s)->player.nickname(), u"Ayla"_s);
    QCOMPARE((*s)->profiles.count(), 1);
}

void TestPlayersScreen::menu_opens_the_chooser()
{
    auto s = family();
    make_player(**s, u"Ayla"_s, u"en"_s, 10);
    QVERIFY(s->open(u"main_menu"_s));
    QTest::mouseClick(button(**s, u"Players"_s), Qt::LeftButton);
    QTRY_COMPARE((*s)->router.current(), u"players"_s);
    QVERIFY(s->settle());
    // Opened from the menu, the way back leads there.
    QVERIFY((*s)->router.back());
    QTRY_COMPARE((*s)->router.current(), u"main_menu"_s);
}

void TestPlayersScreen::back_at_start_asks_before_leaving()
{
    auto s = family();
    make_player(**s, u"Ayla"_s, u"en"_s, 10);
    make_player(**s, u"Omar"_s, u"en"_s, 10);
    // Opened directly, with no menu behind it, so going back would leave the game.
    QVERIFY(s->open(u"players"_s));
    // The spy must be connected before back(), or a signal sent without asking would be missed.
    QSignalSpy quits(&(*s)->router, &Router::quit_requested);
    QVERIFY((*s)->router.back());
    ModalDialog *dialog = (*s)->router.modal();
    QVERIFY(dialog);
    QCOMPARE(AutoText::key_of(dialog->findChild<QLabel *>(u"Title"_s)), u"QUIT_TITLE"_s);
    QCOMPARE(quits.count(), 0);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
    // Checked without polling, so confirming has to emit the signal within the click, and exactly
    // once.
    QCOMPARE(quits.count(), 1);
}

// Creates the application before initTestCase() uses qApp. The moc include below is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPlayersScreen)
#include "test_players_screen.moc"
