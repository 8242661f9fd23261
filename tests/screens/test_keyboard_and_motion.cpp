#include "ReadingOrder.h"
#include "TestServices.h"
#include "services/Clock.h"
#include "services/ConfigFile.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Players.h"
#include "services/Profiles.h"
#include "services/Settings.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"
#include "ui/FxEffect.h"
#include "ui/Motion.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/components/CharacterView.h"
#include "ui/components/FigurePainter.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/StarIcon.h"
#include "ui/components/ToggleSwitch.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QJsonObject>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Whether decoration on the element has reached its end state: no effect left, or one at rest.
bool at_end_state(QWidget *element)
{
    auto *fx = qobject_cast<FxEffect *>(element->graphicsEffect());
    return !fx || fx->at_rest();
}

// Lets the event loop run the given number of passes, without waiting for any time to pass.
void passes(int n)
{
    for (int i = 0; i < n; ++i)
        QCoreApplication::processEvents();
}

QString focused()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : u"<none>"_s;
}

// The names the focus visits from the element on, one key press at a time, until it comes back.
QStringList walk(QWidget *from, Qt::KeyboardModifiers modifiers)
{
    from->setFocus(Qt::TabFocusReason);
    QStringList seen{focused()};
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        if (focused() == seen.first())
            return seen;
        seen << focused();
    }
    return seen; // never came back: the comparison shows where it went
}

QColor pixel(QWidget *w, QPoint at)
{
    const QImage shot = w->grab().toImage();
    return shot.pixelColor(at * shot.devicePixelRatio());
}

} // namespace

// Reduced motion and play by keyboard on the real screens, driven by real key presses and clicks.
class TestKeyboardAndMotion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }
    void cleanup() { Motion::set_speed(0); }

    void reduced_motion_ends_the_shop_card_pop_in_at_once_data();
    void reduced_motion_ends_the_shop_card_pop_in_at_once();
    void reduced_motion_follows_the_switch_live();
    void reduced_motion_fades_between_screens_at_once();
    void reduced_motion_throws_no_confetti();
    void reduced_motion_shows_the_earned_stars_at_once();
    void switches_are_stored_in_the_settings_file_data();
    void switches_are_stored_in_the_settings_file();
    void tab_follows_the_reading_order_data();
    void tab_follows_the_reading_order();
    void focus_ring_is_drawn_for_every_look_data();
    void focus_ring_is_drawn_for_every_look();
    void stage_map_opens_on_the_next_stage_and_skips_locked_ones();
    void enter_opens_the_dialog_and_the_focus_comes_back_data();
    void enter_opens_the_dialog_and_the_focus_comes_back();
};

void TestKeyboardAndMotion::reduced_motion_ends_the_shop_card_pop_in_at_once_data()
{
    QTest::addColumn<bool>("reduced");
    QTest::newRow("reduced motion") << true;
    QTest::newRow("full motion") << false;
}

void TestKeyboardAndMotion::reduced_motion_ends_the_shop_card_pop_in_at_once()
{
    QFETCH(bool, reduced);
    TestServices::Setup setup;
    setup.animation_speed = 1; // the game's own pace: only the preference may make it instant
    TestServices s(std::move(setup));
    s->settings.set_value(Settings::REDUCED_MOTION_ENABLED, reduced);
    Screen *shop = s.open(u"shop"_s);
    QVERIFY(shop);
    passes(3);
    auto *card = shop->findChild<QFrame *>(u"Card"_s);
    QVERIFY(card);
    // With full motion the card is still growing: the 0.35 s pop-in has barely begun.
    QCOMPARE(at_end_state(card), reduced);
}

void TestKeyboardAndMotion::reduced_motion_follows_the_switch_live()
{
    TestServices::Setup setup;
    setup.animation_speed = 1;
    TestServices s(std::move(setup));
    Screen *settings = s.open(u"settings"_s);
    QVERIFY(settings);
    auto *reduce = settings->findChild<ToggleSwitch *>(u"ReducedMotion"_s);
    QVERIFY(reduce && !reduce->isChecked());
    QTest::mouseClick(reduce, Qt::LeftButton);
    QVERIFY(reduce->isChecked());
    QTest::mouseClick(settings->findChild<QPushButton *>(u"Delete"_s), Qt::LeftButton);
    QVERIFY(s->router.has_modal());
    passes(2); // the dialog's card pops in once it has its place
    auto *card = s->router.modal()->findChild<QFrame *>();
    QVERIFY(card);
    QVERIFY(at_end_state(card));
    // And back: the next dialog pops in at the game's pace again.
    s->router.close_modal();
    QTest::mouseClick(reduce, Qt::LeftButton);
    QVERIFY(!reduce->isChecked());
    QTest::mouseClick(settings->findChild<QPushButton *>(u"Delete"_s), Qt::LeftButton);
    passes(2);
    QVERIFY(!at_end_state(s->router.modal()->findChild<QFrame *>()));
    s->router.close_modal();
}

