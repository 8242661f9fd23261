/*
 * Taps through the settings screen and checks the effect of its controls on the window, the stored
 * settings, the browser and the player's data. A test opens the screen on fresh services, finds
 * controls by object name and clicks them as a player would. What must last is checked twice, once
 * in the running services and once by reading the files again through a new object. Addresses
 * meant for the browser are caught by a handler and kept in a list. The language lives in the
 * application and outlasts the services, so it is put back after every test.
 */
#include "TestServices.h"
#include "core/Scoring.h"
#include "screens/SettingsScreen.h"
#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Players.h"
#include "services/PrivacyPage.h"
#include "services/Profiles.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/AutoText.h"
#include "ui/ScreenKit.h"
#include "ui/ThemeBuilder.h"
#include "ui/Variation.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/Toast.h"
#include "ui/components/ToggleSwitch.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// Stands in for the browser: every https address the game opens lands here.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by the name given here, so the method must stay a slot called open that
    // takes a QUrl.
    UrlCatcher() { QDesktopServices::setUrlHandler(u"https"_s, this, "open"); }
    // The handler is registered for the whole application, so it has to be removed before this
    // object goes, or a later address would be sent to a dead receiver.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(u"https"_s); }
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// Qt Test runs the private slots as tests, except initTestCase, which runs once at the start,
// cleanup, and the _data slots that supply rows. The plain private section below keeps the helper
// from being taken for a test.
class TestSettingsScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }
    void cleanup();

    void language_button_switches_the_whole_window();
    void offline_shows_only_what_works_offline();
    void sound_choice_is_stored_and_silences_clicks();
    void time_limit_switches_are_one_choice_data();
    void time_limit_switches_are_one_choice();
    void privacy_page_in_the_current_language_data();
    void privacy_page_in_the_current_language();
    void privacy_needs_a_plain_host_data();
    void privacy_needs_a_plain_host();
    void version_and_credits();
    void delete_everything_starts_over();

private:
    // Gives null when the screen has no child of that type and name. Most callers use the result
    // directly, so a renamed control shows up as a crash and not as a failed comparison.
    template <class T> static T *element(Screen *screen, const QString &name)
    {
        return screen->findChild<T *>(name);
    }
};

