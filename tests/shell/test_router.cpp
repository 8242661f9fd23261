/*
 * Drives the router on a real stage of widgets: screen changes with their history and fade, the
 * modal dialog, toasts, button feedback, and the keys that reach the window. Fresh services are
 * built before each test and each table row and destroyed afterwards, so history, dialogs and
 * toasts do not carry over, while the static counters in the screen classes outlive them. A change
 * finishes later than the call that asks for it, and a request made in between is dropped, so
 * tests call settle() before they look at the result or ask for the next change.
 */
#include "TestServices.h"
#include "services/Game.h"
#include "services/Player.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/FadeCover.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/FxEffect.h"
#include "ui/LayoutScale.h"
#include "ui/Motion.h"
#include "ui/ThemeBuilder.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/Toast.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// Screens for the router to open: any screen class can be put into the table in one line.
class PlainScreen : public Screen {
    Q_OBJECT
public:
    // Two names in the screen table share this class, so built counts both. It is never set back,
    // so a test has to compare it with a value read beforehand.
    PlainScreen(Services &services, const QVariantMap &params) : Screen(services, params) { ++built; }
    static inline int built = 0;
};

class GuardedScreen : public Screen {
    Q_OBJECT
public:
    using Screen::Screen;
    // True means the screen has dealt with the request and the router stays where it is; false
    // lets the router step back through its history. The request is counted either way.
    bool handle_back() override
    {
        ++asked;
        return takes_it;
    }
    // Static because the router creates the screen itself: a test can set the answer without
    // holding the object. init() restores both values.
    static inline int asked = 0;
    static inline bool takes_it = true;
};

class TestRouter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, ahead of the first init(), as the theme belongs to the application and not to the
    // services that are rebuilt for each test.
    void initTestCase() { ThemeBuilder::install(*qApp); }
    void init();
    // Qt Test also calls this after a test that stopped at a failed check, so the old services are
    // gone before init() builds new ones.
    void cleanup() { _s.reset(); }

    void first_go_adds_no_history();
    void second_go_in_same_frame_is_dropped();
    void go_replace_root_and_back_walk_the_history();
    void back_with_empty_history_is_refused();
    void unknown_screen_changes_nothing_data();
    void unknown_screen_changes_nothing();
    void change_fades_and_blocks_input();
    void instant_change_skips_the_fade();
    void screen_may_take_the_back_request();
    void back_closes_dialog_even_while_busy();
    void dialog_closes_before_a_change();
    void confirm_runs_action_only_on_confirm();
    void another_confirm_replaces_the_dialog();
    void next_after_splash_data();
    void next_after_splash();
    void toast_is_placed_above_the_bottom_data();
    void toast_is_placed_above_the_bottom();
    void newer_toast_replaces_older_at_once();
    void toast_fades_out_and_goes();
    void toast_stays_longer_with_eased_limits_data();
    void toast_stays_longer_with_eased_limits();
    void toast_survives_screen_change_and_takes_no_input();
    void game_messages_show_as_toasts();
    void late_buttons_bounce_and_click();
    void disabled_button_neither_bounces_nor_clicks();
    void window_back_quits_only_without_history();
    void held_escape_is_one_back_request();
    void keys_do_not_reach_a_screen_under_a_dialog_or_a_fade_data();
    void keys_do_not_reach_a_screen_under_a_dialog_or_a_fade();
    void dialog_takes_the_focus_and_gives_it_back();

private:
    // Dereferencing _s gives the TestServices, whose own -> leads on to the Services. It can be
    // used between init() and cleanup() only, as _s is empty outside them.
    Router &router() { return (*_s)->router; }
    std::unique_ptr<TestServices> _s;
};

void TestRouter::init()
{
    _s = std::make_unique<TestServices>();
    // Names must be in the table before a test asks for them, since an unknown one is refused with
    // a critical message.
    router().screens().add<PlainScreen>(u"plain"_s);
    router().screens().add<PlainScreen>(u"other"_s);
    router().screens().add<GuardedScreen>(u"guarded"_s);
    GuardedScreen::asked = 0;
    GuardedScreen::takes_it = true;
    _s->show_stage();
}