void TestKeyboardAndMotion::reduced_motion_fades_between_screens_at_once()
{
    TestServices::Setup setup;
    setup.animation_speed = 1;
    TestServices s(std::move(setup));
    s->settings.set_value(Settings::REDUCED_MOTION_ENABLED, true);
    QVERIFY(s.open(u"settings"_s));
    s->router.go(u"shop"_s); // with the fade between screens
    QVERIFY(s->router.is_busy());
    passes(10);
    QVERIFY(!s->router.is_busy());
    QCOMPARE(s->router.current(), u"shop"_s);
}

void TestKeyboardAndMotion::reduced_motion_throws_no_confetti()
{
    TestServices::Setup setup;
    setup.animation_speed = 1;
    TestServices s(std::move(setup));
    CharacterView view;
    view.set_mood(u"celebrate"_s);
    QVERIFY(!view.confetti().isEmpty()); // the usual celebration throws it
    s->settings.set_value(Settings::REDUCED_MOTION_ENABLED, true);
    view.set_mood(u"celebrate"_s);
    QVERIFY(view.confetti().isEmpty());
    QVERIFY(!view.is_animating_frames());
}

void TestKeyboardAndMotion::reduced_motion_shows_the_earned_stars_at_once()
{
    TestServices::Setup setup;
    setup.animation_speed = 1;
    TestServices s(std::move(setup));
    s->settings.set_value(Settings::REDUCED_MOTION_ENABLED, true);
    const QJsonObject summary{{u"section_id"_s, u"logic"_s},
                              {u"stage"_s, 1},
                              {u"passed"_s, true},
                              {u"stars"_s, 2},
                              {u"correct"_s, 4}};
    Screen *result = s.open(u"result"_s, {{u"summary"_s, summary.toVariantMap()}});
    QVERIFY(result);
    passes(2);
    // No wait between the stars and no growth: the end state without the clock moving on.
    for (int i = 0; i < 3; ++i) {
        auto *star = result->findChild<StarIcon *>(u"Star_%1"_s.arg(i));
        QCOMPARE(star->filled(), i < 2);
        QVERIFY(at_end_state(star));
        QVERIFY(!star->graphicsEffect() ||
                !star->graphicsEffect()->findChild<QAbstractAnimation *>(u"star_pop"_s));
    }
}

void TestKeyboardAndMotion::switches_are_stored_in_the_settings_file_data()
{
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("factor"); // the time limit factor once it is on
    QTest::newRow("relaxed time") << u"RelaxedTime"_s << u"relaxed_time_enabled"_s << 2;
    QTest::newRow("no time limits") << u"NoTimeLimits"_s << u"time_limits_off"_s << 2;
    QTest::newRow("read aloud takes relaxed time") << u"ReadAloud"_s << u"read_aloud_enabled"_s << 2;
    QTest::newRow("reduced motion") << u"ReducedMotion"_s << u"reduced_motion_enabled"_s << 1;
    QTest::newRow("colour-blind friendly") << u"ColourSafe"_s << u"colour_safe_enabled"_s << 1;
}

void TestKeyboardAndMotion::switches_are_stored_in_the_settings_file()
{
    QFETCH(QString, toggle);
    QFETCH(QString, key);
    QFETCH(int, factor);
    TestServices s;
    Screen *settings = s.open(u"settings"_s);
    auto *sw = settings->findChild<ToggleSwitch *>(toggle);
    QVERIFY(sw && sw->isVisible() && !sw->isChecked());
    QCOMPARE(s->settings.time_limit_factor(), 1);
    // Turned on by the keyboard: the focus on the switch, then Space.
    sw->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sw, Qt::Key_Space);
    QVERIFY(sw->isChecked());
    // The switch is the player's own preference, kept in their profile's file.
    const QString path = Players::settings_file(s->profiles.current_folder());
    ConfigFile file;
    QVERIFY(file.load(path));
    QCOMPARE(file.value(u"prefs"_s, key), QVariant(true));
    QCOMPARE(s->settings.time_limit_factor(), factor);
    // A new run reads it back and the switch shows it.
    Screen *again = s.open(u"settings"_s);
    QVERIFY(again->findChild<ToggleSwitch *>(toggle)->isChecked());
    Settings reread(QDir(s.data_dir()).filePath(Settings::FILE_NAME), path);
    QCOMPARE(reread.get_value(key), QVariant(true));
    // The friendly palette is in force for every figure drawn from now on.
    QCOMPARE(FigurePainter::colour_safe(), key == u"colour_safe_enabled");
    sw = again->findChild<ToggleSwitch *>(toggle);
    sw->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sw, Qt::Key_Space);
    QVERIFY(!FigurePainter::colour_safe());
}

