/*
 * Drives the shop, settings and account screens with simulated clicks and checks each result on
 * three sides: what the screen shows, what the device's services hold, and what SQL finds in the
 * database. One stack is started for the whole class and shared by the tests, while each test
 * makes its own device and profile, so rows are told apart by user id. Progress is written on the
 * server first and then synced down, so both sides agree before a screen opens. Answers arrive
 * asynchronously, hence the polling checks with long timeouts; checks without a wait are about
 * what must hold right after a click.
 */
#include "FakeClock.h"
#include "OnlineStack.h"
#include "TestServices.h"
#include "core/Scoring.h"
#include "screens/AccountScreen.h"
#include "services/Backend.h"
#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/AutoText.h"
#include "ui/ThemeBuilder.h"
#include "ui/Variation.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/Toast.h"
#include "ui/components/ToggleSwitch.h"

#include <QClipboard>
#include <QCoroTask>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// The shop, settings and account screens driven by clicks against the real service: PostgreSQL with
// the game's migrations behind the gateway. Each device is a TestServices of its own (own data folder,
// own account) on the one stack.
class TestOnlineScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { _stack.reset(); }
    // Faults live in the shared stack, not in the device that suffered them. Clearing them after
    // each test keeps a forced 500 from reaching the next test's requests.
    void cleanup() { QVERIFY(_stack->clear_faults()); }

    void shop_buys_through_the_service();
    void shop_refusal_keeps_points_and_hints();
    void settings_show_the_online_elements();
    void failed_deletion_keeps_everything();
    void deletion_removes_the_player_and_starts_over();
    void restore_moves_progress_to_a_second_device();
    void short_codes_are_not_sent_data();
    void short_codes_are_not_sent();
    void two_quick_checks_send_one_preview();

private:
    // Returns null when the profile could not be created, so callers verify the pointer before
    // using it. An empty nickname skips the creation and gives a device without a profile.
    std::unique_ptr<TestServices> device(const QString &nickname);
    // Gives the device's account points and completed stages on the server, then brings them home.
    void give_progress(TestServices &s, int points, int stages);
    // The count comes back as text, so callers compare with "0" or "1", not with numbers. Table
    // and column are pasted into the statement as they are and must be plain SQL names.
    QString rows(const QString &table, const QString &column, const QString &user) const
    {
        return _stack->sql(u"select count(*) from %1 where %2 = '%3'"_s.arg(table, column, user));
    }
    // Gives the translation key behind the toast instead of its wording, so the checks hold in
    // whatever language is installed. No toast gives an empty string, which a test can compare
    // with to prove that nothing was announced.
    static QString toast_key(TestServices &s)
    {
        Toast *toast = s->router.current_toast();
        return toast ? AutoText::key_of(toast->label()) : QString();
    }
    // Looks the button up afresh in whatever dialog is open now, and gives null when there is no
    // dialog or no such button. Do not keep the result across a click that may close or replace
    // the dialog.
    static QPushButton *dialog_button(TestServices &s, const QString &name)
    {
        return s->router.modal() ? s->router.modal()->findChild<QPushButton *>(name) : nullptr;
    }

    // Created in initTestCase and released in cleanupTestCase; the tests and helpers in between
    // use it without a null check.
    std::unique_ptr<OnlineStack> _stack;
};

// The theme goes in before any screen exists. If the stack does not come up, the failed check here
// stops the whole run with the stack's own reason, as Qt Test skips the test functions after a
// failed initTestCase.
void TestOnlineScreens::initTestCase()
{
    ThemeBuilder::install(*qApp);
    _stack = std::make_unique<OnlineStack>(QStringLiteral(ZENTORRA_SOURCE_ROOT));
    QVERIFY2(_stack->is_running(), qPrintable(_stack->failure()));
}