void TestRouter::first_go_adds_no_history()
{
    // Fresh services show no screen yet, so the first go() has nothing to record in the history.
    QCOMPARE(router().current(), QString());
    router().go(u"plain"_s);
    QVERIFY(_s->settle());
    QCOMPARE(router().current(), u"plain"_s);
    QCOMPARE(router().history_size(), 0);
}

void TestRouter::second_go_in_same_frame_is_dropped()
{
    // The last argument, false, asks for a change without the fade. Many tests begin this way to
    // have a known root screen and an empty history.
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    const int before = PlainScreen::built;
    // The router is busy as soon as this call returns, so the go() after it is dropped and not
    // queued: the screen ends up as "other" with n = 1.
    router().go(u"other"_s, {{u"n"_s, 1}});
    router().go(u"guarded"_s);
    QVERIFY(router().is_busy());
    QVERIFY(_s->settle());
    QCOMPARE(router().current(), u"other"_s);
    QCOMPARE(router().params().value(u"n"_s).toInt(), 1);
    QCOMPARE(router().history_size(), 1); // only the first call recorded the plain screen
    // One more than before: "other" was built once, and the plain screen it left was not built
    // again.
    QCOMPARE(PlainScreen::built, before + 1);
}

void TestRouter::go_replace_root_and_back_walk_the_history()
{
    router().go_root(u"plain"_s, {{u"at"_s, u"map"_s}}, false);
    QVERIFY(_s->settle());
    router().go(u"other"_s, {{u"stage"_s, 4}});
    QVERIFY(_s->settle());
    // replace() swaps the current screen without touching the history. The go() before it recorded
    // "plain", so the size is still 1 after this step.
    router().replace(u"guarded"_s, {{u"stage"_s, 5}});
    QVERIFY(_s->settle());
    QCOMPARE(router().history_size(), 1);
    // Otherwise the guarded screen would take the request, and back() would return true without
    // leaving it.
    GuardedScreen::takes_it = false;
    QVERIFY(router().back());
    QVERIFY(_s->settle());
    // The replaced screen is gone for good: back returns to what opened the first one.
    QCOMPARE(router().current(), u"plain"_s);
    // The history keeps the parameters together with the name, so the returning screen gets at =
    // "map" again.
    QCOMPARE(router().params().value(u"at"_s).toString(), u"map"_s);
    QCOMPARE(router().history_size(), 0);

    router().go(u"other"_s);
    QVERIFY(_s->settle());
    // go_root() empties the history: the go() before it had left one entry, and none remains.
    router().go_root(u"plain"_s);
    QVERIFY(_s->settle());
    QCOMPARE(router().history_size(), 0);
}

void TestRouter::back_with_empty_history_is_refused()
{
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    // False means nothing was done: there was no dialog to close, the screen did not take the
    // request, and the history held no entry.
    QVERIFY(!router().back());
    QCOMPARE(router().current(), u"plain"_s);
}

void TestRouter::unknown_screen_changes_nothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("not a screen") << u"nowhere"_s;
    QTest::newRow("empty") << QString();
}

void TestRouter::unknown_screen_changes_nothing()
{
    QFETCH(QString, name);
    router().go_root(u"plain"_s, {{u"k"_s, 1}}, false);
    QVERIFY(_s->settle());
    // Leaves one entry in the history, so a refused go_root() can be seen not to clear it.
    router().go(u"other"_s);
    QVERIFY(_s->settle());
    // The pointer shows that the very same object stays on display, which a comparison of names
    // could not tell from a rebuilt screen.
    QWidget *screen = router().screen();
    const QString message = u"Unknown screen: "_s + name;
    // Each call covers a single message, and an expected message that does not come fails the
    // test. Three are needed, for go(), replace() and go_root().
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
    router().go(name);
    router().replace(name);
    router().go_root(name);
    QVERIFY(!router().is_busy());
    QCOMPARE(router().current(), u"other"_s);
    QCOMPARE(router().history_size(), 1);
    QCOMPARE(router().screen(), screen);
}

