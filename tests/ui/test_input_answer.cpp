/*
 * Checks the typed-answer widget the way a player meets it: a question is shown in a host, the
 * field and button are looked up by object name, and key and mouse events are sent to them. What
 * comes out is read from a spy on the answered signal and from the state of the field. Each test
 * builds its own host and widget, and the spy has to exist before the input it should record. The
 * widget is not asked to judge: the tests hand the verdict to show_feedback themselves, after the
 * entry was sent or the widget was disabled.
 */
#include "AnswerHost.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"
#include "ui/answers/InputAnswer.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The answer goes into the record as given, so a test can pass one map for all languages or one
// with a key per language.
Question typed(const QJsonValue &answer, bool numeric = false)
{
    return Question(QJsonObject{
        {u"id"_s, u"in-1"_s}, {u"type"_s, u"input"_s}, {u"answer"_s, answer}, {u"numeric"_s, numeric}});
}

// Two accepted spellings under the key "all", for tests where the language does not matter. Its
// first spelling starts with "1", the letter the hint tests send.
const QJsonObject TWELVE{{u"all"_s, QJsonArray{u"12"_s, u"twelve"_s}}};

} // namespace

// The typed answer through keys and clicks on "AnswerInput" and "Submit".
class TestInputAnswer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before every test function and again before every data row, so a language
    // set by one row does not leak into the next.
    void init() { AnswerHost::prepare(u"en"_s); }

    void elements_are_set_up();
    void sends_the_untrimmed_text_data();
    void sends_the_untrimmed_text();
    void blank_entry_shakes_and_stays_open_data();
    void blank_entry_shakes_and_stays_open();
    void the_41st_character_is_refused();
    void numeric_asks_for_numbers_but_takes_any_text();
    void feedback_looks_data();
    void feedback_looks();
    // Qt Test finds the rows of a test by adding "_data" to its name, so the test hint_data needs
    // hint_data_data. Renaming one without the other leaves QFETCH with no data.
    void hint_data_data();
    void hint_data();
    void answered_widget_ignores_further_input();
};

void TestInputAnswer::elements_are_set_up()
{
    AnswerHost host;
    auto *widget = new InputAnswer;
    host.show(widget, typed(TWELVE));
    auto *field = widget->findChild<QLineEdit *>(u"AnswerInput"_s);
    auto *submit = widget->findChild<QPushButton *>(u"Submit"_s);
    // QVERIFY returns from the test on failure, so the lines below do not run with a null pointer.
    QVERIFY(field && submit);
    QCOMPARE(field->placeholderText(), u"Type your answer"_s);
    QCOMPARE(field->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(field->font().pixelSize(), 40);
    QCOMPARE(submit->text(), u"Check"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(submit)->text(QAccessible::Name), u"Check"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), u"Type your answer"_s);
    QVERIFY(field->hasFocus()); // taken once the widget is placed
    QVERIFY(field->y() < submit->y());
    // QRect::bottom() is the last row inside the field, not the one after it, hence the extra 1. A
    // field at y 0 and 50 high has bottom 49; with the button at y 60 the gap is 60 - 49 - 1 = 10.
    QCOMPARE(submit->y() - field->geometry().bottom() - 1, InputAnswer::GAP);
    QVERIFY(!(field->inputMethodHints() & Qt::ImhPreferNumbers));
}

void TestInputAnswer::sends_the_untrimmed_text_data()
{
    QTest::addColumn<bool>("by_enter");
    QTest::newRow("enter key") << true;
    QTest::newRow("submit button") << false;
}

void TestInputAnswer::sends_the_untrimmed_text()
{
    QFETCH(bool, by_enter);
    AnswerHost host;
    auto *widget = new InputAnswer;
    host.show(widget, typed(TWELVE));
    QSignalSpy answered(widget, &AnswerWidget::answered);
    auto *field = widget->findChild<QLineEdit *>(u"AnswerInput"_s);
    QTest::keyClicks(field, u"  12 "_s);
    if (by_enter)
        QTest::keyClick(field, Qt::Key_Return);
    else
        QTest::mouseClick(widget->findChild<QPushButton *>(u"Submit"_s), Qt::LeftButton);
    QCOMPARE(answered.count(), 1);
    // The spaces must survive on both sides: the signal carries the five characters as typed, and
    // the locked field goes on showing them.
    QCOMPARE(answered.first().first().toJsonValue(), QJsonValue(u"  12 "_s));
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->text(), u"  12 "_s);
    QVERIFY(!widget->findChild<QPushButton *>(u"Submit"_s)->isEnabled());
}

