/*
 * Plays rounds the way a player would and checks where the ways out lead and what the player's
 * record holds afterwards. A test opens a round, waits until the question can be answered, answers
 * it and lets the verdict's pause run, then leaves with the Quit button or the router's back.
 * While questions remain, a dialog has to be confirmed and the answers given so far are dropped.
 * Once the last answer is judged the round is already recorded, so leaving goes straight to the
 * result. Screen changes take time, so the tests call settle() before they ask the router for the
 * screen it ended on.
 */
#include "RoundFixture.h"
#include "ScriptedTransport.h"
#include "screens/QuestionScreen.h"
#include "services/Ads.h"
#include "services/Backend.h"
#include "services/Player.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/ThemeBuilder.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/Toast.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Leaving a round: the confirmation while it runs, none once it is over, and nothing of an abandoned
// round reaching the player.
class TestQuestionLeaving : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the first test, so the theme is in place before a screen is
    // built.
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void leaving_asks_first_data();
    void leaving_asks_first();
    void cancelling_the_leave_keeps_the_round();
    void leaving_confirmed_mid_round_applies_nothing();
    void back_during_the_last_pause_shows_the_result_data();
    void back_during_the_last_pause_shows_the_result();
    void a_finished_round_replaces_the_screen_by_its_result();
    void leaving_while_the_answer_is_retried_shows_nothing_later();

private:
    using Round = RoundFixture::Opened;
    static void answer_and_pause(Round &r, bool right);
    static void confirm(Round &r);
    static bool untouched(Services &s);
};

// Plays one question to its end: the answer, then the pause that follows a verdict of that kind.
// The same flag goes to both calls because right and wrong verdicts pause for different times. A
// failed QVERIFY returns from this helper, not from the test that called it.
void TestQuestionLeaving::answer_and_pause(Round &r, bool right)
{
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    RoundFixture::answer(r.screen, right);
    r.pause(right);
}

void TestQuestionLeaving::confirm(Round &r)
{
    ModalDialog *dialog = r.services().router.modal();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
}

// True while the player has no points, scored questions or completed stages and no round has been
// counted for ads. It compares with zero, so it only makes sense for a player who started the test
// with nothing.
bool TestQuestionLeaving::untouched(Services &s)
{
    return s.player.points() == 0 && s.player.scored_ids().isEmpty() && s.player.total_completed() == 0 &&
           s.ads.rounds_total() == 0;
}

void TestQuestionLeaving::leaving_asks_first_data()
{
    QTest::addColumn<bool>("quit_button");
    QTest::newRow("the quit button") << true;
    QTest::newRow("the platform's back") << false;
}

void TestQuestionLeaving::leaving_asks_first()
{
    QFETCH(bool, quit_button);
    Round r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    // Both ways out have to end in the same dialog. back() must also return true, which tells the
    // caller that the step back was taken care of.
    if (quit_button)
        QTest::mouseClick(r.screen->findChild<QPushButton *>(u"Quit"_s), Qt::LeftButton);
    else
        QVERIFY(r.services().router.back());
    ModalDialog *dialog = r.services().router.modal();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel *>(u"Title"_s)->text(), Translations::text(u"LEAVE_TITLE"_s));
    QCOMPARE(dialog->findChild<QLabel *>(u"Message"_s)->text(), Translations::text(u"LEAVE_MESSAGE"_s));
    QCOMPARE(dialog->findChild<QPushButton *>(u"Confirm"_s)->text(), Translations::text(u"LEAVE_CONFIRM"_s));
    // The dialog lies over the question and does not replace it, so the router still names the
    // question as current.
    QCOMPARE(r.services().router.current(), u"question"_s);
}

