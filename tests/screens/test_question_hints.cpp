/*
 * Presses the hint button in rounds with a set number of hints and points, and checks what it did
 * and what it cost. The outcome is read in three places: the player's balance, the session's count
 * of hints used and the answer widget itself. An owned hint is used at once, a purchase dialog
 * opens if there are enough points, and otherwise a toast gives the reason for the refusal. The
 * balance decides which of these happens, so open_with sets it before a test presses anything.
 */
#include "RoundFixture.h"
#include "screens/QuestionScreen.h"
#include "services/Player.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/ThemeBuilder.h"
#include "ui/Variation.h"
#include "ui/answers/AnswerWidget.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/Toast.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// The hint button offline: using an owned hint, buying one when none is left, and the refusals.
class TestQuestionHints : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void too_few_points_asks_nothing();
    void buying_names_the_price_and_uses_the_hint();
    void cancelling_the_purchase_spends_nothing();
    void an_owned_hint_is_used_at_once();
    void a_hint_that_changes_nothing_is_not_spent();
    void letter_hints_reveal_one_letter_after_another();
    void a_failed_purchase_uses_nothing();
    void h_asks_for_a_hint_where_it_is_not_an_answer();
    void a_hint_button_that_cannot_help_says_why_data();
    void a_hint_button_that_cannot_help_says_why();

private:
    using Round = RoundFixture::Opened;
    static Round open_with(int stage, int hints, int points);
    static void press_hint(Round &r);
    static QString toast_text(Round &r);
    static int removed_options(Round &r);
};

// Hands back a round without a screen if opening failed. QVERIFY ends in a plain return and cannot
// be used in a function with a result, so each caller checks the screen before it does anything
// else.
TestQuestionHints::Round TestQuestionHints::open_with(int stage, int hints, int points)
{
    Round r = RoundFixture::open(stage);
    if (!r.screen)
        return r;
    r.services().player.set_hints(hints);
    r.services().player.set_points(points);
    RoundFixture::wait_answerable(*r.s);
    return r;
}

void TestQuestionHints::press_hint(Round &r)
{
    QTest::mouseClick(r.screen->findChild<QPushButton *>(u"Hint"_s), Qt::LeftButton);
}

// Gives an empty string when no toast is up, so a test can ask for silence with the same
// comparison as for a message.
QString TestQuestionHints::toast_text(Round &r)
{
    Toast *toast = r.services().router.current_toast();
    return toast ? toast->label()->text() : QString();
}

// A removed option stays in the widget as a disabled button, so the count is 0 before a hint and 2
// after it.
int TestQuestionHints::removed_options(Round &r)
{
    int removed = 0;
    for (QPushButton *option : r.screen->widget()->findChildren<QPushButton *>())
        removed += option->isEnabled() ? 0 : 1;
    return removed;
}

void TestQuestionHints::too_few_points_asks_nothing()
{
    // One point short of the price is the highest balance that must be refused, and the refusal
    // comes before a dialog opens.
    Round r = open_with(RoundFixture::CHOICES, 0, RoundFixture::HINT_PRICE - 1);
    QVERIFY(r.screen);
    press_hint(r);
    QVERIFY(!r.services().router.has_modal());
    QCOMPARE(toast_text(r), Translations::text(u"SHOP_NOT_ENOUGH"_s));
    QCOMPARE(r.services().player.points(), RoundFixture::HINT_PRICE - 1);
    QCOMPARE(removed_options(r), 0);
}

void TestQuestionHints::buying_names_the_price_and_uses_the_hint()
{
    Round r = open_with(RoundFixture::CHOICES, 0, 40);
    QVERIFY(r.screen);
    QSignalSpy changed(&r.services().player, &Player::changed);
    press_hint(r);
    ModalDialog *dialog = r.services().router.modal();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel *>(u"Message"_s)->text(),
             Translations::text(u"HINT_BUY_MESSAGE"_s, {{u"n"_s, RoundFixture::HINT_PRICE}}));
    QCOMPARE(dialog->findChild<QLabel *>(u"Title"_s)->text(), Translations::text(u"HINT_BUY_TITLE"_s));
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
    QCOMPARE(r.services().player.points(), 40 - RoundFixture::HINT_PRICE);
    QCOMPARE(r.services().player.hints(), 0); // bought and spent at once
    QCOMPARE(removed_options(r), 2);
    QCOMPARE(r.screen->session->hints_used(), 1);
    auto *hint = r.screen->findChild<QPushButton *>(u"Hint"_s);
    // The button stays enabled with no hints left and nothing more to remove; it shows the new
    // count and can still be reached by keys.
    QVERIFY(hint->isEnabled());
    QCOMPARE(hint->text(), Translations::text(u"HINT_BUTTON"_s, {{u"n"_s, 0}}));
}