void TestInputAnswer::blank_entry_shakes_and_stays_open_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << u"   "_s;
    QTest::newRow("tab") << u"\t"_s;
}

void TestInputAnswer::blank_entry_shakes_and_stays_open()
{
    QFETCH(QString, entry);
    AnswerHost host;
    auto *widget = new InputAnswer;
    host.show(widget, typed(TWELVE));
    QSignalSpy answered(widget, &AnswerWidget::answered);
    auto *field = widget->findChild<QLineEdit *>(u"AnswerInput"_s);
    // Set directly because a Tab key press would move the focus instead of typing a tab.
    field->setText(entry);
    // Key_Enter is the keypad key and Key_Return the main one; this test sends both. The click
    // that follows is a second blank attempt by the other route.
    QTest::keyClick(field, Qt::Key_Enter);
    QTest::mouseClick(widget->findChild<QPushButton *>(u"Submit"_s), Qt::LeftButton);
    QCOMPARE(answered.count(), 0);
    QVERIFY(field->graphicsEffect()); // the shake moved it
    QVERIFY(!field->isReadOnly());
    // The blank entry is not cleared first, so the row with three spaces now sends a text with
    // spaces before the 7. One signal in total shows that the blank attempts sent nothing and
    // locked nothing.
    QTest::keyClicks(field, u"7"_s);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(answered.count(), 1);
}

void TestInputAnswer::the_41st_character_is_refused()
{
    AnswerHost host;
    auto *widget = new InputAnswer;
    host.show(widget, typed(TWELVE));
    auto *field = widget->findChild<QLineEdit *>(u"AnswerInput"_s);
    QTest::keyClicks(field, QString(41, u'x'));
    QCOMPARE(field->text(), QString(40, u'x'));
}

void TestInputAnswer::numeric_asks_for_numbers_but_takes_any_text()
{
    AnswerHost host;
    auto *widget = new InputAnswer;
    host.show(widget, typed(TWELVE, true));
    auto *field = widget->findChild<QLineEdit *>(u"AnswerInput"_s);
    // Input method hints only advise an on-screen keyboard. They filter nothing, so the letters
    // and the space below must still get through.
    QVERIFY(field->inputMethodHints() & Qt::ImhPreferNumbers);
    QTest::keyClicks(field, u"-1.5 ab"_s);
    QCOMPARE(field->text(), u"-1.5 ab"_s);
}

void TestInputAnswer::feedback_looks_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("entry"); // empty: the time ran out with nothing sent
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("info");
    QTest::newRow("right") << u"en"_s << u"ankara"_s << true << QString();
    QTest::newRow("wrong") << u"en"_s << u"Paris"_s << false << u"The answer was: Ankara"_s;
    QTest::newRow("wrong in arabic") << u"ar"_s << u"باريس"_s << false << u"الإجابة الصحيحة: أنقرة"_s;
    QTest::newRow("time out half typed") << u"tr"_s << QString() << false << u"Doğru cevap: Ankara"_s;
}