std::unique_ptr<TestServices> TestOnlineScreens::device(const QString &nickname)
{
    TestServices::Setup setup;
    setup.backend = _stack->config();
    // The service's retry pauses pass at once; the time itself is today's, as the service's tokens are.
    auto clock = std::make_unique<FakeClock>();
    // Set before the clock is moved into the setup, since the local pointer is empty from then on.
    clock->set_unix_seconds(QDateTime::currentSecsSinceEpoch());
    setup.clock = std::move(clock);
    auto s = std::make_unique<TestServices>(std::move(setup));
    // The screens these flows end on belong to other parts of the game; a plain one stands in when
    // the table has none yet.
    for (const QString &name : {u"splash"_s, u"main_menu"_s}) {
        // Adding only when the name is missing keeps a real screen in use once the table has one.
        if (!(*s)->router.screens().has(name))
            (*s)->router.screens().add<Screen>(name);
    }
    (*s)->router.auto_navigation_enabled = false;
    // waitFor runs the event loop until the coroutine ends, so the profile is complete when the
    // device is handed out. An empty result means success; any other text is an error.
    if (!nickname.isEmpty() && QCoro::waitFor((*s)->game.create_profile(nickname)) != QString())
        return nullptr;
    return s;
}

// Writes behind the game's back, straight into the tables, and relies on the profile row that
// device() created. The update would match no row for a device without a profile.
void TestOnlineScreens::give_progress(TestServices &s, int points, int stages)
{
    const QString user = s->backend.user_id();
    _stack->sql(u"update public.players set points = %1 where id = '%2'"_s.arg(points).arg(user));
    // Stages are numbered from 1, so stages = 3 inserts stages 1, 2 and 3 of one section with
    // three stars each; stages = 0 inserts nothing and leaves the points alone to change.
    for (int stage = 1; stage <= stages; ++stage)
        _stack->sql(
            u"insert into public.stage_stars (player, section, stage, stars) values ('%1', 'logic', %2, 3)"_s
                .arg(user)
                .arg(stage));
    // Until this sync the device still holds its old figures. The two comparisons after it make
    // sure a test starts from the numbers it asked for, and not from a sync that brought something
    // else.
    QCOMPARE(QCoro::waitFor(s->game.sync_profile()), QString());
    QCOMPARE(s->player.points(), points);
    QCOMPARE(s->player.total_completed(), stages);
}

void TestOnlineScreens::shop_buys_through_the_service()
{
    auto s = device(u"Buyer"_s);
    QVERIFY(s);
    const int price = Scoring::hint_price();
    // Exactly one hint's price: the purchase is just possible, brings the points to 0 and leaves
    // too little for a second one, which the later checks on the button and the note depend on.
    give_progress(*s, price, 0);
    const int hints = (*s)->player.hints();
    Screen *shop = s->open(u"shop"_s);
    QVERIFY(shop);
    auto *buy = shop->findChild<QPushButton *>(u"Buy"_s);
    QVERIFY(buy->isEnabled());
    QTest::mouseClick(buy, Qt::LeftButton);
    // No event loop runs between the click and this line, so the answer cannot have been handled
    // yet.
    QVERIFY(!buy->isEnabled()); // held while the service answers
    QTRY_COMPARE_WITH_TIMEOUT((*s)->player.hints(), hints + 1, 15000);
    QCOMPARE((*s)->player.points(), 0);
    QTRY_COMPARE(toast_key(*s), u"SHOP_BOUGHT"_s);
    // Still disabled, but now for another reason: 0 points do not cover the price, and the note
    // beside it says so.
    QVERIFY(!buy->isEnabled());
    QCOMPARE(shop->findChild<QLabel *>(u"Note"_s)->text(), Translations::text(u"SHOP_NOT_ENOUGH"_s));
    const QString user = (*s)->backend.user_id();
    // Both columns are joined into one text, so a single query checks them together. A device that
    // began with 3 hints would have to read "0|4" here.
    QCOMPARE(_stack->sql(u"select points || '|' || hints from public.players where id = '%1'"_s.arg(user)),
             u"0|%1"_s.arg(hints + 1));
}