void TestQuestionHints::cancelling_the_purchase_spends_nothing()
{
    Round r = open_with(RoundFixture::CHOICES, 0, 40);
    QVERIFY(r.screen);
    press_hint(r);
    QVERIFY(r.services().router.has_modal());
    QTest::mouseClick(r.services().router.modal()->findChild<QPushButton *>(u"Cancel"_s), Qt::LeftButton);
    QCOMPARE(r.services().player.points(), 40);
    QCOMPARE(removed_options(r), 0);
    QVERIFY(r.screen->is_waiting());
}

void TestQuestionHints::an_owned_hint_is_used_at_once()
{
    Round r = open_with(RoundFixture::CHOICES, 2, 0);
    QVERIFY(r.screen);
    press_hint(r);
    QVERIFY(!r.services().router.has_modal());
    QCOMPARE(r.services().player.hints(), 1);
    QCOMPARE(removed_options(r), 2);
    // The right option is never the one taken away.
    QVERIFY(r.screen->widget()->findChild<QPushButton *>(u"Option_0"_s)->isEnabled());
}

// The first press brings the hints from 2 to 1. The second finds nothing left to do and is refused
// before anything is counted, so the balance and the session stay where the first left them.
void TestQuestionHints::a_hint_that_changes_nothing_is_not_spent()
{
    Round r = open_with(RoundFixture::CHOICES, 2, 0);
    QVERIFY(r.screen);
    press_hint(r);
    press_hint(r); // a choice question takes one removal only
    QCOMPARE(toast_text(r), Translations::text(u"HINT_NOT_USEFUL"_s));
    QCOMPARE(r.services().player.hints(), 1);
    QCOMPARE(r.screen->session->hints_used(), 1);
}

void TestQuestionHints::letter_hints_reveal_one_letter_after_another()
{
    Round r = open_with(RoundFixture::MIXED, 3, 0);
    QVERIFY(r.screen);
    // The word is the stage's third question, so two right answers come first.
    for (int i = 0; i < 2; ++i) {
        RoundFixture::answer(r.screen, true);
        r.pause(true);
        QVERIFY(RoundFixture::wait_answerable(*r.s));
    }
    QCOMPARE(r.screen->session->current().type(), u"letters"_s);
    // "CAT": the first hint gives C, the next A; the last letter is never given away.
    press_hint(r);
    QCOMPARE(r.screen->widget()->hint_state().value(u"letters"_s).toInt(), 1);
    press_hint(r);
    QCOMPARE(r.screen->widget()->hint_state().value(u"letters"_s).toInt(), 2);
    QCOMPARE(r.services().player.hints(), 1);
    press_hint(r);
    QCOMPARE(toast_text(r), Translations::text(u"HINT_NOT_USEFUL"_s));
    QCOMPARE(r.services().player.hints(), 1);
}