void TestKeyboardAndMotion::stage_map_opens_on_the_next_stage_and_skips_locked_ones()
{
    TestServices s;
    s->player.debug_set_stars(u"logic"_s, 1, 3);
    s->player.debug_set_stars(u"logic"_s, 2, 1);
    Screen *screen = s.open(u"stage_select"_s, {{u"section"_s, u"logic"_s}});
    QVERIFY(screen);
    QTRY_COMPARE(focused(), u"Stage_3"_s);
    // Tab goes round the open stages and the header only; a locked stage is no stop.
    const QStringList seen = walk(QApplication::focusWidget(), Qt::NoModifier);
    QVERIFY2(seen.size() < 10, qPrintable(seen.join(u' ')));
    for (const QString &name : seen)
        QVERIFY2(!name.startsWith(u"Stage_"_s) || name.mid(6).toInt() <= 3, qPrintable(name));
    // A locked stage still answers a tap.
    auto *locked = screen->findChild<QPushButton *>(u"Stage_4"_s);
    QVERIFY(locked && locked->isEnabled());
}

void TestKeyboardAndMotion::tab_follows_the_reading_order_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("order");
    const QStringList text_sizes{u"TextSize_100"_s, u"TextSize_125"_s, u"TextSize_150"_s, u"TextSize_200"_s};
    // The rest days in the language's own week: from Sunday in English, from Saturday in Arabic.
    const QHash<QString, QStringList> rest_days{
        {u"en"_s,
         {u"Rest_7"_s, u"Rest_1"_s, u"Rest_2"_s, u"Rest_3"_s, u"Rest_4"_s, u"Rest_5"_s, u"Rest_6"_s}},
        {u"ar"_s,
         {u"Rest_6"_s, u"Rest_7"_s, u"Rest_1"_s, u"Rest_2"_s, u"Rest_3"_s, u"Rest_4"_s, u"Rest_5"_s}}};
    auto settings_in = [&](const QString &language) {
        return QStringList{u"Back"_s, u"Lang_ar"_s, u"Lang_tr"_s, u"Lang_en"_s} + text_sizes +
               QStringList{u"Sound"_s,     u"RelaxedTime"_s,   u"NoTimeLimits"_s,
                           u"ReadAloud"_s, u"ReducedMotion"_s, u"ColourSafe"_s} +
               rest_days.value(language) + QStringList{u"Privacy"_s, u"MyReports"_s, u"Delete"_s};
    };
    // The chosen companion's button takes no input, so it is no stop.
    const QStringList characters{u"Back"_s, u"Pick_mira"_s, u"Pick_rafi"_s, u"Pick_sami"_s};
    for (const QString &language : {u"en"_s, u"ar"_s}) {
        QTest::addRow("settings %s", qPrintable(language))
            << u"settings"_s << language << settings_in(language);
        QTest::addRow("characters %s", qPrintable(language)) << u"characters"_s << language << characters;
        // The hint, then every item of the catalogue, in its order.
        QStringList shop{u"Back"_s, u"Buy"_s};
        for (const QString &item : {u"acc_bilo_hat"_s, u"acc_mira_scarf"_s, u"acc_rafi_glasses"_s,
                                    u"acc_sami_hat"_s, u"theme_night"_s, u"theme_sunset"_s})
            shop << u"ItemAction_"_s + item;
        QTest::addRow("shop %s", qPrintable(language)) << u"shop"_s << language << shop;
        // Two cards a row: the first at the reading start, the next beside it, then the row below.
        QStringList sections{u"Back"_s};
        for (const QString &id : {u"logic"_s, u"general"_s, u"math"_s, u"colors"_s, u"memory"_s,
                                  u"differences"_s, u"words"_s, u"science"_s})
            sections << u"Section_"_s + id;
        QTest::addRow("sections %s", qPrintable(language)) << u"level_map"_s << language << sections;
        QTest::addRow("menu %s", qPrintable(language))
            << u"main_menu"_s << language
            << QStringList{u"Mascot"_s, u"Play"_s, u"Daily"_s, u"Shop"_s, u"Settings"_s, u"Players"_s};
        QTest::addRow("languages %s", qPrintable(language))
            << u"language"_s << language
            << QStringList{u"Lang_ar"_s, u"Lang_tr"_s, u"Lang_en"_s} + text_sizes;
    }
}

