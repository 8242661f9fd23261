#include "FakeClock.h"
#include "ReadingOrder.h"
#include "RoundFixture.h"
#include "TestServices.h"
#include "screens/QuestionScreen.h"
#include "services/Player.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/SectionCard.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString focused()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : u"<none>"_s;
}

// Where a key press goes: the focused element, or the window while nothing has the focus.
QWidget *key_target()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w : QApplication::activeWindow();
}

// The game's window at the canvas size, shown and active, so that keys reach it.
bool show_active(MainWindow &window)
{
    window.resize(720, 1280);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(key_target(), key, modifiers);
}

// The names the focus visits from where it stands, one Tab at a time, until it comes back round.
QStringList tab_round()
{
    QStringList seen{focused()};
    for (int i = 0; i < 80; ++i) {
        press(Qt::Key_Tab);
        if (focused() == seen.first())
            break;
        seen << focused();
    }
    return seen;
}

// Tab until the element of that name has the focus; false when a whole round of stops misses it.
bool tab_to(const QString &name)
{
    for (int i = 0; i < 60 && focused() != name; ++i)
        press(Qt::Key_Tab);
    return focused() == name;
}

} // namespace

// A whole first start and one round played by key presses alone: Tab and Shift+Tab to move, Enter and
// Space to press, digits for the options, typing for the nickname.
class TestKeyboardPlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void first_start_and_a_round_by_keys_alone();
    void question_stops_follow_the_reading_order_data();
    void question_stops_follow_the_reading_order();
    void screens_start_on_their_first_element_data();
    void screens_start_on_their_first_element();
    void stage_map_stops_data();
    void stage_map_stops();
    void escape_on_the_menu_asks_before_leaving_the_game();
    void return_on_an_option_keeps_the_focus_in_the_answers();
    void the_answers_show_their_focus_ring();
    void a_card_reached_by_tab_is_scrolled_into_view_data();
    void a_card_reached_by_tab_is_scrolled_into_view();
    void result_stops_data();
    void result_stops();
};

void TestKeyboardPlay::first_start_and_a_round_by_keys_alone()
{
    TestServices::Setup setup;
    setup.clock = std::make_unique<FakeClock>();
    TestServices s(std::move(setup));
    // The game's own window: Escape reaches the router as the platform's back action.
    MainWindow window(s->router);
    QVERIFY(show_active(window));
    QVERIFY(s.open(u"splash"_s));
    QTRY_COMPARE(s->router.current(), u"language"_s);
    QVERIFY(s.settle());

    // Enter keeps the language the game already speaks; Tab and Shift+Tab move between the three.
    QCOMPARE(focused(), u"Lang_en"_s);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), u"Lang_tr"_s);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"nickname"_s);

    QCOMPARE(focused(), u"Name"_s);
    QTest::keyClicks(key_target(), u"Sami"_s);
    press(Qt::Key_Return);
    QTRY_COMPARE(s->router.current(), u"main_menu"_s);
    QVERIFY(s.settle());
    QCOMPARE(s->player.nickname(), u"Sami"_s);

    QCOMPARE(focused(), u"Play"_s);
    // The companion before the buttons opens the characters; Escape is the way back.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), u"Mascot"_s);
    press(Qt::Key_Return);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"characters"_s);
    press(Qt::Key_Escape);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"main_menu"_s);
    QVERIFY(tab_to(u"Play"_s));
    press(Qt::Key_Space);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"level_map"_s);

    QCOMPARE(focused(), u"Section_logic"_s);
    press(Qt::Key_Return);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"stage_select"_s);

    // The map opens on the stage to play.
    QTRY_COMPARE(focused(), u"Stage_1"_s);
    press(Qt::Key_Return);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"question"_s);

    auto *round = qobject_cast<QuestionScreen *>(s->router.screen());
    QVERIFY(round);
    for (int question = 0; question < 5; ++question) {
        QTRY_VERIFY(round->is_waiting() && round->widget());
        // The options take the focus, so that the digits reach them.
        QTRY_COMPARE(focused(), u"Answers"_s);
        press(Qt::Key_1);
        QCOMPARE(round->session->results().size(), question + 1);
    }
    QTRY_COMPARE(s->router.current(), u"result"_s);
    QVERIFY(s.settle());
    // The next stage first when the round was passed, else the replay; the way back after them.
    const bool passed = s->router.screen()->findChild<QPushButton *>(u"Next"_s);
    QCOMPARE(focused(), passed ? u"Next"_s : u"Replay"_s);
    QVERIFY(tab_to(u"Stages"_s));
    press(Qt::Key_Return);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"stage_select"_s);
    QCOMPARE(s->player.is_completed(u"logic"_s, 1), passed);
}

void TestKeyboardPlay::question_stops_follow_the_reading_order_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << u"en"_s;
    QTest::newRow("ar") << u"ar"_s;
}