// The balance is checked again on confirming. The dialog opened with 40 points, but 5 no longer
// cover the price, so neither the points nor the options may change.
void TestQuestionHints::a_failed_purchase_uses_nothing()
{
    Round r = open_with(RoundFixture::CHOICES, 0, 40);
    QVERIFY(r.screen);
    press_hint(r);
    QVERIFY(r.services().router.has_modal());
    // The points went elsewhere while the dialog stood open.
    r.services().player.set_points(5);
    QTest::mouseClick(r.services().router.modal()->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
    QCOMPARE(toast_text(r), Translations::text(u"SHOP_NOT_ENOUGH"_s));
    QCOMPARE(r.services().player.points(), 5);
    QCOMPARE(r.services().player.hints(), 0);
    QCOMPARE(removed_options(r), 0);
}

// The first question is a choice, where H spends one of the two hints. On the next two the key
// belongs to the answer, so the balance stays at 1.
void TestQuestionHints::h_asks_for_a_hint_where_it_is_not_an_answer()
{
    Round r = open_with(RoundFixture::MIXED, 2, 0);
    QVERIFY(r.screen);
    // A choice takes digits only: H travels on from the focused options to the screen.
    QTest::keyClick(r.screen->widget(), Qt::Key_H);
    QCOMPARE(r.services().player.hints(), 1);
    QCOMPARE(removed_options(r), 2);
    RoundFixture::answer(r.screen, true);
    r.pause(true);

    // Typed and letter answers keep every letter for themselves, H too.
    for (int question = 1; question < 3; ++question) {
        QVERIFY(RoundFixture::wait_answerable(*r.s));
        QWidget *target = r.screen->widget();
        // A typed answer has a line edit that takes the key; a letter answer has none, so the key
        // goes to the widget itself.
        auto *field = target->findChild<QLineEdit *>();
        QTest::keyClick(field ? field : target, Qt::Key_H, Qt::NoModifier);
        QCOMPARE(r.services().player.hints(), 1);
        QCOMPARE(r.screen->session->hints_used(), 1);
        // Whatever H put into the answer goes again before the right one is given.
        if (field) {
            QCOMPARE(field->text(), u"h"_s);
            field->clear();
        } else {
            QTest::keyClick(target, Qt::Key_Backspace);
        }
        RoundFixture::answer(r.screen, true);
        r.pause(true);
    }
}

void TestQuestionHints::a_hint_button_that_cannot_help_says_why_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("hints_used");
    QTest::addColumn<bool>("useless");
    QTest::newRow("a choice, before its hint") << RoundFixture::CHOICES << 0 << 0 << false;
    QTest::newRow("a choice, after its one removal") << RoundFixture::CHOICES << 0 << 1 << true;
    QTest::newRow("a word of three letters, one given") << RoundFixture::MIXED << 2 << 1 << false;
    QTest::newRow("a word of three letters, two given") << RoundFixture::MIXED << 2 << 2 << true;
    QTest::newRow("a single difference, from the start") << RoundFixture::MIXED << 3 << 0 << true;
    QTest::newRow("five differences, from the start") << RoundFixture::MIXED << 4 << 0 << false;
}

// Starts with five hints and no points. The last press takes one more hint if it can still help
// and costs nothing if not: one letter of three given makes 5 - 1 - 1 = 3, two given make 5 - 2 -
// 0 = 3.
void TestQuestionHints::a_hint_button_that_cannot_help_says_why()
{
    QFETCH(int, stage);
    QFETCH(int, question);
    QFETCH(int, hints_used);
    QFETCH(bool, useless);
    Round r = open_with(stage, 5, 0);
    QVERIFY(r.screen);
    for (int i = 0; i < question; ++i) {
        RoundFixture::answer(r.screen, true);
        r.pause(true);
        QVERIFY(RoundFixture::wait_answerable(*r.s));
    }
    for (int i = 0; i < hints_used; ++i)
        press_hint(r);
    auto *hint = r.screen->findChild<QPushButton *>(u"Hint"_s);
    // Unavailable is kept apart from Qt's enabled state: a disabled button could not take the
    // focus and so could not give its reason.
    QCOMPARE(Variation::is_unavailable(hint), useless);
    QCOMPARE(hint->accessibleDescription(), useless ? Translations::text(u"HINT_NOT_USEFUL"_s) : QString());
    // Still a stop for keys, and reached by them it says why.
    QVERIFY(hint->isEnabled());
    // Focus with a tab reason stands for a player arriving by keyboard. The presses before it all
    // helped, so a refusal seen now comes from the focus alone.
    hint->setFocus(Qt::TabFocusReason);
    QCOMPARE(toast_text(r), useless ? Translations::text(u"HINT_NOT_USEFUL"_s) : QString());
    press_hint(r);
    QCOMPARE(r.services().player.hints(), 5 - hints_used - (useless ? 0 : 1));
}

QTEST_MAIN(TestQuestionHints)
#include "test_question_hints.moc"