// Qt Test calls this after every test function and every data row, also when the test failed
// half-way, so a failure in Arabic does not leave the next test in it.
void TestSettingsScreen::cleanup()
{
    // The language is the application's, not the services'.
    Translations::install(u"en"_s);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestSettingsScreen::language_button_switches_the_whole_window()
{
    TestServices s;
    // Turkish is neither the language that cleanup leaves behind nor the one tapped below, so both
    // the start and the switch have to come from this test.
    s->locale.set_language(u"tr"_s);
    Screen *screen = s.open(u"settings"_s);
    QVERIFY(screen);
    // The chosen language is the teal button and the others are ghost buttons. After the tap on
    // Arabic, teal and ghost must have changed places.
    QCOMPARE(Variation::of(element<QPushButton>(screen, u"Lang_tr"_s)), u"TealButton"_s);
    QCOMPARE(Variation::of(element<QPushButton>(screen, u"Lang_ar"_s)), u"GhostButton"_s);
    QCOMPARE(Variation::of(element<QPushButton>(screen, u"Lang_en"_s)), u"GhostButton"_s);
    QCOMPARE(s->router.view()->layoutDirection(), Qt::LeftToRight);

    QTest::mouseClick(element<QPushButton>(screen, u"Lang_ar"_s), Qt::LeftButton);
    QCOMPARE(s->locale.current(), u"ar"_s);
    QCOMPARE(s->settings.language(), u"ar"_s);
    // The direction is checked on the router's view as well as on the screen, since a screen that
    // turned alone would leave the rest of the window behind. The same screen pointer is used
    // throughout: the switch changes the open screen in place.
    QCOMPARE(s->router.view()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(screen->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Variation::of(element<QPushButton>(screen, u"Lang_ar"_s)), u"TealButton"_s);
    QCOMPARE(Variation::of(element<QPushButton>(screen, u"Lang_tr"_s)), u"GhostButton"_s);
    // Just the start is compared, because the credits follow the version in the same label.
    QVERIFY(element<QLabel>(screen, u"Version"_s)
                ->text()
                .startsWith(Translations::text_in(
                    u"APP_VERSION"_s, u"ar"_s,
                    {{u"v"_s, SettingsScreen::version_or_default(QStringLiteral(ZENTORRA_VERSION))}})));
    auto *sound = element<ToggleSwitch>(screen, u"Sound"_s);
    QTRY_COMPARE(sound->text(), Translations::text_in(u"SETTINGS_SOUND"_s, u"ar"_s));
    // Its caption now starts at the right edge, far from the track on the left.
    const QImage shot = sound->grab().toImage();
    // Counts dark pixels in the columns from one x up to, but not including, another. Lightness
    // runs from 0 to 255, so a limit of 100 keeps the caption and drops the light ground.
    const auto ink_between = [&shot](int from, int to) {
        int ink = 0;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < shot.height(); ++y)
                ink += shot.pixelColor(x, y).lightness() < 100; // the dark caption, not the pale ground
        return ink;
    };
    // The strip at the right edge must hold some caption, leaving out the last 4 columns. The
    // strip that begins 40 columns past the width of the track and is 80 wide must hold none; a
    // caption still starting beside the track would put ink there.
    QVERIFY(ink_between(shot.width() - 60, shot.width() - 4) > 0);
    QCOMPARE(ink_between(ToggleSwitch::TRACK.width() + 40, ToggleSwitch::TRACK.width() + 120), 0);
}

void TestSettingsScreen::offline_shows_only_what_works_offline()
{
    TestServices s;
    Screen *screen = s.open(u"settings"_s);
    QVERIFY(screen);
    // The remaining checks hold for a game without a server, so that state is made sure of first.
    QVERIFY(!s->game.remote());
    for (const QString &shown :
         {u"Lang_ar"_s, u"Lang_tr"_s, u"Lang_en"_s, u"Sound"_s, u"Privacy"_s, u"Delete"_s, u"Version"_s})
        QVERIFY2(element<QWidget>(screen, shown)->isVisible(), qPrintable(shown));
    // The controls that need a server exist but are hidden. Were they not created at all, this
    // loop would follow a null pointer.
    for (const QString &hidden : {u"Notifications"_s, u"Terms"_s, u"Restore"_s})
        QVERIFY2(!element<QWidget>(screen, hidden)->isVisible(), qPrintable(hidden));
    QCOMPARE(element<QPushButton>(screen, u"Delete"_s)->property("icon_path").toString(),
             ScreenKit::icon_path(u"trashcan"_s));
}

void TestSettingsScreen::sound_choice_is_stored_and_silences_clicks()
{
    TestServices s;
    Screen *screen = s.open(u"settings"_s);
    QVERIFY(screen);
    auto *sound = element<ToggleSwitch>(screen, u"Sound"_s);
    QVERIFY(sound->isChecked());
    // The sounds must be ready before they are listened for; otherwise silence later on would
    // prove nothing about the switch.
    QTRY_VERIFY(s->sfx.is_ready());
    QSignalSpy sounds(&s->sfx, &Sfx::started);

    QTest::mouseClick(sound, Qt::LeftButton);
    QVERIFY(!sound->isChecked());
    QVERIFY(!s->settings.sfx_enabled());
    // A second Settings object on the same file shows that the choice was written to disk and not
    // just held in memory.
    Settings reread(QDir(s.data_dir()).filePath(Settings::FILE_NAME));
    QVERIFY(!reread.sfx_enabled());
    // The tap that turned the sound off may itself have been heard, so the record starts empty for
    // the next click.
    sounds.clear();
    // The language button serves as an ordinary button to click. The taps on it tell whether
    // clicks are heard, not whether the language changes.
    QTest::mouseClick(element<QPushButton>(screen, u"Lang_en"_s), Qt::LeftButton);
    QVERIFY(sounds.isEmpty());

    QTest::mouseClick(sound, Qt::LeftButton);
    QVERIFY(s->settings.sfx_enabled());
    QTest::mouseClick(element<QPushButton>(screen, u"Lang_en"_s), Qt::LeftButton);
    QVERIFY(!sounds.isEmpty());
}

// The rows cover both orders of the two switches, because the later tap has to win either way, and
// a second tap on the same switch, which returns to the normal limits.
void TestSettingsScreen::time_limit_switches_are_one_choice_data()
{
    QTest::addColumn<QStringList>("taps"); // switches tapped in turn
    QTest::addColumn<Settings::TimeLimits>("limits");
    QTest::newRow("no limits") << QStringList{u"NoTimeLimits"_s} << Settings::TimeLimits::Off;
    QTest::newRow("relaxed, then no limits")
        << QStringList{u"RelaxedTime"_s, u"NoTimeLimits"_s} << Settings::TimeLimits::Off;
    QTest::newRow("no limits, then relaxed")
        << QStringList{u"NoTimeLimits"_s, u"RelaxedTime"_s} << Settings::TimeLimits::Relaxed;
    QTest::newRow("no limits on and off again")
        << QStringList{u"NoTimeLimits"_s, u"NoTimeLimits"_s} << Settings::TimeLimits::Normal;
}

void TestSettingsScreen::time_limit_switches_are_one_choice()
{
    QFETCH(QStringList, taps);
    QFETCH(Settings::TimeLimits, limits);
    TestServices s;
    Screen *screen = s.open(u"settings"_s);
    QVERIFY(screen);
    auto *relaxed = element<ToggleSwitch>(screen, u"RelaxedTime"_s);
    auto *off = element<ToggleSwitch>(screen, u"NoTimeLimits"_s);
    QVERIFY(off && off->isVisible());
    QCOMPARE(off->text(), Translations::text(u"SETTINGS_NO_TIME_LIMITS"_s));
    for (const QString &name : taps)
        QTest::mouseClick(element<ToggleSwitch>(screen, name), Qt::LeftButton);
    // Both switches show one stored value, so they can never both be on. Tapping RelaxedTime and
    // then NoTimeLimits stores Off, which leaves the first unchecked and the second checked.
    QCOMPARE(s->settings.time_limits(), limits);
    QCOMPARE(relaxed->isChecked(), limits == Settings::TimeLimits::Relaxed);
    QCOMPARE(off->isChecked(), limits == Settings::TimeLimits::Off);
    // Kept for the next run, and shown so when the screen opens again.
    // The player's own choice, kept in their folder.
    QCOMPARE(Settings(QDir(s.data_dir()).filePath(Settings::FILE_NAME),
                      Players::settings_file(s->profiles.current_folder()))
                 .time_limits(),
             limits);
    // Opening the screen again builds the switches from the stored value instead of from the taps.
    Screen *again = s.open(u"settings"_s);
    QCOMPARE(element<ToggleSwitch>(again, u"RelaxedTime"_s)->isChecked(),
             limits == Settings::TimeLimits::Relaxed);
    QCOMPARE(element<ToggleSwitch>(again, u"NoTimeLimits"_s)->isChecked(),
             limits == Settings::TimeLimits::Off);
}

void TestSettingsScreen::privacy_page_in_the_current_language_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ar") << u"ar"_s;
    QTest::newRow("tr") << u"tr"_s;
}