void TestQuestionLeaving::cancelling_the_leave_keeps_the_round()
{
    Round r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QTest::mouseClick(r.screen->findChild<QPushButton *>(u"Quit"_s), Qt::LeftButton);
    QTest::mouseClick(r.services().router.modal()->findChild<QPushButton *>(u"Cancel"_s), Qt::LeftButton);
    QVERIFY(!r.services().router.has_modal());
    QVERIFY(r.screen->is_waiting());
    QVERIFY(!r.screen->is_leaving());
    // Cancelling must leave a round that can be played on, not just one that is still visible: the
    // same question takes an answer and the session records it as its first result.
    RoundFixture::answer(r.screen, true);
    QCOMPARE(r.screen->session->results().size(), 1);
}

void TestQuestionLeaving::leaving_confirmed_mid_round_applies_nothing()
{
    Round r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    // Two right answers come first so that there is something to lose. Without them the player's
    // record would be empty whether or not leaving drops the round.
    answer_and_pause(r, true);
    answer_and_pause(r, true);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QTest::mouseClick(r.screen->findChild<QPushButton *>(u"Quit"_s), Qt::LeftButton);
    confirm(r);
    QVERIFY(r.s->settle());
    QCOMPARE(r.services().router.current(), u"stage_select"_s);
    QVERIFY(untouched(r.services()));
}

void TestQuestionLeaving::back_during_the_last_pause_shows_the_result_data()
{
    QTest::addColumn<bool>("quit_button");
    QTest::newRow("the quit button") << true;
    QTest::newRow("the platform's back") << false;
}

void TestQuestionLeaving::back_during_the_last_pause_shows_the_result()
{
    QFETCH(bool, quit_button);
    Round r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    // Four questions run through their pauses. The fifth is answered below without one, which
    // holds the screen in its last pause.
    for (int i = 0; i < 4; ++i)
        answer_and_pause(r, true);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    RoundFixture::answer(r.screen, true);
    QVERIFY(r.screen->session->is_finished());
    // Recorded the moment the last answer is judged, before the pause has run at all.
    QCOMPARE(r.services().player.points(), 5 * RoundFixture::POINTS + 3 * 5);
    // Five right answers earn three stars, and each star adds 5 points: with 7 points an answer
    // the total above is 5 * 7 + 3 * 5 = 50.
    QCOMPARE(r.services().player.stars(RoundFixture::SECTION, RoundFixture::CHOICES), 3);
    // The round is over: no confirmation, and the way out leads through its result.
    if (quit_button)
        QTest::mouseClick(r.screen->findChild<QPushButton *>(u"Quit"_s), Qt::LeftButton);
    else
        QVERIFY(r.services().router.back());
    QVERIFY(!r.services().router.has_modal());
    QVERIFY(r.s->settle());
    QCOMPARE(r.services().router.current(), u"result"_s);
    // Lets the time of the skipped pause go by after the leave. Its end must not open a second
    // result or record the round again, hence still five scored questions and one counted round
    // below.
    r.pause(true);
    QVERIFY(r.s->settle());
    QCOMPARE(r.services().router.current(), u"result"_s);
    QCOMPARE(r.services().player.scored_ids().size(), 5);
    QCOMPARE(r.services().ads.rounds_total(), 1);
    QCOMPARE(r.services().router.history_size(), 1);
}

void TestQuestionLeaving::a_finished_round_replaces_the_screen_by_its_result()
{
    Round r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    // With the last answer below this makes four right and one wrong. The wrong one comes fourth,
    // so the final answer starts a new streak.
    const bool answers[] = {true, true, false, true};
    for (bool right : answers)
        answer_and_pause(r, right);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    RoundFixture::answer(r.screen, true);
    // The amount is wrapped in Unicode's left-to-right isolate and its closing mark, which keep
    // the sign in front of the digits inside right-to-left text.
    QCOMPARE(r.screen->findChild<QLabel *>(u"Feedback"_s)->text(),
             Translations::text(u"FEEDBACK_CORRECT"_s) + u"  \u2066+7\u2069"_s);
    r.pause(true);
    QVERIFY(r.s->settle());
    QCOMPARE(r.services().router.current(), u"result"_s);
    // Applied: four right answers pass with two stars, and pay.
    QCOMPARE(r.services().player.points(), 4 * RoundFixture::POINTS - RoundFixture::PENALTY + 2 * 5);
    // With 7 points for a right answer and 2 off for a wrong one, the total above is 4 * 7 - 2 + 2
    // * 5 = 36.
    QCOMPARE(r.services().player.stars(RoundFixture::SECTION, RoundFixture::CHOICES), 2);
    QCOMPARE(r.services().player.scored_ids().size(), 4);
    // The result's way back is the stage map: the question screen is no longer in the history.
    QCOMPARE(r.services().router.history_size(), 1);
    QVERIFY(r.services().router.back());
    QVERIFY(r.s->settle());
    QCOMPARE(r.services().router.current(), u"stage_select"_s);
}