void TestRouter::change_fades_and_blocks_input()
{
    Motion::set_speed(1); // the fade's real pace; the next services set their own
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    // The cover belongs to the view, not to a screen, so the same object can be watched throughout
    // the change.
    auto *fade = router().view()->findChild<FadeCover *>();
    QVERIFY(fade);
    QVERIFY(!fade->catching());
    QSignalSpy changed(&router(), &Router::screen_changed);
    // Starts outside the range of an opacity, so a handler that never ran cannot pass for a real
    // reading.
    qreal opacity_at_announce = -1;
    // The opacity has to be read inside the handler: once the change has settled it is back at 0.
    connect(&router(), &Router::screen_changed, this, [&] { opacity_at_announce = fade->opacity(); });
    // Started before go(), so it spans both halves of the fade. The check further down allows 10
    // ms of slack: two halves of 150 ms must take at least 290 ms.
    QElapsedTimer clock;
    clock.start();
    router().go(u"other"_s);
    // Input is caught from the call itself, before the event loop has run a single step of the
    // fade.
    QVERIFY(fade->catching());
    QVERIFY(fade->isVisible());
    QVERIFY(_s->settle());
    // Two halves of 0.15 s; the screen is announced while fully covered.
    QVERIFY2(clock.elapsed() >= 2 * Router::FADE_MS - 10, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), u"other"_s);
    QCOMPARE(opacity_at_announce, 1.0);
    QCOMPARE(fade->opacity(), 0.0);
    QVERIFY(!fade->catching());
    // At rest nothing lies over the screen, so that a screen may scroll by shifting its pixels.
    QVERIFY(!fade->isVisible());
}

void TestRouter::instant_change_skips_the_fade()
{
    auto *fade = router().view()->findChild<FadeCover *>();
    qreal highest = 0;
    // Samples the cover when the screen is announced, the moment at which a fading change has it
    // at 1.0. A highest value of 0.0 therefore means the cover stayed out of it.
    connect(&router(), &Router::screen_changed, this, [&] { highest = std::max(highest, fade->opacity()); });
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    QCOMPARE(highest, 0.0);
    QVERIFY(router().screen()->isVisible());
    QCOMPARE(router().screen()->size(), router().view()->size());
}

void TestRouter::screen_may_take_the_back_request()
{
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    router().go(u"guarded"_s);
    QVERIFY(_s->settle());
    // back() returns true both when the screen takes the request and when the router steps back,
    // so only current() tells the two cases apart.
    QVERIFY(router().back());
    QCOMPARE(GuardedScreen::asked, 1);
    QCOMPARE(router().current(), u"guarded"_s);
    GuardedScreen::takes_it = false;
    QVERIFY(router().back());
    QCOMPARE(GuardedScreen::asked, 2);
    QVERIFY(_s->settle());
    QCOMPARE(router().current(), u"plain"_s);
}

void TestRouter::back_closes_dialog_even_while_busy()
{
    router().go_root(u"guarded"_s, {}, false);
    QVERIFY(_s->settle());
    router().go(u"plain"_s);
    QVERIFY(router().is_busy());
    // A dialog may be opened while a change is running. QFAIL would mark the test as failed and
    // return from the lambda alone, not from the test.
    router().confirm(u"LEAVE_TITLE"_s, u"LEAVE_MESSAGE"_s, u"LEAVE_CONFIRM"_s, [] { QFAIL("must not run"); });
    QVERIFY(router().has_modal());
    // An open dialog is dealt with before the busy state is considered, so the same call that is
    // refused three lines later succeeds here.
    QVERIFY(router().back());
    QVERIFY(!router().has_modal());
    QCOMPARE(GuardedScreen::asked, 0); // the screen is not asked while a dialog is open
    QVERIFY(!router().back());         // busy, with the dialog gone: refused, not quitting
    QVERIFY(_s->settle());
}