void TestSettingsScreen::privacy_page_in_the_current_language()
{
    QFETCH(QString, language);
    TestServices s;
    // The host comes from a file in the test's own content, written before the screen opens, so
    // the test does not depend on the host the game ships with.
    s.content().write_file(PrivacyPage::CONFIG, "[links]\nprivacy_host=\"pages.example.org\"\n");
    s->locale.set_language(language);
    Screen *screen = s.open(u"settings"_s);
    QVERIFY(screen);
    // As a local object the catcher gives the https handler back when the test ends, whichever way
    // it ends.
    UrlCatcher browser;
    QTest::mouseClick(element<QPushButton>(screen, u"Privacy"_s), Qt::LeftButton);
    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(browser.opened.first().toString(),
             u"https://pages.example.org/Zentorra/privacy.html?lang="_s + language);
    QVERIFY(browser.opened.first().toString().endsWith(u"?lang="_s + language));
}

// An empty expected address means that no page may open. A host with an optional port is accepted;
// a slash, a question mark or a user name before the host would change where the address leads, so
// such a value is refused as a whole and not trimmed.
void TestSettingsScreen::privacy_needs_a_plain_host_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("expected");
    QTest::newRow("host") << u"privacy_host=\"zentorra.example\""_s
                          << u"https://zentorra.example/Zentorra/privacy.html?lang=en"_s;
    QTest::newRow("host and port") << u"privacy_host=\"local.test:8443\""_s
                                   << u"https://local.test:8443/Zentorra/privacy.html?lang=en"_s;
    // A null config stands for no file at all, while the next row writes a file whose host is
    // empty. Both must end the same way.
    QTest::newRow("no file") << QString() << QString();
    QTest::newRow("empty") << u"privacy_host=\"\""_s << QString();
    QTest::newRow("a path smuggled in") << u"privacy_host=\"evil.example/x?\""_s << QString();
    QTest::newRow("credentials smuggled in") << u"privacy_host=\"user@evil.example\""_s << QString();
    // Without quotes the value is read as a number and not as text, so it cannot serve as a host.
    QTest::newRow("not text") << u"privacy_host=42.5"_s << QString();
}