void TestInputAnswer::feedback_looks()
{
    QFETCH(QString, lang);
    QFETCH(QString, entry);
    QFETCH(bool, correct);
    QFETCH(QString, info);
    // Replaces the English set by init, and comes before the widget is built so that its texts are
    // in the language of the row.
    AnswerHost::prepare(lang);
    AnswerHost host;
    auto *widget = new InputAnswer;
    const QJsonObject answer{{u"en"_s, QJsonArray{u"Ankara"_s}},
                             {u"tr"_s, QJsonArray{u"Ankara"_s}},
                             {u"ar"_s, QJsonArray{u"أنقرة"_s, u"انقره"_s}}};
    host.show(widget, typed(answer));
    auto *field = widget->findChild<QLineEdit *>(u"AnswerInput"_s);
    QSignalSpy answered(widget, &AnswerWidget::answered);
    if (entry.isEmpty()) {
        // Leaves a half-typed word in the field, so the time-out is tested with text that was
        // never sent.
        QTest::keyClicks(field, u"Anka"_s);
        widget->disable(); // the screen's time-out
        QVERIFY(field->isReadOnly());
    } else {
        AnswerHost::type(field, entry);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // A null value stands for no answer given; an entry is passed on just as it was typed.
    widget->show_feedback(correct, entry.isEmpty() ? QJsonValue() : QJsonValue(entry));
    QCOMPARE(field->palette().color(QPalette::Text), ThemeBuilder::verdict_text(correct));
    auto *line = widget->findChild<QLabel *>();
    QCOMPARE(line->text(), info);
    // The line names the right answer, so it has the colour of a correct verdict even though the
    // field above it has the wrong one.
    if (!correct)
        QCOMPARE(line->palette().color(QPalette::WindowText), ThemeBuilder::verdict_text(true));
}

void TestInputAnswer::hint_data_data()
{
    QTest::addColumn<QString>("typed_before");
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("text");
    QTest::newRow("first letter replaces what was typed")
        << u"xyz"_s << QJsonObject{{u"position"_s, 0}, {u"letter"_s, u"1"_s}} << true << u"1"_s;
    // The refused rows keep the typed text as it was: a hint has to be checked before the field is
    // cleared.
    QTest::newRow("no letter") << u"xyz"_s << QJsonObject{{u"position"_s, 0}} << false << u"xyz"_s;
    QTest::newRow("empty letter") << QString() << QJsonObject{{u"letter"_s, QString()}} << false << QString();
    QTest::newRow("letter not a text") << u"ab"_s << QJsonObject{{u"letter"_s, 4}} << false << u"ab"_s;
    QTest::newRow("a letter beyond the basic plane")
        << QString() << QJsonObject{{u"letter"_s, u"𝟙"_s}} << true << u"𝟙"_s;
}

void TestInputAnswer::hint_data()
{
    QFETCH(QString, typed_before);
    QFETCH(QJsonObject, data);
    QFETCH(bool, applied);
    QFETCH(QString, text);
    AnswerHost host;
    auto *widget = new InputAnswer;
    host.show(widget, typed(TWELVE));
    auto *field = widget->findChild<QLineEdit *>(u"AnswerInput"_s);
    QTest::keyClicks(field, typed_before);
    QVERIFY(widget->can_hint());
    QCOMPARE(widget->hint_state(), HintState({{u"letters"_s, 0}}));
    QCOMPARE(widget->apply_hint_data(data), applied);
    QCOMPARE(field->text(), text);
    // One applied hint uses up the allowance, while a refused one leaves it open for another try.
    QCOMPARE(widget->can_hint(), !applied);
    if (applied) {
        // Both sides count UTF-16 units. The letter beyond the basic plane takes two, so the
        // cursor must stand at 2; at 1 the next key would split the pair.
        QCOMPARE(field->cursorPosition(), int(text.size()));
        // The player goes on typing after the hinted letter.
        QTest::keyClicks(field, u"2"_s);
        QCOMPARE(field->text(), text + u"2"_s);
    }
}

void TestInputAnswer::answered_widget_ignores_further_input()
{
    AnswerHost host;
    auto *widget = new InputAnswer;
    host.show(widget, typed(TWELVE));
    QSignalSpy answered(widget, &AnswerWidget::answered);
    auto *field = widget->findChild<QLineEdit *>(u"AnswerInput"_s);
    QTest::keyClicks(field, u"12"_s);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(answered.count(), 1);
    // Removes any effect left from before, so one found at the end could only come from the input
    // below.
    field->setGraphicsEffect(nullptr);
    QTest::keyClicks(field, u"3"_s);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::mouseClick(widget->findChild<QPushButton *>(u"Submit"_s), Qt::LeftButton);
    QCOMPARE(answered.count(), 1);
    QCOMPARE(field->text(), u"12"_s);
    QVERIFY(!field->graphicsEffect()); // not even a shake
    QVERIFY(!widget->can_hint());
    QVERIFY(!widget->apply_hint_data({{u"letter"_s, u"1"_s}}));
    QCOMPARE(field->text(), u"12"_s);
}

QTEST_MAIN(TestInputAnswer)
#include "test_input_answer.moc"