void TestOnlineScreens::shop_refusal_keeps_points_and_hints()
{
    auto s = device(u"Refused"_s);
    QVERIFY(s);
    // Three times the price, so that a disabled button after the refusal could not be explained by
    // too few points.
    give_progress(*s, 3 * Scoring::hint_price(), 0);
    const int hints = (*s)->player.hints();
    const int points = (*s)->player.points();
    // Must be in place before the click. It names the path of this one call, so the sync in
    // give_progress and the opening of the shop are not its target.
    QVERIFY(
        _stack->add_fault({{u"path"_s, u"/rest/v1/rpc/buy_hint"_s}, {u"status"_s, 500}, {u"count"_s, -1}}));
    Screen *shop = s->open(u"shop"_s);
    QVERIFY(shop);
    auto *buy = shop->findChild<QPushButton *>(u"Buy"_s);
    QTest::mouseClick(buy, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(toast_key(*s), u"SERVER_ERROR"_s, 15000);
    // Polled, since the button may come back a moment after the toast. The hints and points are
    // compared last, once the refusal has been fully handled.
    QTRY_VERIFY(buy->isEnabled()); // the points still suffice
    QCOMPARE((*s)->player.hints(), hints);
    QCOMPARE((*s)->player.points(), points);
}

void TestOnlineScreens::settings_show_the_online_elements()
{
    auto s = device(u"Prefs"_s);
    QVERIFY(s);
    Screen *screen = s->open(u"settings"_s);
    QVERIFY(screen);
    for (const QString &name : {u"Notifications"_s, u"Terms"_s, u"Restore"_s, u"Sound"_s, u"Privacy"_s})
        QVERIFY2(screen->findChild<QWidget *>(name)->isVisible(), qPrintable(name));

    // A preference is stored at once and reaches the service in the background.
    const QString user = (*s)->backend.user_id();
    // Starts switched on, so the single click turns it off. The local setting is checked at once
    // and the server's column is awaited; "f" is how PostgreSQL writes false as text.
    auto *notifications = screen->findChild<ToggleSwitch *>(u"Notifications"_s);
    QVERIFY(notifications->isChecked());
    QTest::mouseClick(notifications, Qt::LeftButton);
    QVERIFY(!(*s)->settings.notifications_enabled());
    QTRY_COMPARE_WITH_TIMEOUT(
        _stack->sql(u"select notifications_enabled from public.players where id = '%1'"_s.arg(user)), u"f"_s,
        15000);
    QTest::mouseClick(screen->findChild<QPushButton *>(u"Lang_tr"_s), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(_stack->sql(u"select language from public.players where id = '%1'"_s.arg(user)),
                              u"tr"_s, 15000);
    // The language click changed the installed translations, which are reached through static
    // calls and not through this device. English and left-to-right are put back so that the rest
    // of the run does not inherit Turkish.
    Translations::install(u"en"_s);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    QTest::mouseClick(screen->findChild<QPushButton *>(u"Terms"_s), Qt::LeftButton);
    QCOMPARE(toast_key(*s), u"LEGAL_COMING"_s);
    QTest::mouseClick(screen->findChild<QPushButton *>(u"Restore"_s), Qt::LeftButton);
    // The restore button leads to the account screen, where the code is made and entered. The
    // route is awaited and then settled before the new screen is searched for its button.
    QTRY_COMPARE((*s)->router.current(), u"account"_s);
    QVERIFY(s->settle());
    QCOMPARE((*s)->router.history_size(), 1); // the settings stay in the history
    QVERIFY((*s)->router.screen()->findChild<QPushButton *>(u"CreateCode"_s));
}

void TestOnlineScreens::failed_deletion_keeps_everything()
{
    auto s = device(u"Keeper"_s);
    QVERIFY(s);
    give_progress(*s, 40, 2);
    (*s)->locale.set_language(u"en"_s);
    const QString user = (*s)->backend.user_id();
    // Refuses the deletion on the server. What the test proves is the order of things: the device
    // may drop its own data only after the service has agreed.
    QVERIFY(_stack->add_fault(
        {{u"path"_s, u"/rest/v1/rpc/delete_my_data"_s}, {u"status"_s, 500}, {u"count"_s, -1}}));
    Screen *screen = s->open(u"settings"_s);
    QVERIFY(screen);
    QTest::mouseClick(screen->findChild<QPushButton *>(u"Delete"_s), Qt::LeftButton);
    // The first click only opens the dialog; the deletion starts with this one. The dialog has to
    // be open as soon as the first click returns, for the lookup is not polled.
    QTest::mouseClick(dialog_button(*s, u"Confirm"_s), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(toast_key(*s), u"SERVER_ERROR"_s, 15000);
    QCOMPARE((*s)->router.current(), u"settings"_s);
    QCOMPARE((*s)->player.nickname(), u"Keeper"_s);
    QCOMPARE((*s)->player.points(), 40);
    // The language was chosen explicitly above, so settings that had been wiped in spite of the
    // refusal would show here.
    QVERIFY((*s)->settings.has_chosen_language());
    QCOMPARE((*s)->backend.user_id(), user);
    QCOMPARE(rows(u"public.players"_s, u"id"_s, user), u"1"_s);
}

void TestOnlineScreens::deletion_removes_the_player_and_starts_over()
{
    auto s = device(u"Leaver"_s);
    QVERIFY(s);
    give_progress(*s, 25, 1);
    // Read before the deletion, as the backend's own id is empty afterwards and the queries below
    // still need it.
    const QString user = (*s)->backend.user_id();
    Screen *screen = s->open(u"settings"_s);
    QVERIFY(screen);
    QTest::mouseClick(screen->findChild<QPushButton *>(u"Delete"_s), Qt::LeftButton);
    QTest::mouseClick(dialog_button(*s, u"Confirm"_s), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT((*s)->router.current(), u"splash"_s, 15000);
    QCOMPARE(rows(u"public.players"_s, u"id"_s, user), u"0"_s);
    // The sign-in account has to go along with the player row; a deletion that cleared the game's
    // table alone would fail here.
    QCOMPARE(rows(u"auth.users"_s, u"id"_s, user), u"0"_s);
    QVERIFY(!(*s)->player.has_profile());
    QCOMPARE((*s)->player.points(), 0);
    QCOMPARE((*s)->backend.user_id(), QString());
    // With the profile and settings gone, the way on from the splash is the language choice again,
    // as on a first start.
    QCOMPARE((*s)->router.next_after_splash(), u"language"_s);
}

void TestOnlineScreens::restore_moves_progress_to_a_second_device()
{
    auto a = device(u"Alice"_s);
    QVERIFY(a);
    give_progress(*a, 120, 3);
    Screen *old_device = a->open(u"account"_s);
    QVERIFY(old_device);
    auto *code_line = old_device->findChild<QLabel *>(u"Code"_s);
    // The label exists from the start but stays hidden until the service has delivered a code, so
    // its visibility is the signal waited for below.
    QVERIFY(code_line && !code_line->isVisible());
    QTest::mouseClick(old_device->findChild<QPushButton *>(u"CreateCode"_s), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(code_line->isVisible(), 15000);
    const QString code = code_line->text();
    QVERIFY(code.size() >= 12);
    QCOMPARE(code_line->font().pixelSize(), 40);
    // Fixed left to right, so that the groups of a code keep their order in a right-to-left
    // language too.
    QCOMPARE(code_line->layoutDirection(), Qt::LeftToRight);
    QTest::mouseClick(old_device->findChild<QPushButton *>(u"Copy"_s), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), code);
    QCOMPARE(toast_key(*a), u"ACCOUNT_COPIED"_s);

    // The new device has progress of its own, so the restore asks twice.
    auto b = device(u"Bob"_s);
    QVERIFY(b);
    give_progress(*b, 15, 1);
    Screen *new_device = b->open(u"account"_s);
    QVERIFY(new_device);
    auto *input = new_device->findChild<QLineEdit *>(u"RestoreInput"_s);
    auto *check = new_device->findChild<QPushButton *>(u"Restore"_s);
    QCOMPARE(input->maxLength(), 20);
    QCOMPARE(input->placeholderText(), u"XXXX-XXXX-XXXX"_s);
    // Typed with blanks around it, as a pasted code may carry them. A code in the placeholder's
    // form has 14 characters, so with three blanks it is 17 and still fits the field's limit of
    // 20.
    QTest::keyClicks(input, u"  "_s + code + u" "_s);
    QTest::mouseClick(check, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT((*b)->router.has_modal(), 15000);
    const QString message = (*b)->router.modal()->findChild<QLabel *>(u"Message"_s)->text();
    // The question must describe the progress that would arrive, Alice's 120 points and 3 stages,
    // and not Bob's 15 points and 1 stage.
    QCOMPARE(message, Translations::text(
                          u"RESTORE_CONFIRM_MSG"_s,
                          {{u"name"_s, u"Alice"_s},
                           {u"points"_s, Translations::text(u"COUNT_POINTS"_s, {{u"n"_s, 120}})},
                           {u"stages"_s, Translations::text(u"COUNT_COMPLETED_STAGES"_s, {{u"n"_s, 3}})}}));
    QCOMPARE(Variation::of(dialog_button(*b, u"Confirm"_s)), QString()); // the ordinary look

    // Cancelling keeps Bob's own progress and the code in the field.
    QTest::mouseClick(dialog_button(*b, u"Cancel"_s), Qt::LeftButton);
    QVERIFY(!(*b)->router.has_modal());
    QCOMPARE((*b)->player.nickname(), u"Bob"_s);
    // Trimmed for the comparison because the blanks typed above may still be in the field. Keeping
    // the code lets the next check run without typing it again.
    QCOMPARE(input->text().trimmed(), code);

    QTest::mouseClick(check, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT((*b)->router.has_modal(), 15000);
    QTest::mouseClick(dialog_button(*b, u"Confirm"_s), Qt::LeftButton);
    // Waits for the second dialog, whose confirm button has the same name as the first one's. The
    // danger look tells them apart, and the null check covers a moment with no dialog between the
    // two.
    QTRY_VERIFY_WITH_TIMEOUT(dialog_button(*b, u"Confirm"_s) &&
                                 Variation::of(dialog_button(*b, u"Confirm"_s)) == u"DangerButton"_s,
                             15000);
    QCOMPARE(AutoText::key_of((*b)->router.modal()->findChild<QLabel *>(u"Title"_s)),
             u"RESTORE_OVERWRITE_TITLE"_s);
    // The first confirmation must not have touched anything; the overwrite begins with the second.
    QCOMPARE((*b)->player.nickname(), u"Bob"_s);
    // The spy is useful only once sounds can start, so readiness is awaited before it is attached
    // and before the click that should lead to the sound.
    QTRY_VERIFY((*b)->sfx.is_ready());
    QSignalSpy sounds(&(*b)->sfx, &Sfx::started);
    QTest::mouseClick(dialog_button(*b, u"Confirm"_s), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT((*b)->router.current(), u"main_menu"_s, 15000);
    QVERIFY(b->settle());
    QCOMPARE(toast_key(*b), u"RESTORE_DONE"_s);
    // Searches all recorded sounds, since others, such as one for the click itself, may come
    // before or after it.
    QVERIFY(std::any_of(sounds.cbegin(), sounds.cend(), [](const QList<QVariant> &args) {
        return args.first().toString() == u"complete"_s;
    }));
    QCOMPARE((*b)->player.nickname(), u"Alice"_s);
    QCOMPARE((*b)->player.points(), 120);
    QCOMPARE((*b)->player.total_completed(), 3);
    // Back from the main menu does not lead to the account screen again: there is no history, and
    // back on the menu only asks whether to leave the game.
    QCOMPARE((*b)->router.history_size(), 0);
    (*b)->router.back();
    QCOMPARE((*b)->router.current(), u"main_menu"_s);
}

// The rows mark the limit: 12 characters after trimming, dashes included. "ABCD-EFGH-I" has 11 and
// is held back, while "ABCD-EFGH-JK" has 12 and is sent although only 10 of them are letters.
// Twelve blanks trim down to nothing.
void TestOnlineScreens::short_codes_are_not_sent_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("sent");
    QTest::newRow("11 characters") << u"ABCD-EFGH-I"_s << false;
    QTest::newRow("12 spaces") << u"            "_s << false;
    QTest::newRow("12 characters without dashes") << u"ABCDEFGHJKLM"_s << true;
    QTest::newRow("12 with spaces around") << u"   ABCD-EFGH-JK   "_s << true;
}

void TestOnlineScreens::short_codes_are_not_sent()
{
    QFETCH(QString, typed);
    QFETCH(bool, sent);
    auto s = device(u"Typist"_s);
    QVERIFY(s);
    const QString user = (*s)->backend.user_id();
    Screen *screen = s->open(u"account"_s);
    QVERIFY(screen);
    auto *input = screen->findChild<QLineEdit *>(u"RestoreInput"_s);
    input->setText(typed);
    QTest::mouseClick(screen->findChild<QPushButton *>(u"Restore"_s), Qt::LeftButton);
    // The server's table of attempts is what separates the two cases: one row shows that the code
    // travelled there, none shows that the device stopped it by itself.
    if (sent) {
        // An unknown code is answered after the preview; the service counts the failed try.
        QTRY_COMPARE_WITH_TIMEOUT(toast_key(*s), u"RESTORE_BAD_CODE"_s, 15000);
        QCOMPARE(rows(u"public.restore_attempts"_s, u"player"_s, user), u"1"_s);
    } else {
        QCOMPARE(toast_key(*s), QString());
        QVERIFY(!(*s)->router.has_modal());
        QCOMPARE(rows(u"public.restore_attempts"_s, u"player"_s, user), u"0"_s);
    }
    // What is wrong with a code stands under its field, and goes once the player types again.
    auto *why = screen->findChild<QLabel *>(u"RestoreError"_s);
    QVERIFY(why);
    // The hint under the field belongs to the length check alone; an unknown code is reported by
    // the toast instead, so the two never stand for the same mistake.
    QCOMPARE(why->isVisible(), !sent);
    if (!sent) {
        QCOMPARE(why->text(), Translations::text(u"RESTORE_CODE_SHORT"_s, {{u"n"_s, 12}}));
        QVERIFY(why->geometry().top() >= input->geometry().bottom());
        // A single key is enough to hide the message, even though the code is still too short or
        // has not been checked again.
        QTest::keyClick(input, Qt::Key_A);
        QVERIFY(!why->isVisible());
    }
}

// The code has a full 14 characters, so it passes the length check and really starts a request.
// The second click falls while that one is open and must be ignored: one attempt is on record for
// two clicks.
void TestOnlineScreens::two_quick_checks_send_one_preview()
{
    auto s = device(u"Hasty"_s);
    QVERIFY(s);
    const QString user = (*s)->backend.user_id();
    Screen *screen = s->open(u"account"_s);
    QVERIFY(screen);
    screen->findChild<QLineEdit *>(u"RestoreInput"_s)->setText(u"WXYZ-WXYZ-WXYZ"_s);
    auto *check = screen->findChild<QPushButton *>(u"Restore"_s);
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(qobject_cast<AccountScreen *>(screen)->is_busy()); // the preview is on its way
    QTest::mouseClick(check, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(toast_key(*s), u"RESTORE_BAD_CODE"_s, 15000);
    // The busy state has to end with a refused code as well, otherwise the player could not try
    // another.
    QVERIFY(!qobject_cast<AccountScreen *>(screen)->is_busy());
    QCOMPARE(rows(u"public.restore_attempts"_s, u"player"_s, user), u"1"_s);
}

QTEST_MAIN(TestOnlineScreens)
#include "test_online_screens.moc"
