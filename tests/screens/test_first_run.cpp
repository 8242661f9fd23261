/*
 * Walks a new player from the splash through language and nickname to the main menu with mouse and
 * key events, and checks the ways each step can be held up. Each test builds its own TestServices;
 * those that must control the splash's time limit or the waits between connection attempts keep a
 * ManualClock and move it themselves. The route depends on state in the services: a language
 * already set lets the splash skip the language screen, and a stored nickname makes the profile.
 * Setting a backend address and key turns a test into an online one, here against a service that
 * does not answer.
 */
#include "FakeClock.h"
#include "ManualClock.h"
#include "TestServices.h"
#include "screens/SplashScreen.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "shell/Router.h"
#include "ui/AutoText.h"
#include "ui/ThemeBuilder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Takes over the clock and leaves the rest of the setup at its defaults, which the online tests
// then extend with a backend.
TestServices::Setup with_clock(std::unique_ptr<Clock> clock)
{
    TestServices::Setup setup;
    setup.clock = std::move(clock);
    return setup;
}

// Searches the screen that is current at the time of the call, so call it again after each change
// of screen instead of keeping the pointer. It gives null when there is no screen or no such
// button.
QPushButton *button(Services &s, const QString &name)
{
    return s.router.screen() ? s.router.screen()->findChild<QPushButton *>(name) : nullptr;
}

} // namespace

// Qt Test runs a slot once for each row filled in by the slot of the same name ending in _data;
// slots without such a partner run once.
class TestFirstRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void first_start_walks_to_the_main_menu();
    void a_chosen_language_without_profile_opens_the_nickname();
    void without_automatic_navigation_the_splash_stays();
    void the_splash_hands_over_once_data();
    void the_splash_hands_over_once();
    void the_animation_plays_to_its_end_and_hands_over();
    void a_tap_while_the_animation_plays_leaves_cleanly();
    void the_animation_keeps_its_last_picture();
    void online_the_splash_waits_for_the_service();
    void title_lines_stay_in_their_own_languages();
    void nickname_is_checked_as_typed_data();
    void nickname_is_checked_as_typed();
    void an_invalid_nickname_is_not_sent();
    void online_failure_keeps_the_nickname();
};

void TestFirstRun::first_start_walks_to_the_main_menu()
{
    TestServices s(with_clock(std::make_unique<FakeClock>()));
    QVERIFY(s.open(u"splash"_s));
    // The splash leaves on its own a little later, so the check is repeated until it holds or
    // times out.
    QTRY_COMPARE(s->router.current(), u"language"_s);
    QVERIFY(s.settle());
    QTest::mouseClick(button(*s, u"Lang_ar"_s), Qt::LeftButton);
    QCOMPARE(s->locale.current(), u"ar"_s);
    // The direction belongs to the whole application, so the choice of English further down has to
    // turn it back.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"nickname"_s);
    // Going back from the nickname must reach the language screen, so that a wrong choice can be
    // changed.
    QVERIFY(s->router.back());
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"language"_s);

    QTest::mouseClick(button(*s, u"Lang_en"_s), Qt::LeftButton);
    QVERIFY(s.settle());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    auto *name = s->router.screen()->findChild<QLineEdit *>(u"Name"_s);
    QVERIFY(name);
    QTest::keyClicks(name, u"Sami"_s);
    QTest::mouseClick(button(*s, u"Continue"_s), Qt::LeftButton);
    QTRY_COMPARE(s->router.current(), u"main_menu"_s);
    QVERIFY(s.settle());
    // An empty history means that back from the menu cannot lead into the first-run screens again.
    QCOMPARE(s->router.history_size(), 0);
    QCOMPARE(s->player.nickname(), u"Sami"_s);
}

void TestFirstRun::a_chosen_language_without_profile_opens_the_nickname()
{
    TestServices s(with_clock(std::make_unique<FakeClock>()));
    s->locale.set_language(u"tr"_s);
    QVERIFY(s.open(u"splash"_s));
    QTRY_COMPARE(s->router.current(), u"nickname"_s);
    QVERIFY(s.settle());
    QVERIFY(!s->router.back()); // nothing to go back to: the window closes
}