void TestRouter::dialog_closes_before_a_change()
{
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    router().confirm(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, {});
    // The dialog may be deleted at once or only hidden and deleted later. A QPointer turns null in
    // the first case, so the check after go() can accept both.
    QPointer<ModalDialog> dialog = router().modal();
    QVERIFY(dialog && dialog->isVisible());
    // The dialog is closed within this call, not when the change ends: has_modal() is checked
    // before settle().
    router().go(u"other"_s);
    QVERIFY(!router().has_modal());
    QVERIFY(!dialog || !dialog->isVisible());
    QVERIFY(_s->settle());
}

void TestRouter::confirm_runs_action_only_on_confirm()
{
    int ran = 0;
    router().confirm(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, [&] { ++ran; });
    ModalDialog *dialog = router().modal();
    // The dialog widget covers the whole view, so a press beside its visible box still lands on it
    // and not on the screen.
    QCOMPARE(dialog->geometry(), router().view()->rect());
    // The buttons are found by object name, so "Cancel" and "Confirm" must stay as they are in the
    // dialog, whatever text is shown on them.
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"Cancel"_s), Qt::LeftButton);
    QVERIFY(!router().has_modal());
    QCOMPARE(ran, 0);

    router().confirm(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, [&] {
        // A failed check leaves the lambda before the count goes up, so a dialog that is still
        // open would also show as ran = 0.
        QVERIFY(!router().has_modal()); // closed before the action runs
        ++ran;
    });
    QTest::mouseClick(router().modal()->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
    QCOMPARE(ran, 1);

    router().confirm(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, [&] { ++ran; });
    // A point near the corner, away from the buttons. The press alone closes the dialog, without a
    // release, and counts as cancelling: ran stays at 1 from the click before.
    QTest::mousePress(router().modal(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!router().has_modal());
    QCOMPARE(ran, 1);
}

void TestRouter::another_confirm_replaces_the_dialog()
{
    int first = 0;
    router().confirm(u"A_TITLE"_s, u"A"_s, u"A_OK"_s, [&] { ++first; });
    QPointer<ModalDialog> old = router().modal();
    router().confirm(u"B_TITLE"_s, u"B"_s, u"B_OK"_s, {});
    // If the old dialog was deleted at once, the QPointer is null and the new pointer is not, so
    // the comparison holds in that case too.
    QVERIFY(router().modal() != old);
    QVERIFY(!old || !old->isVisible());
    // This dialog has an empty action, which Confirm must cope with, and the action of the
    // replaced dialog must not run in its place.
    QTest::mouseClick(router().modal()->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
    QCOMPARE(first, 0);
}

void TestRouter::next_after_splash_data()
{
    QTest::addColumn<bool>("language");
    QTest::addColumn<bool>("profile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first start") << false << false << u"language"_s;
    QTest::newRow("language but no profile") << true << false << u"nickname"_s;
    // The language is asked for first, so an existing profile does not skip that step. The
    // nickname comes next, and the main menu needs both.
    QTest::newRow("profile without a saved language") << false << true << u"language"_s;
    QTest::newRow("everything there") << true << true << u"main_menu"_s;
}

void TestRouter::next_after_splash()
{
    QFETCH(bool, language);
    QFETCH(bool, profile);
    QFETCH(QString, expected);
    // Without this step the fresh services have no saved language, which is what the rows with
    // false rely on.
    if (language)
        (*_s)->settings.set_value(Settings::LANGUAGE, u"tr"_s);
    // A profile exists once a nickname has been accepted, so a refused name must stop the test
    // here and not show up later as a wrong screen.
    if (profile)
        QVERIFY((*_s)->player.set_nickname(u"Deniz"_s));
    QCOMPARE(router().next_after_splash(), expected);
}

void TestRouter::toast_is_placed_above_the_bottom_data()
{
    QTest::addColumn<QSize>("stage");
    QTest::newRow("phone") << QSize(720, 1280);
    QTest::newRow("narrow") << QSize(400, 800);
    QTest::newRow("landscape") << QSize(1280, 720);
}

void TestRouter::toast_is_placed_above_the_bottom()
{
    QFETCH(QSize, stage);
    _s->show_stage(stage);
    router().toast(u"CONNECTION_LOST"_s);
    QPointer<Toast> toast = router().current_toast();
    QVERIFY(toast);
    // The toast is not placed when it is made but shortly after, so its geometry means something
    // only once it has begun to fade in.
    QTRY_VERIFY(qobject_cast<FxEffect *>(toast->graphicsEffect())->opacity() > 0);
    const QRect g = toast->geometry();
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the + 1.
    QCOMPARE(g.bottom() + 1, stage.height() - LayoutScale::px(Toast::BOTTOM_GAP));
    // Integer division and QRect::center() both round, so an odd width can put the two centres one
    // pixel apart.
    QVERIFY(std::abs(g.center().x() - stage.width() / 2) <= 1);
    QVERIFY(toast->label()->width() >= Toast::min_label_width(stage.width()));
    // The minimum is capped by the stage so that it cannot push the toast past the edges: at a
    // scale of 1, a stage 400 wide allows at most 400 - 64 = 336.
    QCOMPARE(Toast::min_label_width(stage.width()),
             std::min(LayoutScale::px(Toast::MAX_MIN_WIDTH), stage.width() - LayoutScale::px(64)));
    QVERIFY(g.width() <= stage.width());
}

void TestRouter::newer_toast_replaces_older_at_once()
{
    router().toast(u"first"_s);
    QPointer<Toast> first = router().current_toast();
    router().toast(u"second"_s);
    // Null straight after the call, with no event loop in between, so the old toast must be
    // deleted directly and not by deleteLater().
    QVERIFY(first.isNull()); // removed at once, before it was ever placed
    QCOMPARE(router().current_toast()->label()->text(), u"second"_s);
    QCOMPARE(router().view()->findChildren<Toast *>().size(), 1);
}

void TestRouter::toast_fades_out_and_goes()
{
    router().toast(u"bye"_s);
    QPointer<Toast> toast = router().current_toast();
    // Ends halfway through the hold, as far as possible from both fades, so small delays do not
    // disturb the check for full opacity.
    QTest::qWait(Router::TOAST_IN_MS + Router::TOAST_HOLD_MS / 2);
    QVERIFY(toast);
    QCOMPARE(qobject_cast<FxEffect *>(toast->graphicsEffect())->opacity(), 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 3000);
    // Once the toast has gone, the router must report none and not hand out a pointer to the
    // deleted widget.
    QVERIFY(!router().current_toast());
}

void TestRouter::toast_stays_longer_with_eased_limits_data()
{
    QTest::addColumn<Settings::TimeLimits>("limits");
    QTest::addColumn<int>("hold_ms"); // at full strength, between the fades
    // Relaxed and Off both double the normal hold, 2 * 1800 = 3600. Off does not make a toast stay
    // for ever.
    QTest::newRow("normal") << Settings::TimeLimits::Normal << 1800;
    QTest::newRow("relaxed") << Settings::TimeLimits::Relaxed << 3600;
    QTest::newRow("off") << Settings::TimeLimits::Off << 3600;
}

void TestRouter::toast_stays_longer_with_eased_limits()
{
    QFETCH(Settings::TimeLimits, limits);
    QFETCH(int, hold_ms);
    // The fades follow the motion setting; what a reader needs is the time between them.
    const int shown_ms = Motion::ms(Router::TOAST_IN_MS) + hold_ms + Motion::ms(Router::TOAST_OUT_MS);
    (*_s)->settings.set_time_limits(limits);
    router().toast(u"slowly"_s);
    QPointer<Toast> toast = router().current_toast();
    auto *fx = qobject_cast<FxEffect *>(toast->graphicsEffect());
    // The animation is created as a child of the effect some time after toast() returns, so the
    // next line looks for it again and again until it is there.
    QSequentialAnimationGroup *run = nullptr;
    QTRY_VERIFY((run = fx->findChild<QSequentialAnimationGroup *>()));
    // From its first frame to its last, without waiting that long.
    QCOMPARE(run->totalDuration(), shown_ms);
    // Jumping to the end finishes the group as if the time had passed, and the toast then removes
    // itself, without seconds of waiting in every row.
    run->setCurrentTime(shown_ms);
    QTRY_VERIFY(toast.isNull());
}

void TestRouter::toast_survives_screen_change_and_takes_no_input()
{
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    // The toast belongs to the view and not to the screen, so the change that deletes the old
    // screen leaves it in place.
    router().toast(u"hello"_s);
    QPointer<Toast> toast = router().current_toast();
    router().go(u"other"_s);
    QVERIFY(_s->settle());
    QVERIFY(toast);
    QVERIFY(toast->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A dialog opened after the toast stands above it; the toast stays above the screen.
    router().confirm(u"T"_s, u"M"_s, u"C"_s, {});
    // Among sibling widgets a later child is drawn above an earlier one, so the places in this
    // list give the stacking: screen, then toast, then dialog.
    const QObjectList &order = router().view()->children();
    QVERIFY(order.indexOf(router().modal()) > order.indexOf(toast.data()));
    QVERIFY(order.indexOf(toast.data()) > order.indexOf(router().screen()));
}

void TestRouter::game_messages_show_as_toasts()
{
    // Q_EMIT expands to nothing, so this reads as (*_s)->game.toast(...), the game's own signal,
    // which the router turns into a toast.
    Q_EMIT(*_s)->game.toast(u"CONNECTION_LOST"_s);
    QVERIFY(router().current_toast());
    QCOMPARE(router().current_toast()->label()->text(), Translations::text(u"CONNECTION_LOST"_s));
    // The comparison before this one would also hold if both sides were the bare key, so this
    // makes sure a real translation was found.
    QVERIFY(router().current_toast()->label()->text() != u"CONNECTION_LOST"_s);
}

void TestRouter::late_buttons_bounce_and_click()
{
    Services &s = **_s;
    // Waits only when the sounds are still loading: if they are ready already, the signal has
    // passed and the wait would run into its 10 second limit.
    if (!s.sfx.is_ready()) {
        QSignalSpy ready(&s.sfx, &Sfx::ready);
        QVERIFY(ready.wait(10000));
    }
    QSignalSpy played(&s.sfx, &Sfx::started);
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    QTest::qWait(50);
    // Made long after start-up, on a screen that is already showing.
    auto *button = new QPushButton(u"late"_s, router().screen());
    button->show();
    QTest::mousePress(button, Qt::LeftButton);
    // Bounce and sound belong to the press, so both are checked before the button is released.
    QVERIFY(qobject_cast<FxEffect *>(button->graphicsEffect()));
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).at(0).toString(), u"click"_s);
    QTest::mouseRelease(button, Qt::LeftButton);

    // A dialog's buttons are just as late.
    router().confirm(u"T"_s, u"M"_s, u"C"_s, {});
    auto *cancel = router().modal()->findChild<QPushButton *>(u"Cancel"_s);
    QTest::mousePress(cancel, Qt::LeftButton);
    // Up from 1 to 2 by this press alone: neither the release before it nor the opening of the
    // dialog started a sound.
    QCOMPARE(played.count(), 2);
    QVERIFY(qobject_cast<FxEffect *>(cancel->graphicsEffect()));
}

void TestRouter::disabled_button_neither_bounces_nor_clicks()
{
    Services &s = **_s;
    if (!s.sfx.is_ready()) {
        QSignalSpy ready(&s.sfx, &Sfx::ready);
        QVERIFY(ready.wait(10000));
    }
    QSignalSpy played(&s.sfx, &Sfx::started);
    auto *button = new QPushButton(u"off"_s, router().view());
    button->setEnabled(false);
    button->show();
    // Qt discards a press on a disabled widget only when it arrives there. Event filters see it
    // earlier, so code that reacts through a filter has to check the enabled state itself.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(played.count(), 0);
    QVERIFY(!button->graphicsEffect());
}

void TestRouter::window_back_quits_only_without_history()
{
    // Holds on to the router, and being local it is destroyed before cleanup() takes the router
    // away.
    MainWindow window(router());
    QSignalSpy quit(&window, &MainWindow::quit_requested);
    window.show();
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    router().go(u"other"_s);
    // During a change the request does nothing at all.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(quit.count(), 0);
    QVERIFY(_s->settle());
    QCOMPARE(router().current(), u"other"_s);
    // The history holds "plain", so this request steps back and does not quit. The next one finds
    // the history empty and asks to quit.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(_s->settle());
    QCOMPARE(router().current(), u"plain"_s);
    QCOMPARE(quit.count(), 0);
    // The back key of Android devices, handled in the same way as Escape.
    QTest::keyClick(&window, Qt::Key_Back);
    QCOMPARE(quit.count(), 1);
}

void TestRouter::held_escape_is_one_back_request()
{
    MainWindow window(router());
    QSignalSpy quit(&window, &MainWindow::quit_requested);
    window.show();
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    router().go(u"other"_s);
    QVERIFY(_s->settle());
    // Pressed without a release, so the key counts as held while the change back to "plain" runs.
    QTest::keyPress(&window, Qt::Key_Escape);
    QVERIFY(_s->settle());
    QCOMPARE(router().current(), u"plain"_s);
    // The key is still held: the repeats that follow are not new requests.
    for (int i = 0; i < 5; ++i) {
        // The last argument marks the event as an automatic repeat. The history is empty by now,
        // so a repeat taken for a new request would show up in the quit count.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&window, &repeat);
        QVERIFY(_s->settle());
    }
    QTest::keyRelease(&window, Qt::Key_Escape);
    QCOMPARE(router().current(), u"plain"_s);
    QCOMPARE(quit.count(), 0);
}

void TestRouter::keys_do_not_reach_a_screen_under_a_dialog_or_a_fade_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::newRow("dialog open") << true;
    QTest::newRow("change under way") << false;
}