void TestKeyboardAndMotion::tab_follows_the_reading_order()
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    QFETCH(QStringList, order);
    TestServices s;
    s->player.set_points(1000); // enough to buy: the button takes input
    for (int stage = 1; stage <= 40; ++stage)
        s->player.debug_set_stars(u"logic"_s, stage, 3); // every character unlocked
    s->locale.set_language(language);
    Screen *shown = s.open(screen);
    QVERIFY(shown);
    passes(2);
    auto *back = shown->findChild<QWidget *>(order.first());
    QCOMPARE(walk(back, Qt::NoModifier), order);
    QStringList backwards{order.first()};
    for (qsizetype i = order.size() - 1; i > 0; --i)
        backwards << order.at(i);
    QCOMPARE(walk(back, Qt::ShiftModifier), backwards);
    // Each next stop is further along in reading (leftward on a row in Arabic).
    QCOMPARE(ReadingOrder::first_break(shown, order, language == u"ar"), QString());
}

void TestKeyboardAndMotion::focus_ring_is_drawn_for_every_look_data()
{
    QTest::addColumn<QString>("variation");
    for (const QString &look : {u""_s, u"AccentButton"_s, u"GhostButton"_s, u"TealButton"_s,
                                u"DangerButton"_s, u"SuccessButton"_s, u"AnswerButton"_s})
        QTest::newRow(look.isEmpty() ? "plain" : qPrintable(look)) << look;
}

void TestKeyboardAndMotion::focus_ring_is_drawn_for_every_look()
{
    QFETCH(QString, variation);
    QWidget window;
    auto *first = new QPushButton(u"One"_s, &window);
    auto *button = new QPushButton(u"Two"_s, &window);
    button->setObjectName(u"Two"_s);
    if (!variation.isEmpty()) {
        Variation::set(first, variation);
        Variation::set(button, variation);
    }
    first->setGeometry(10, 10, 240, 90);
    button->setGeometry(10, 120, 240, 90);
    window.resize(260, 220);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Where the ring runs: the middle of the left edge's band, on the face's colour otherwise.
    const QPoint band(int(2), button->height() / 2 - 8);
    const QColor unfocused = pixel(button, band);
    QVERIFY(unfocused != UITokens::INK);
    // A tap gives focus without a ring; a key press shows it.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->hasFocus());
    QCOMPARE(pixel(button, band), unfocused);
    first->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(focused(), u"Two"_s);
    QCOMPARE(pixel(button, band), UITokens::INK);
    QCOMPARE(pixel(button, band + QPoint(int(3), 0)), QColor(Qt::white)); // the light line inside it
}

void TestKeyboardAndMotion::enter_opens_the_dialog_and_the_focus_comes_back_data()
{
    QTest::addColumn<int>("close_key");
    QTest::newRow("Enter on Cancel") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestKeyboardAndMotion::enter_opens_the_dialog_and_the_focus_comes_back()
{
    QFETCH(int, close_key);
    TestServices s;
    s->player.set_points(245);
    MainWindow window(s->router); // the window hands Escape to the router as the back request
    window.resize(720, 1280);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Screen *settings = s.open(u"settings"_s);
    QVERIFY(settings);
    auto *back = settings->findChild<QPushButton *>(u"Back"_s);
    back->setFocus(Qt::TabFocusReason);
    QTest::keyClick(back, Qt::Key_Tab, Qt::ShiftModifier); // the last element: Delete
    QCOMPARE(focused(), u"Delete"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(s->router.has_modal());
    QCOMPARE(focused(), u"Cancel"_s);
    // Tab goes round the dialog's two answers and never to the screen behind it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(), u"Confirm"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(), u"Cancel"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), u"Confirm"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), u"Cancel"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(close_key));
    passes(2);
    QVERIFY(!s->router.has_modal());
    QCOMPARE(focused(), u"Delete"_s);
    // Cancelled: nothing was deleted, and the screen is still the settings.
    QCOMPARE(s->player.points(), 245);
    QCOMPARE(s->router.current(), u"settings"_s);
}

QTEST_MAIN(TestKeyboardAndMotion)
#include "test_keyboard_and_motion.moc"