void TestFirstRun::without_automatic_navigation_the_splash_stays()
{
    TestServices s(with_clock(std::make_unique<FakeClock>()));
    s->router.auto_navigation_enabled = false;
    auto *splash = s.open_as<SplashScreen>(u"splash"_s);
    QVERIFY(splash);
    // A tap and the end of the animation would each hand over; with the switch off neither may.
    QTest::mouseClick(splash, Qt::LeftButton);
    splash->animation_finished();
    // One turn of the event loop gives a queued change of screen the chance to start, so that it
    // would be caught below.
    QTest::qWait(0);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"splash"_s);
}

void TestFirstRun::the_splash_hands_over_once_data()
{
    // Each row names the event that comes first; the test then sends others after it.
    QTest::addColumn<QString>("first");
    QTest::newRow("tap") << u"tap"_s;
    QTest::newRow("animation end") << u"animation"_s;
    QTest::newRow("space") << u"space"_s;
    QTest::newRow("return") << u"return"_s;
    QTest::newRow("five seconds") << u"timer"_s;
}

void TestFirstRun::the_splash_hands_over_once()
{
    QFETCH(QString, first);
    auto owned = std::make_unique<ManualClock>();
    // The reference is taken before the clock is moved into the services, which own it from then
    // on. It must not be used once they are gone.
    ManualClock &clock = *owned;
    TestServices s(with_clock(std::move(owned)));
    auto *splash = s.open_as<SplashScreen>(u"splash"_s);
    QVERIFY(splash);
    // The spy starts after the splash has opened, so that change is not counted and the one to the
    // language screen should be the only one.
    QSignalSpy changed(&s->router, &Router::screen_changed);
    // Stops a tenth of a second before the limit. The timer row later adds exactly that tenth,
    // while the other rows hand over before the limit is reached.
    clock.advance(SplashScreen::MAX_SECONDS - 0.1);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"splash"_s); // nothing yet, just before the limit

    const auto tap = [&] { QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(30, 400)); };
    const auto animation_end = [&] { splash->animation_finished(); };
    const auto timer = [&] { clock.advance(0.1); };
    // A key goes to the widget that has the focus, or to the splash itself if none has it.
    if (first == u"tap"_s)
        tap();
    else if (first == u"animation"_s)
        animation_end();
    else if (first == u"space"_s || first == u"return"_s)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : splash,
                        first == u"space"_s ? Qt::Key_Space : Qt::Key_Return);
    else
        timer();
    // The others come while the change runs: none starts a second one.
    QPointer<SplashScreen> alive(splash);
    if (alive) {
        tap();
        animation_end();
    }
    // The time limit now also runs out, as one more event that must not cause a second change.
    clock.advance(SplashScreen::MAX_SECONDS);
    QTRY_COMPARE(s->router.current(), u"language"_s);
    QVERIFY(s.settle());
    // Queued work is run before counting, since a second change that starts late would otherwise
    // be missed.
    QTest::qWait(0);
    QVERIFY(s.settle());
    QCOMPARE(changed.count(), 1);
}

void TestFirstRun::the_animation_plays_to_its_end_and_hands_over()
{
    // The clock is held: only the animation's own end can hand over, a few seconds after it started.
    TestServices s(with_clock(std::make_unique<ManualClock>()));
    auto *splash = s.open_as<SplashScreen>(u"splash"_s);
    QVERIFY(splash);
    QTRY_VERIFY(splash->findChild<QWidget *>(u"Animation"_s));
    QWidget *animation = splash->findChild<QWidget *>(u"Animation"_s);
    QCOMPARE(animation->parentWidget(), splash->findChild<QWidget *>(u"Video"_s));
    QVERIFY(animation->isVisible());
    QCOMPARE(s->router.current(), u"splash"_s);
    // The animation runs in real time and lasts some seconds, so the wait is longer than the 5
    // seconds QTRY_COMPARE allows by default.
    QTRY_COMPARE_WITH_TIMEOUT(s->router.current(), u"language"_s, 15000);
}