void TestRouter::keys_do_not_reach_a_screen_under_a_dialog_or_a_fade()
{
    QFETCH(bool, dialog);
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    auto *option = new QPushButton(u"Option"_s, router().screen());
    option->show();
    option->setFocus();
    QSignalSpy clicked(option, &QPushButton::clicked);
    // Shows first that the button does react to a key when nothing covers it; otherwise the
    // unchanged count later would prove nothing.
    QTest::keyClick(option, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
    if (dialog) {
        router().confirm(u"LEAVE_TITLE"_s, u"LEAVE_MESSAGE"_s, u"LEAVE_CONFIRM"_s, [] {});
    } else {
        Motion::set_speed(1); // the screen stays on display while the fade covers it
        router().go(u"other"_s);
        // The old screen is still the current one right after go(), so the button is alive and the
        // keys below go to a widget under the cover.
        QCOMPARE(router().screen(), option->parentWidget());
    }
    // The keys are sent straight to the button, whichever widget has the focus, so moving the
    // focus away is not enough: the router has to keep them from getting through.
    QTest::keyClick(option, Qt::Key_Space);
    QTest::keyClick(option, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    // In the row without a dialog there is nothing to close, and the call must do no harm. Waiting
    // afterwards lets the fade end before cleanup().
    router().close_modal();
    QVERIFY(_s->settle());
}

void TestRouter::dialog_takes_the_focus_and_gives_it_back()
{
    router().go_root(u"plain"_s, {}, false);
    QVERIFY(_s->settle());
    auto *option = new QPushButton(u"Option"_s, router().screen());
    option->show();
    option->setFocus();
    // A widget has focus only in an active window, so a failure here points to the stage and not
    // to the dialog.
    QVERIFY(option->hasFocus());
    router().confirm(u"LEAVE_TITLE"_s, u"LEAVE_MESSAGE"_s, u"LEAVE_CONFIRM"_s, [] {});
    auto *cancel = router().modal()->findChild<QPushButton *>(u"Cancel"_s);
    // The focus starts on Cancel, the choice that does not run the action.
    QVERIFY(cancel->hasFocus());
    router().close_modal();
    // Checked without waiting, so close_modal() must hand the focus back within the call.
    QVERIFY(option->hasFocus());
}

// Widgets need a full QApplication, which this macro creates before initTestCase() uses qApp.
QTEST_MAIN(TestRouter)
#include "test_router.moc"