void TestKeyboardPlay::question_stops_follow_the_reading_order()
{
    QFETCH(QString, language);
    RoundFixture::Options options;
    options.language = language;
    RoundFixture::Opened r = RoundFixture::open(RoundFixture::CHOICES, options);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QTRY_COMPARE(focused(), u"Answers"_s);
    // From the way out at the top, through the options (the digits work on their whole group),
    // to the hint, and round again; backwards the other way.
    const QStringList order{u"Quit"_s,     u"Answers"_s,  u"Option_0"_s, u"Option_1"_s,
                            u"Option_2"_s, u"Option_3"_s, u"Hint"_s};
    QStringList seen{u"Answers"_s};
    for (qsizetype i = 0; i < order.size(); ++i) {
        press(Qt::Key_Tab);
        seen << focused();
    }
    QCOMPARE(seen, order.mid(1) + order.mid(0, 2));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), u"Quit"_s);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), u"Hint"_s);
    // The way out, each option and then the hint further along in reading (the group of options
    // encloses them all, so it has no place of its own).
    QStringList placed = order;
    placed.removeAll(u"Answers"_s);
    QCOMPARE(ReadingOrder::first_break(r.screen, placed, language == u"ar"), QString());
}

void TestKeyboardPlay::screens_start_on_their_first_element_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("first");
    QTest::newRow("settings, en") << u"settings"_s << u"en"_s << 0 << false << u"Lang_en"_s;
    QTest::newRow("settings, ar") << u"settings"_s << u"ar"_s << 0 << false << u"Lang_ar"_s;
    QTest::newRow("shop, enough points") << u"shop"_s << u"en"_s << 500 << false << u"Buy"_s;
    // Buy takes no input without the points for it: the way back instead.
    QTest::newRow("shop, too few points") << u"shop"_s << u"en"_s << 0 << false << u"Back"_s;
    QTest::newRow("characters") << u"characters"_s << u"ar"_s << 0 << false << u"Chosen"_s;
    QTest::newRow("account, online") << u"account"_s << u"en"_s << 0 << true << u"CreateCode"_s;
    // Offline the page has nothing to press: the way back.
    QTest::newRow("account, offline") << u"account"_s << u"en"_s << 0 << false << u"Back"_s;
}

void TestKeyboardPlay::screens_start_on_their_first_element()
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    QFETCH(int, points);
    QFETCH(bool, online);
    QFETCH(QString, first);
    TestServices::Setup setup;
    setup.system_language = language;
    if (online) {
        // The page is laid out for the service without asking it anything: no service need answer.
        setup.backend.url = u"http://127.0.0.1:9"_s;
        setup.backend.anon_key = u"key"_s;
    }
    TestServices s(std::move(setup));
    s->player.debug_set_points(points);
    MainWindow window(s->router);
    QVERIFY(show_active(window));
    QVERIFY(s.open(screen));
    QVERIFY(s.settle());
    QTRY_COMPARE(focused(), first);
    // Enter or Space then works on it, which a disabled or hidden element would not.
    QWidget *element = QApplication::focusWidget();
    QVERIFY(element->isEnabled() && element->isVisible());
}

void TestKeyboardPlay::stage_map_stops_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << u"en"_s;
    QTest::newRow("ar") << u"ar"_s;
}

void TestKeyboardPlay::stage_map_stops()
{
    QFETCH(QString, language);
    TestServices::Setup setup;
    setup.system_language = language;
    TestServices s(std::move(setup));
    s->player.debug_set_stars(u"logic"_s, 1, 3);
    s->player.debug_set_stars(u"logic"_s, 2, 1);
    MainWindow window(s->router);
    QVERIFY(show_active(window));
    Screen *shown = s.open(u"stage_select"_s, {{u"section"_s, u"logic"_s}});
    QVERIFY(shown);
    QVERIFY(s.settle());
    // The map opens on the stage to play next.
    QTRY_COMPARE(focused(), u"Stage_3"_s);
    // Then the header, the map itself for its paging keys, and the open stages in the order they
    // are played, up the winding road from stage 1 at its foot; the locked ones are no stops.
    const QStringList order{u"Stage_3"_s, u"Back"_s, u"StageSelectScreen"_s, u"Stage_1"_s, u"Stage_2"_s};
    QCOMPARE(tab_round(), order);
    // Read from the top of the map down, the stages come the other way round: each later stage
    // stands higher up (or beside the one before it, toward the reading start).
    const QStringList down{u"Stage_3"_s, u"Stage_2"_s, u"Stage_1"_s};
    QCOMPARE(ReadingOrder::first_break(shown, down, language == u"ar"), QString());
}

void TestKeyboardPlay::escape_on_the_menu_asks_before_leaving_the_game()
{
    TestServices s;
    MainWindow window(s->router);
    QVERIFY(show_active(window));
    QVERIFY(s.open(u"main_menu"_s));
    QVERIFY(s.settle());
    QSignalSpy quit(&window, &MainWindow::quit_requested);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(quit.count(), 0);
    ModalDialog *dialog = s->router.modal();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel *>(u"Title"_s)->text(), u"Leave the game?"_s);
    // A second Escape closes the question and stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!s->router.has_modal());
    QCOMPARE(quit.count(), 0);
    QCOMPARE(s->router.current(), u"main_menu"_s);
    // Confirmed, the game goes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::mouseClick(s->router.modal()->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
    QCOMPARE(quit.count(), 1);
}