void TestFirstRun::a_tap_while_the_animation_plays_leaves_cleanly()
{
    // The splash goes with its animation mid-play: its frames stop while the screen is taken down.
    TestServices s(with_clock(std::make_unique<ManualClock>()));
    auto *splash = s.open_as<SplashScreen>(u"splash"_s);
    QVERIFY(splash);
    QTRY_VERIFY(splash->findChild<QWidget *>(u"Animation"_s));
    QTest::qWait(600); // frames are being painted by now
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(30, 400));
    QTRY_COMPARE(s->router.current(), u"language"_s);
    QVERIFY(s.settle());
    // Going one screen further shows that the app still takes input after the splash was taken
    // down mid-play.
    QTest::mouseClick(button(*s, u"Lang_en"_s), Qt::LeftButton);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"nickname"_s);
}

void TestFirstRun::the_animation_keeps_its_last_picture()
{
    // With automatic navigation off the splash stays after its animation: the last picture stays too.
    TestServices s(with_clock(std::make_unique<ManualClock>()));
    s->router.auto_navigation_enabled = false;
    auto *splash = s.open_as<SplashScreen>(u"splash"_s);
    QVERIFY(splash);
    QTRY_VERIFY(splash->findChild<QWidget *>(u"Animation"_s));
    QWidget *animation = splash->findChild<QWidget *>(u"Animation"_s);
    // Drawn over a clear ground, the element shows a frame exactly where it painted something.
    const auto painted = [animation] {
        // With DrawChildren alone, render leaves out the widget's background, so the centre pixel
        // stays transparent until a frame covers it. An alpha of 255 means a fully opaque picture
        // there.
        QImage shot(animation->size(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::transparent);
        animation->render(&shot, {}, {}, QWidget::DrawChildren);
        return qAlpha(shot.pixel(shot.width() / 2, shot.height() / 2)) == 255;
    };
    QSignalSpy ended(splash, &SplashScreen::video_ended);
    QTRY_VERIFY_WITH_TIMEOUT(painted(), 10000);
    // wait() reacts only to a signal sent after it begins, so the first picture must be seen
    // before the animation ends.
    QVERIFY(ended.wait(10000));
    // Anything queued by the end of the animation runs first, so a picture cleared at that point
    // would fail the second look.
    QCoreApplication::processEvents();
    QVERIFY(painted());
}

void TestFirstRun::online_the_splash_waits_for_the_service()
{
    auto owned = std::make_unique<ManualClock>();
    ManualClock &clock = *owned;
    TestServices::Setup setup = with_clock(std::move(owned));
    // A service that is configured but does not answer: nothing listens on port 9.
    setup.backend.url = u"http://127.0.0.1:9"_s;
    setup.backend.anon_key = u"anon"_s;
    TestServices s(std::move(setup));
    // With a language set, the splash has just the service left to wait for before it could move
    // on.
    s->locale.set_language(u"en"_s);
    auto *splash = s.open_as<SplashScreen>(u"splash"_s);
    QVERIFY(splash);
    auto *studio = splash->findChild<QLabel *>(u"Studio"_s);
    QTest::mouseClick(splash, Qt::LeftButton);
    // The back-off between attempts runs on the clock; move it on until the splash gives up.
    QVERIFY(QTest::qWaitFor([&] {
        clock.advance(0.5);
        return AutoText::key_of(studio) == u"CONNECTION_NEEDED"_s;
    }));
    QCOMPARE(s->router.current(), u"splash"_s);
    for (int step = 0; step < 20; ++step) { // ten seconds: three more tries, none answered
        // Small steps with events between them let each attempt finish before the clock reaches
        // the next; one jump of ten seconds would not.
        clock.advance(0.5);
        QCoreApplication::processEvents();
    }
    QCOMPARE(AutoText::key_of(studio), u"CONNECTION_NEEDED"_s);
    QCOMPARE(s->router.current(), u"splash"_s); // still no service, still the splash
}

void TestFirstRun::title_lines_stay_in_their_own_languages()
{
    TestServices s;
    for (const QString &current : {u"ar"_s, u"en"_s}) {
        s->locale.set_language(current);
        QVERIFY(s.open(u"language"_s));
        const QString text = s->router.screen()->findChild<QLabel *>(u"Titles"_s)->text();
        QStringList expected;
        // The order is fixed as Arabic, Turkish, English, whichever language is current, and one
        // label holds the three lines.
        for (const QString &code : {u"ar"_s, u"tr"_s, u"en"_s})
            expected << s->locale.translate_in(u"LANG_PICK_TITLE"_s, code);
        QCOMPARE(text, expected.join(QChar::LineSeparator));
        // Guards the comparison above: if translate_in ignored the code, both sides could agree on
        // the same text three times over.
        QVERIFY(expected[0] != expected[2]);
    }
}

void TestFirstRun::nickname_is_checked_as_typed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("error");
    // The text is judged without its outer blanks, so this is one letter and too short. Blanks
    // alone count as nothing typed: the button stays off but no error is shown.
    QTest::newRow("one letter in blanks") << u"  a  "_s << false << u"NICK_ERR_SHORT"_s;
    QTest::newRow("blanks only") << u"    "_s << false << QString();
    QTest::newRow("seventeen letters") << u"abcdefghijklmnopq"_s << false << u"NICK_ERR_LONG"_s;
    QTest::newRow("punctuation") << u"sam!x"_s << false << u"NICK_ERR_CHARS"_s;
    QTest::newRow("underscore and digit") << u"sami_7"_s << true << QString();
    QTest::newRow("hyphen") << u"al-bo"_s << true << QString();
}