void TestQuestionLeaving::leaving_while_the_answer_is_retried_shows_nothing_later()
{
    // Online, and the service stops answering once the round has started: the answer is being tried
    // again when the player leaves. Nothing of that round is sent or shown after the leave.
    auto owned = std::make_unique<ManualClock>();
    // The reference is taken before the clock's ownership moves into the setup. It is how the test
    // still moves the time afterwards.
    ManualClock &clock = *owned;
    TestServices::Setup setup = RoundFixture::setup(std::move(owned));
    setup.backend.url = u"http://service.test"_s;
    setup.backend.anon_key = u"anon"_s;
    TestServices s(std::move(setup));
    RoundFixture::write(s.content());
    ScriptedTransport net;
    // The transport and its scripted replies have to be in place before the round is opened,
    // because opening it already asks the service for an attempt.
    s->backend.set_transport(net.transport());
    net.script(u"/auth/v1/signup"_s, {ScriptedTransport::tokens(u"access"_s, u"refresh"_s, u"user-1"_s)});
    QJsonArray questions;
    // The reply to start_round carries only the questions of the stage being played, picked from
    // the fixture's whole list.
    for (const QJsonValue &q : RoundFixture::questions()) {
        if (q[u"stage"_s].toInt() == RoundFixture::CHOICES)
            questions.append(q);
    }
    net.script(u"/rest/v1/rpc/start_round"_s,
               {ScriptedTransport::json(200, {{u"attempt_id"_s, u"att-1"_s}, {u"questions"_s, questions}})});
    net.script(u"/rest/v1/rpc/submit_answer"_s, {SendResult{}});
    // The stage screen is shown first so that leaving the round has a screen to go back to.
    s.show_stage();
    QuestionScreen *screen = RoundFixture::open_round(s, RoundFixture::CHOICES);
    QVERIFY(screen);
    QVERIFY(RoundFixture::wait_answerable(s));
    RoundFixture::answer(screen, true);
    QCOMPARE(net.sent_to(u"submit_answer"_s).size(), 1); // the backend waits before its next attempt

    QTest::mouseClick(screen->findChild<QPushButton *>(u"Quit"_s), Qt::LeftButton);
    ModalDialog *dialog = s->router.modal();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
    QVERIFY(s.settle());
    QCOMPARE(s->router.current(), u"stage_select"_s);
    // Clears a toast that the leave itself may have left, so that one found after the loop can
    // only be a late one. Deleting a null pointer does nothing, so no check is needed.
    delete s->router.current_toast();

    // A minute passes in steps of one second, with events processed after each, so that work
    // queued by one timer can run before the next step. A retry that outlived the round would show
    // up here as a second submit_answer.
    for (int second = 0; second < 60; ++second) {
        clock.advance(1);
        QCoreApplication::processEvents();
    }
    QVERIFY(!s->router.current_toast());
    QCOMPARE(net.sent_to(u"submit_answer"_s).size(), 1);
    QCOMPARE(s->router.current(), u"stage_select"_s);
    // Nothing may still be waiting on the clock: a timer left over from the round would act after
    // the minute checked here.
    QCOMPARE(clock.pending(), 0);
}

// The class is declared in a source file, so moc's output for it is included below. Without it the
// code behind Q_OBJECT would be missing at link time.
QTEST_MAIN(TestQuestionLeaving)
#include "test_question_leaving.moc"