void TestKeyboardPlay::return_on_an_option_keeps_the_focus_in_the_answers()
{
    RoundFixture::Opened r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QTRY_COMPARE(focused(), u"Answers"_s);
    QVERIFY(tab_to(u"Option_0"_s));
    press(Qt::Key_Return);
    QCOMPARE(r.screen->session->results().size(), 1);
    // The focus stays with the answers while the verdict shows: a second Return does nothing.
    QCOMPARE(focused(), u"Answers"_s);
    press(Qt::Key_Return);
    QVERIFY(!r.services().router.has_modal());
    QCOMPARE(r.screen->session->results().size(), 1);
}

void TestKeyboardPlay::the_answers_show_their_focus_ring()
{
    RoundFixture::Opened r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QTRY_COMPARE(focused(), u"Answers"_s);
    QWidget *answers = QApplication::focusWidget();
    const auto band = [answers] {
        const QImage shot = answers->grab().toImage();
        return shot.pixelColor(QPoint(1, answers->height() / 2) * shot.devicePixelRatio());
    };
    const QColor plain = band();
    QVERIFY(plain != UITokens::INK);
    // Back to the answers by keys: the ring shows around the whole group, over its options.
    press(Qt::Key_Tab);
    QVERIFY(tab_to(u"Answers"_s));
    QCOMPARE(band(), UITokens::INK);
    press(Qt::Key_Tab);
    QVERIFY(focused() != u"Answers"_s);
    QCOMPARE(band(), plain);
}

void TestKeyboardPlay::a_card_reached_by_tab_is_scrolled_into_view_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab wraps to the first card") << false;
    QTest::newRow("Shift+Tab wraps to the last card") << true;
}

void TestKeyboardPlay::a_card_reached_by_tab_is_scrolled_into_view()
{
    QFETCH(bool, backwards);
    TestServices s;
    Screen *map = s.open(u"level_map"_s);
    QVERIFY(map);
    QVERIFY(s.settle());
    auto *scroll = map->findChild<QScrollArea *>();
    QVERIFY(scroll && scroll->verticalScrollBar()->maximum() > 0);
    const QList<SectionCard *> cards = map->findChildren<SectionCard *>();
    QVERIFY(cards.size() > 2);
    // On the card at one end of the list, then round by keys to the card at the other end.
    (backwards ? cards.first() : cards.last())->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(scroll->verticalScrollBar()->value(), backwards ? 0 : scroll->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QString target = backwards ? cards.last()->objectName() : cards.first()->objectName();
    for (int i = 0; i < 30 && focused() != target; ++i)
        press(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(focused(), target);
    QCoreApplication::processEvents();
    QWidget *card = QApplication::focusWidget();
    const QRect shown(card->mapTo(scroll->viewport(), QPoint()), card->size());
    QVERIFY2(scroll->viewport()->rect().contains(shown),
             qPrintable(u"card at y %1..%2 in a view of %3"_s.arg(shown.top())
                            .arg(shown.bottom())
                            .arg(scroll->viewport()->height())));
}

void TestKeyboardPlay::result_stops_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("passed");
    QTest::newRow("ar, passed") << u"ar"_s << true;
    QTest::newRow("ar, failed") << u"ar"_s << false;
    QTest::newRow("en, passed") << u"en"_s << true;
}

void TestKeyboardPlay::result_stops()
{
    QFETCH(QString, language);
    QFETCH(bool, passed);
    TestServices::Setup setup;
    setup.system_language = language;
    TestServices s(std::move(setup));
    MainWindow window(s->router);
    QVERIFY(show_active(window));
    const QVariantMap summary = QJsonObject{
        {u"section_id"_s, u"logic"_s},
        {u"stage"_s, 3},
        {u"passed"_s, passed},
        {u"stars"_s, passed ? 2 : 0},
        {u"correct"_s,
         passed ? 4 : 1}}.toVariantMap();
    Screen *shown = s.open(u"result"_s, {{u"summary"_s, summary}});
    QVERIFY(shown);
    QVERIFY(s.settle());
    // The next stage when there is one, the replay, then the way back to the stages, each further on
    // in reading (leftward on a row in Arabic).
    const QStringList order =
        passed ? QStringList{u"Next"_s, u"Replay"_s, u"Stages"_s} : QStringList{u"Replay"_s, u"Stages"_s};
    QCOMPARE(tab_round(), order);
    QCOMPARE(ReadingOrder::first_break(shown, order, language == u"ar"), QString());
}

QTEST_MAIN(TestKeyboardPlay)
#include "test_keyboard_play.moc"
