#include "FakeClock.h"
#include "TestServices.h"
#include "screens/QuestionScreen.h"
#include "ui/ThemeBuilder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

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

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(key_target(), key, modifiers);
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
};

void TestKeyboardPlay::first_start_and_a_round_by_keys_alone()
{
    TestServices::Setup setup;
    setup.clock = std::make_unique<FakeClock>();
    TestServices s(std::move(setup));
    s.show_stage();
    QWidget *window = s->router.view()->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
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
    press(Qt::Key_Space);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"level_map"_s);

    QCOMPARE(focused(), u"Section_logic"_s);
    press(Qt::Key_Return);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"stage_select"_s);

    // The map itself first, for its paging keys; the stages follow it.
    QCOMPARE(focused(), u"StageSelectScreen"_s);
    QVERIFY(tab_to(u"Stage_1"_s));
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

QTEST_MAIN(TestKeyboardPlay)
#include "test_keyboard_play.moc"