void TestSettingsScreen::privacy_needs_a_plain_host()
{
    QFETCH(QString, config);
    QFETCH(QString, expected);
    TestServices s;
    // isNull and not isEmpty, so that just the "no file" row skips the writing.
    if (!config.isNull())
        s.content().write_file(PrivacyPage::CONFIG, ("[links]\n" + config + u'\n').toUtf8());
    Screen *screen = s.open(u"settings"_s);
    QVERIFY(screen);
    UrlCatcher browser;
    QTest::mouseClick(element<QPushButton>(screen, u"Privacy"_s), Qt::LeftButton);
    if (expected.isEmpty()) {
        QVERIFY(browser.opened.isEmpty());
        QVERIFY(s->router.current_toast());
        // The toast is recognised by its translation key, which stays the same whatever the
        // language or wording.
        QCOMPARE(AutoText::key_of(s->router.current_toast()->label()), u"LEGAL_COMING"_s);
    } else {
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.first().toString(), expected);
    }
}

void TestSettingsScreen::version_and_credits()
{
    TestServices s;
    Screen *screen = s.open(u"settings"_s);
    QVERIFY(screen);
    // The macro has to be a string literal set by the build, since QStringLiteral accepts nothing
    // else.
    const QString version = QStringLiteral(ZENTORRA_VERSION);
    QVERIFY(!version.isEmpty());
    QCOMPARE(element<QLabel>(screen, u"Version"_s)->text(),
             Translations::text(u"APP_VERSION"_s, {{u"v"_s, version}}) + u'\n' +
                 Translations::text(u"CREDITS"_s));
    // An empty version falls back to "0.0", so the label never ends in a blank; a given version
    // passes unchanged.
    QCOMPARE(SettingsScreen::version_or_default(QString()), u"0.0"_s);
    QCOMPARE(SettingsScreen::version_or_default(u"2.3.1"_s), u"2.3.1"_s);
}

void TestSettingsScreen::delete_everything_starts_over()
{
    TestServices s;
    // Deleting leads to the splash, so the router must know a screen by that name. An empty one
    // will do, since no check looks at its content.
    if (!s->router.screens().has(u"splash"_s))
        s->router.screens().add<Screen>(u"splash"_s);
    s->router.auto_navigation_enabled = false; // stay on the splash to look at it
    s->locale.set_language(u"tr"_s);
    // The profile is filled with values that differ from those of a new player, so that each check
    // after the deletion has something to lose.
    QVERIFY(s->player.set_nickname(u"Ada"_s));
    s->player.set_points(250);
    s->player.set_hints(9);
    for (int stage = 1; stage <= 5; ++stage)
        s->player.debug_set_stars(u"logic"_s, stage, 3);
    QVERIFY(s->player.set_companion(u"mira"_s));
    Screen *screen = s.open(u"settings"_s);
    QVERIFY(screen);

    // Cancelling changes nothing.
    QTest::mouseClick(element<QPushButton>(screen, u"Delete"_s), Qt::LeftButton);
    QVERIFY(s->router.has_modal());
    ModalDialog *dialog = s->router.modal();
    QCOMPARE(AutoText::key_of(dialog->findChild<QLabel *>(u"Title"_s)), u"DELETE_TITLE"_s);
    QCOMPARE(Variation::of(dialog->findChild<QPushButton *>(u"Confirm"_s)), u"DangerButton"_s);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"Cancel"_s), Qt::LeftButton);
    QVERIFY(!s->router.has_modal());
    // The dialog closes and the settings stay open underneath, with the points untouched.
    QCOMPARE(s->router.current(), u"settings"_s);
    QCOMPARE(s->player.points(), 250);

    QTest::mouseClick(element<QPushButton>(screen, u"Delete"_s), Qt::LeftButton);
    // The dialog is asked for anew, because the earlier pointer belongs to the one that was
    // cancelled.
    QTest::mouseClick(s->router.modal()->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
    QTRY_COMPARE(s->router.current(), u"splash"_s);
    QVERIFY(s.settle());
    // With no history, going back cannot return to a screen opened for the deleted player.
    QCOMPARE(s->router.history_size(), 0);
    QVERIFY(!s->player.has_profile());
    QCOMPARE(s->player.points(), 0);
    // Hints return to the number a new player starts with and not to zero.
    QCOMPARE(s->player.hints(), Scoring::starting_hints());
    QCOMPARE(s->player.total_completed(), 0);
    QCOMPARE(s->player.companion(), Player::DEFAULT_COMPANION);
    // The language choice is forgotten too, which is why the splash would lead to the language
    // screen next, as on a first start.
    QVERIFY(!s->settings.has_chosen_language());
    QCOMPARE(s->router.next_after_splash(), u"language"_s);
    // Nothing comes back on the next start either.
    Player reread(Players::player_file(s->profiles.current_folder()));
    // A new Player on the same file shows that the deletion reached the disk.
    QCOMPARE(reread.points(), 0);
    QCOMPARE(reread.companion(), Player::DEFAULT_COMPANION);
}

QTEST_MAIN(TestSettingsScreen)
#include "test_settings_screen.moc"