void TestFirstRun::nickname_is_checked_as_typed()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(QString, error);
    TestServices s;
    QVERIFY(s.open(u"nickname"_s));
    auto *name = s->router.screen()->findChild<QLineEdit *>(u"Name"_s);
    auto *shown = s->router.screen()->findChild<QLabel *>(u"Error"_s);
    QVERIFY(!button(*s, u"Continue"_s)->isEnabled()); // a new player starts with an empty field
    QTest::keyClicks(name, text);
    QCOMPARE(button(*s, u"Continue"_s)->isEnabled(), enabled);
    QCOMPARE(AutoText::key_of(shown), error);
    // An error key must come with visible text, and no key with an empty label.
    QCOMPARE(shown->text().isEmpty(), error.isEmpty());
}

void TestFirstRun::an_invalid_nickname_is_not_sent()
{
    TestServices s;
    QVERIFY(s.open(u"nickname"_s));
    auto *name = s->router.screen()->findChild<QLineEdit *>(u"Name"_s);
    // Too short and with a forbidden character; Return must not get round the check that keeps the
    // button off.
    QTest::keyClicks(name, u"a!"_s);
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"nickname"_s);
    QVERIFY(!s->player.has_profile());
    QTest::keyClicks(name, u"bc"_s); // "a!bc": still invalid
    // Without clearing, the new letters would be added to the invalid text and give "a!bcLina".
    name->clear();
    QTest::keyClicks(name, u"Lina"_s);
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_COMPARE(s->router.current(), u"main_menu"_s);
    QCOMPARE(s->player.nickname(), u"Lina"_s);
}

void TestFirstRun::online_failure_keeps_the_nickname()
{
    TestServices::Setup setup = with_clock(std::make_unique<FakeClock>());
    setup.backend.url = u"http://127.0.0.1:9"_s;
    setup.backend.anon_key = u"anon"_s;
    TestServices s(std::move(setup));
    QVERIFY(s.open(u"nickname"_s));
    auto *name = s->router.screen()->findChild<QLineEdit *>(u"Name"_s);
    QTest::keyClicks(name, u"Rafi"_s);
    QTest::mouseClick(button(*s, u"Continue"_s), Qt::LeftButton);
    QVERIFY(!button(*s, u"Continue"_s)->isEnabled()); // one submission at a time
    // The toast marks the failed attempt. After it the typed name must still be there and the
    // button on again, so the player can retry, and no profile may have been stored.
    QTRY_VERIFY(s->router.current_toast());
    QCOMPARE(s->router.current(), u"nickname"_s);
    QCOMPARE(name->text(), u"Rafi"_s);
    QVERIFY(button(*s, u"Continue"_s)->isEnabled());
    QVERIFY(!s->player.has_profile());
}

QTEST_MAIN(TestFirstRun)
#include "test_first_run.moc"
