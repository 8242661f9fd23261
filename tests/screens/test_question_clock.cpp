/*
 * Plays rounds on a question screen and checks what passing time does to them: the count-down,
 * memorise phases, time-outs, pauses, sounds and speed points. A test opens a round, waits until a
 * question can be answered, moves the round's clock by hand, then reads the screen and the
 * session's results. Moving the clock is enough to end a memorise phase or a verdict, but a
 * time-out needs a tick after it, which is why frame_after stands beside bare advances. Several
 * limits are met from both sides, a hundredth of a second before and then exactly on them.
 */
#include "RoundFixture.h"
#include "screens/QuestionScreen.h"
#include "services/Player.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/Announcer.h"
#include "ui/Motion.h"
#include "ui/ThemeBuilder.h"
#include "ui/Variation.h"
#include "ui/answers/AnswerWidget.h"
#include "ui/components/CountdownBar.h"
#include "ui/components/FigureView.h"
#include "ui/components/ModalDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// Time limits, memorise phases and time-outs on the clock the screen is given, which here stands
// still until the test moves it; the clock's frame work is run by hand after each move.
class TestQuestionClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void time_runs_out_at_the_limit();
    void a_slow_frame_does_not_stretch_the_limit();
    void memorise_phase_comes_before_the_clock();
    void relaxed_limits_double_the_clock_not_the_points();
    void memorised_figure_shows_for_its_seconds();
    // Qt Test pairs a slot ending in _data with the slot of the same name without that ending,
    // which then runs once per row, so the two names have to change together.
    void answer_and_time_out_in_one_frame_give_one_verdict_data();
    void answer_and_time_out_in_one_frame_give_one_verdict();
    void the_clock_stands_still_under_a_dialog_or_away_data();
    void the_clock_stands_still_under_a_dialog_or_away();
    void a_hint_bought_under_the_stopped_clock_helps_the_same_question();
    void the_clock_shows_its_seconds_and_warns_in_the_last_fifth();
    void the_last_seconds_tick_softly_data();
    void the_last_seconds_tick_softly();
    void reduced_motion_keeps_the_bar_still();
    void the_last_ten_seconds_are_spoken_once();
    void time_limits_decide_the_clock_and_the_speed_bonus_data();
    void time_limits_decide_the_clock_and_the_speed_bonus();
    void ready_ends_a_memorise_phase_without_limits();
    void a_right_verdict_stays_longer_with_eased_limits_data();
    void a_right_verdict_stays_longer_with_eased_limits();
    void leaving_the_window_pauses_the_memorise_phase();

private:
    using Round = RoundFixture::Opened;
    static QString text_of(QWidget *screen, const QString &name);
    static QStringList verdict_sounds(const QSignalSpy &played);
    static void wait_for_sounds(Services &s);
    // The stage's first two questions answered right: the third opens with its text to memorise.
    static void answer_up_to_the_memorised_text(Round &r);
    // Moves the clock on and runs the frame the screen would run then.
    static void frame_after(Round &r, double seconds);
    // The player turns to another window (or minimises the game's), and back.
    static void leave_window(QWidget *window, bool minimise, QWidget &other);
    static void return_to_window(QWidget *window, bool minimise);
    static RoundFixture::Options with_limits(Settings::TimeLimits limits);
};

// A missing label gives a marker with the name asked for instead of an empty string. A test that
// expects an empty label therefore still fails when the label is gone, and its message says which
// one.
QString TestQuestionClock::text_of(QWidget *screen, const QString &name)
{
    auto *label = screen->findChild<QLabel *>(name);
    return label ? label->text() : u"<no %1>"_s.arg(name);
}

// Takes the sound's name from the first argument of each recorded signal, in the order they came.
// The click of a pressed option is dropped, so a list with one entry proves both that one verdict
// sounded and which.
QStringList TestQuestionClock::verdict_sounds(const QSignalSpy &played)
{
    QStringList names;
    for (const auto &call : played) {
        const QString name = call.at(0).toString();
        if (name != u"click"_s)
            names << name;
    }
    return names;
}

// The flag is asked first because a spy sees only signals sent after it was made: waiting for a
// ready that has already gone out would take the full ten seconds and then fail.
void TestQuestionClock::wait_for_sounds(Services &s)
{
    if (!s.sfx.is_ready()) {
        QSignalSpy ready(&s.sfx, &Sfx::ready);
        QVERIFY(ready.wait(10000));
    }
}

// A right answer followed by pause(true) moves on past its verdict. After the second one the
// memorise phase has just begun, so callers can measure its four seconds from zero and must not
// expect an answer widget yet.
void TestQuestionClock::answer_up_to_the_memorised_text(Round &r)
{
    for (int i = 0; i < 2; ++i) {
        QVERIFY(RoundFixture::wait_answerable(*r.s));
        RoundFixture::answer(r.screen, true);
        r.pause(true);
    }
}

// The order matters: tick works with the time the clock shows, so running the frame first would
// draw the bar and judge the limit by the old time.
void TestQuestionClock::frame_after(Round &r, double seconds)
{
    r.clock->advance(seconds);
    r.screen->tick();
}

void TestQuestionClock::time_runs_out_at_the_limit()
{
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    auto *bar = r.screen->findChild<QProgressBar *>();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->value(), bar->maximum());
    frame_after(r, 4);
    // Four of ten seconds are gone, so 6000 of 10000 milliseconds are left on the bar, a share of
    // 0.6.
    QCOMPARE(double(bar->value()) / bar->maximum(), 0.6);
    frame_after(r, 5.99);
    QVERIFY(r.screen->is_waiting());
    frame_after(r, 0.01);
    QVERIFY(!r.screen->is_waiting());
    QCOMPARE(bar->value(), 0);
    // U+2066 and U+2069 isolate the penalty as left-to-right text, which keeps the minus in front
    // of the 2 when the surrounding language runs right to left.
    QCOMPARE(text_of(r.screen, u"Feedback"_s),
             Translations::text(u"FEEDBACK_TIMEOUT"_s) + u"  \u2066-2\u2069"_s);
    const AnswerResult result = r.screen->session->results().last();
    QVERIFY(result.timed_out);
    QVERIFY(!result.correct);
    QCOMPARE(result.seconds, 10.0);
    // Neither the widget nor later frames give this question a second verdict.
    for (QPushButton *option : r.screen->widget()->findChildren<QPushButton *>())
        QTest::mouseClick(option, Qt::LeftButton);
    frame_after(r, 0.5);
    QCOMPARE(r.screen->session->results().size(), 1);
}

void TestQuestionClock::a_slow_frame_does_not_stretch_the_limit()
{
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    // No frame for twelve seconds: the first one after them ends the question at once.
    frame_after(r, 12);
    QVERIFY(!r.screen->is_waiting());
    QVERIFY(r.screen->session->results().last().timed_out);
    // The recorded time is the moment the frame noticed, 12 seconds, and is not cut back to the
    // limit of 10.
    QCOMPARE(r.screen->session->results().last().seconds, 12.0);
}

// The question has two spans in a row, four seconds of text and then its own ten seconds. One bar
// serves both, so its maximum goes from 4000 to 10000 between them.
void TestQuestionClock::memorise_phase_comes_before_the_clock()
{
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    answer_up_to_the_memorised_text(r);

    // The phase: its title, its text, the bar running down over the default four seconds.
    QVERIFY(!r.screen->is_waiting());
    // A null widget tells the memorise phase from the other states. A false is_waiting is not
    // enough for that, since it is false while a verdict is shown as well.
    QVERIFY(!r.screen->widget());
    QCOMPARE(text_of(r.screen, u"QuestionText"_s), Translations::text(u"MEMORIZE_TITLE"_s));
    QCOMPARE(text_of(r.screen, u"MemorizeText"_s), u"Seven"_s);
    QVERIFY(!r.screen->findChild<QPushButton *>(u"Hint"_s)->isEnabled());
    auto *bar = r.screen->findChild<QProgressBar *>();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->maximum(), 4000);
    frame_after(r, 1);
    QCOMPARE(bar->value(), 3000);
    frame_after(r, 2.99);
    QVERIFY(!r.screen->widget());

    r.clock->advance(0.01);
    QCOMPARE(text_of(r.screen, u"QuestionText"_s), u"Green?"_s);
    QVERIFY(!r.screen->findChild<QLabel *>(u"MemorizeText"_s));
    QVERIFY(r.screen->is_waiting());
    QCOMPARE(bar->maximum(), RoundFixture::TIME_LIMIT * 1000);
    QVERIFY(r.screen->findChild<QPushButton *>(u"Hint"_s)->isEnabled());

    // The limit counts from when the question became answerable, not from the phase's start.
    frame_after(r, RoundFixture::TIME_LIMIT - 0.01);
    // This is 9.99 seconds after the phase ended but 13.99 after it began, so a limit counted from
    // the phase's start would have run out by now.
    QVERIFY(r.screen->is_waiting());
    frame_after(r, 0.01);
    QVERIFY(!r.screen->is_waiting());
    QCOMPARE(text_of(r.screen, u"Feedback"_s),
             Translations::text(u"FEEDBACK_TIMEOUT"_s) + u"  \u2066-2\u2069"_s);
    QVERIFY(r.screen->session->results().last().timed_out);
}

// Relaxed time moves the time-out from 10 seconds to 20 and the end of the memorise phase from 4
// to 8, while an answer at 15 seconds still earns its full points.
void TestQuestionClock::relaxed_limits_double_the_clock_not_the_points()
{
    RoundFixture::Options options;
    options.relaxed_time = true;
    Round r = RoundFixture::open(RoundFixture::TIMED, options);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    auto *bar = r.screen->findChild<QProgressBar *>();
    QCOMPARE(bar->maximum(), 2 * RoundFixture::TIME_LIMIT * 1000);
    // Past the plain limit the question still waits; it times out at twice the limit.
    frame_after(r, RoundFixture::TIME_LIMIT + 9.99);
    QVERIFY(r.screen->is_waiting());
    frame_after(r, 0.01);
    QVERIFY(!r.screen->is_waiting());
    QVERIFY(r.screen->session->results().last().timed_out);
    QCOMPARE(r.screen->session->results().last().seconds, 20.0);
    // The argument tells which verdict has to pass: false here after a time-out, true further down
    // after a right answer.
    r.pause(false);

    // An answer after the plain limit counts, with the seconds it really took.
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    frame_after(r, 15);
    RoundFixture::answer(r.screen, true);
    const AnswerResult answered = r.screen->session->results().last();
    QVERIFY(answered.correct);
    QVERIFY(!answered.timed_out);
    QCOMPARE(answered.seconds, 15.0);
    QCOMPARE(answered.points.total, RoundFixture::POINTS);
    r.pause(true);

    // The memorise phase of four seconds runs for eight.
    QVERIFY(!r.screen->widget());
    // The bar found at the first question is still read here, two questions later, so the screen
    // has to keep that one and give it a new maximum.
    QCOMPARE(bar->maximum(), 8000);
    r.clock->advance(7.99);
    QVERIFY(!r.screen->widget());
    r.clock->advance(0.01);
    QVERIFY(r.screen->is_waiting());
}

void TestQuestionClock::memorised_figure_shows_for_its_seconds()
{
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(RoundFixture::wait_answerable(*r.s));
        RoundFixture::answer(r.screen, true);
        r.pause(true);
        // After the second answer the third question opens with its text, which has to run out
        // before wait_answerable can succeed in the next turn of the loop.
        if (i == 1)
            r.clock->advance(4); // the text's phase
    }
    auto *figure = r.screen->findChild<FigureView *>();
    QVERIFY(figure);
    QCOMPARE(figure->figure().items.size(), 2);
    QVERIFY(figure->minimumHeight() >= 220);
    r.clock->advance(1.99);
    QVERIFY(!r.screen->widget());
    r.clock->advance(0.01);
    QVERIFY(r.screen->widget());
    QCOMPARE(text_of(r.screen, u"QuestionText"_s), u"Black?"_s);
    // Without a time limit the bar goes once the phase is over.
    QVERIFY(!r.screen->findChild<QProgressBar *>()->isVisible());
}

void TestQuestionClock::answer_and_time_out_in_one_frame_give_one_verdict_data()
{
    QTest::addColumn<bool>("answer_first");
    QTest::newRow("the answer, then the frame") << true;
    QTest::newRow("the frame, then the answer") << false;
}

// Both events are due at the same clock reading, ten seconds, and the row decides which one the
// screen hears of first. That one must win: an answer at the limit is right as long as no frame
// has judged the time, and a time-out is not overturned by an answer after it. The clock is moved
// without frame_after because its tick would settle the order for both rows.
void TestQuestionClock::answer_and_time_out_in_one_frame_give_one_verdict()
{
    QFETCH(bool, answer_first);
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    wait_for_sounds(r.services());
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QSignalSpy played(&r.services().sfx, &Sfx::started);
    AnswerWidget *widget = r.screen->widget();
    r.clock->advance(RoundFixture::TIME_LIMIT);
    if (answer_first) {
        RoundFixture::answer(r.screen, true);
        r.screen->tick();
    } else {
        r.screen->tick();
        // Whatever the widget still reports for this question comes too late.
        Q_EMIT widget->answered(0);
    }
    QCOMPARE(r.screen->session->results().size(), 1);
    QCOMPARE(r.screen->session->results().last().timed_out, !answer_first);
    // A time-out is expected to sound like a wrong answer. Comparing the whole list also catches a
    // second verdict sound, which the result list would not show.
    QCOMPARE(verdict_sounds(played), QStringList{answer_first ? u"correct"_s : u"wrong"_s});
}

void TestQuestionClock::the_clock_stands_still_under_a_dialog_or_away_data()
{
    QTest::addColumn<QString>("opener"); // the button that opens a dialog; none: the player goes away
    QTest::addColumn<bool>("minimise");
    QTest::newRow("the leave confirmation") << u"Quit"_s << false;
    QTest::newRow("the hint purchase") << u"Hint"_s << false;
    QTest::newRow("another window takes the input") << QString() << false;
    QTest::newRow("the game is minimised") << QString() << true;
}

// With 4 seconds gone, 20 pass during the interruption and 6 more after it. The time-out must come
// at the tenth counted second, so the recorded time is 10 and not 30.
void TestQuestionClock::the_clock_stands_still_under_a_dialog_or_away()
{
    QFETCH(QString, opener);
    QFETCH(bool, minimise);
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    // No hints and enough points make the Hint button open the purchase dialog; a hint in hand
    // would be spent at once and nothing would stop the clock.
    r.services().player.set_hints(0);
    r.services().player.set_points(100);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QWidget *window = r.screen->window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *bar = r.screen->findChild<QProgressBar *>();
    frame_after(r, 4);
    // Lives to the end of the test. If it were local to the helper it would be destroyed there,
    // and the input could go back to the game before the pause is checked.
    QWidget other;
    if (opener.isEmpty()) {
        leave_window(window, minimise, other);
    } else {
        QTest::mouseClick(r.screen->findChild<QPushButton *>(opener), Qt::LeftButton);
        QVERIFY(r.services().router.has_modal());
    }
    QVERIFY(r.screen->is_paused());
    // Longer under the dialog, or away, than the question had left: nothing runs out.
    frame_after(r, 2 * RoundFixture::TIME_LIMIT);
    QVERIFY(r.screen->is_waiting());
    QVERIFY(r.screen->session->results().isEmpty());
    QCOMPARE(double(bar->value()) / bar->maximum(), 0.6);
    if (opener.isEmpty()) {
        return_to_window(window, minimise);
    } else {
        QTest::mouseClick(r.services().router.modal()->findChild<QPushButton *>(u"Cancel"_s), Qt::LeftButton);
        QVERIFY(!r.services().router.has_modal());
    }
    QVERIFY(!r.screen->is_paused());

    // Resumed with the six seconds that were left.
    frame_after(r, 5.99);
    QVERIFY(r.screen->is_waiting());
    QCOMPARE(bar->value(), 10);
    frame_after(r, 0.01);
    QVERIFY(!r.screen->is_waiting());
    const AnswerResult result = r.screen->session->results().last();
    QVERIFY(result.timed_out);
    QCOMPARE(result.seconds, double(RoundFixture::TIME_LIMIT));
}

// Buying stops the clock for as long as the dialog is open: 20 seconds pass in it, twice the
// limit, and the question is still there to be helped afterwards.
void TestQuestionClock::a_hint_bought_under_the_stopped_clock_helps_the_same_question()
{
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    r.services().player.set_hints(0);
    r.services().player.set_points(100);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QTest::mouseClick(r.screen->findChild<QPushButton *>(u"Hint"_s), Qt::LeftButton);
    QVERIFY(r.services().router.has_modal());
    frame_after(r, 2 * RoundFixture::TIME_LIMIT);
    QTest::mouseClick(r.services().router.modal()->findChild<QPushButton *>(u"Confirm"_s), Qt::LeftButton);
    QVERIFY(!r.services().router.has_modal());
    QVERIFY(QTest::qWaitFor([&r] { return r.services().player.points() == 100 - RoundFixture::HINT_PRICE; }));
    QVERIFY(r.screen->is_waiting());
    QCOMPARE(r.screen->session->index(), 0);
    QCOMPARE(r.services().player.hints(), 0);
    int removed = 0;
    for (QPushButton *option : r.screen->widget()->findChildren<QPushButton *>())
        removed += option->isEnabled() ? 0 : 1;
    QCOMPARE(removed, 2);
}

void TestQuestionClock::the_clock_shows_its_seconds_and_warns_in_the_last_fifth()
{
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    auto *timer = r.screen->findChild<CountdownBar *>();
    QVERIFY(timer && timer->isVisible());
    const auto shown = [&r] { return text_of(r.screen, u"TimeLeft"_s); };
    const auto seconds = [](int n) { return Translations::text(u"TIMER_SECONDS"_s, {{u"n"_s, n}}); };
    QCOMPARE(shown(), seconds(10));
    QCOMPARE(timer->bar()->accessibleName(), Translations::text(u"TIMER_NAME"_s));
    frame_after(r, 4.5);
    QCOMPARE(shown(), seconds(6)); // 5.5 s left: the second under way counts
    QCOMPARE(timer->bar()->accessibleDescription(), Translations::text(u"TIMER_LEFT"_s, {{u"n"_s, 6}}));
    // 4.5 and 3.49 make 7.99, which leaves 2.01 seconds, just above the fifth of ten at which the
    // warning begins.
    frame_after(r, 3.49);
    QVERIFY(!timer->is_warning());
    QCOMPARE(Variation::of(timer->bar()), QString());
    // The last fifth of ten seconds: two left.
    frame_after(r, 0.01);
    QVERIFY(timer->is_warning());
    QCOMPARE(Variation::of(timer->bar()), u"WarningProgressBar"_s);
    QCOMPARE(shown(), seconds(2));
    // The next question starts plain again.
    frame_after(r, 2);
    r.pause(false);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    // The same bar serves the next question, so the warning has to be taken back or that question
    // would start in the warning look.
    QVERIFY(!timer->is_warning());
    QCOMPARE(shown(), seconds(10));
}

void TestQuestionClock::the_last_seconds_tick_softly_data()
{
    QTest::addColumn<bool>("sound");
    QTest::newRow("sound on") << true;
    QTest::newRow("sound off") << false;
}

void TestQuestionClock::the_last_seconds_tick_softly()
{
    QFETCH(bool, sound);
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    r.services().settings.set_value(Settings::SFX_ENABLED, sound);
    wait_for_sounds(r.services());
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QSignalSpy played(&r.services().sfx, &Sfx::started);
    QList<double> ticks_at; // seconds into the question
    double now = 0;
    // The loop ends with the time-out at 10 seconds. Steps of a quarter are exact in binary, so
    // the sums meet 5, 6 and so on exactly and the lists can be compared as they are.
    while (r.screen->is_waiting()) {
        frame_after(r, 0.25);
        now += 0.25;
        // Emptied after each frame, so a tick is dated to the frame that played it; other sounds,
        // such as the verdict's, are passed over.
        for (; !played.isEmpty(); played.removeFirst()) {
            if (played.first().at(0).toString() == u"tick"_s)
                ticks_at << now;
        }
    }
    // One soft tick as each of the last five seconds begins; none before, none without sound.
    QCOMPARE(ticks_at, sound ? (QList<double>{5, 6, 7, 8, 9}) : QList<double>());
}

// Under reduced motion the bar shows whole seconds, rounded up. At 0.3 and 0.9 seconds gone it
// still stands at ten; at 1.1 there are 8.9 left and it shows nine.
void TestQuestionClock::reduced_motion_keeps_the_bar_still()
{
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    r.services().settings.set_value(Settings::REDUCED_MOTION_ENABLED, true);
    // Reduced motion is a static switch that outlives the round. The guard turns it off again even
    // when a check fails and returns early, so later tests start with motion.
    const auto restore = qScopeGuard([] { Motion::set_reduced(false); });
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    auto *bar = r.screen->findChild<QProgressBar *>();
    const int full = bar->value();
    frame_after(r, 0.3);
    QCOMPARE(bar->value(), full);
    frame_after(r, 0.6);
    QCOMPARE(bar->value(), full);
    // It moves once a whole second is gone, by a whole second.
    frame_after(r, 0.2);
    QCOMPARE(bar->value(), full - 1000);
}

// The limit is exactly ten seconds, so the one announcement falls at the very start of the
// question. The spy is therefore made before the round opens.
void TestQuestionClock::the_last_ten_seconds_are_spoken_once()
{
    QSignalSpy said(&Announcer::instance(), &Announcer::announced);
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    for (int i = 0; i < 40 && r.screen->is_waiting(); ++i)
        frame_after(r, 0.25);
    QStringList about_time;
    for (const auto &call : said) {
        const QString text = call.at(1).toString();
        // Tries the text for 0 to 10 seconds left and ignores other announcements, so a count-down
        // spoken second by second would show up as extra entries.
        for (int n = 0; n <= 10; ++n) {
            if (text == Translations::text(u"TIMER_LEFT"_s, {{u"n"_s, n}}))
                about_time << text;
        }
    }
    QCOMPARE(about_time, QStringList{Translations::text(u"TIMER_LEFT"_s, {{u"n"_s, 10}})});
}

// Minimising needs no second window and returns early. Otherwise the other window is shown and
// activated, and the wait is there because the window system may hand over the input some time
// after it is asked.
void TestQuestionClock::leave_window(QWidget *window, bool minimise, QWidget &other)
{
    if (minimise) {
        window->setWindowState(Qt::WindowMinimized);
        return;
    }
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!window->isActiveWindow());
}

void TestQuestionClock::return_to_window(QWidget *window, bool minimise)
{
    if (minimise)
        window->setWindowState(Qt::WindowNoState);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Turns one setting into two switches of the round: Relaxed sets the first, Off the second and
// Normal neither. The bonus is the same for all three, so a difference in points comes from the
// limits.
RoundFixture::Options TestQuestionClock::with_limits(Settings::TimeLimits limits)
{
    RoundFixture::Options options;
    options.relaxed_time = limits == Settings::TimeLimits::Relaxed;
    options.no_time_limits = limits == Settings::TimeLimits::Off;
    // Three points for an answer within three seconds.
    options.speed_bonus = QJsonArray{QJsonObject{{u"within_seconds"_s, 3}, {u"points"_s, 3}}};
    return options;
}

void TestQuestionClock::time_limits_decide_the_clock_and_the_speed_bonus_data()
{
    QTest::addColumn<Settings::TimeLimits>("limits");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<int>("speed");
    QTest::newRow("normal") << Settings::TimeLimits::Normal << true << 3;
    QTest::newRow("relaxed") << Settings::TimeLimits::Relaxed << true << 3;
    QTest::newRow("off") << Settings::TimeLimits::Off << false << 0;
}

// Answers after 1 second, inside the bonus's three, then lets 30 pass on the next question, beyond
// both the plain 10 and the relaxed 20. Relaxed limits keep the bonus; without limits the clock,
// the bonus and the time-out all go, but the seconds are still recorded.
void TestQuestionClock::time_limits_decide_the_clock_and_the_speed_bonus()
{
    QFETCH(Settings::TimeLimits, limits);
    QFETCH(bool, clock);
    QFETCH(int, speed);
    Round r = RoundFixture::open(RoundFixture::TIMED, with_limits(limits));
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    auto *timer = r.screen->findChild<CountdownBar *>();
    QCOMPARE(timer->isVisible(), clock);
    // A quick right answer earns the speed bonus only where a clock ran.
    frame_after(r, 1);
    RoundFixture::answer(r.screen, true);
    QCOMPARE(r.screen->session->results().last().points.speed, speed);
    QCOMPARE(r.screen->session->results().last().points.total, RoundFixture::POINTS + speed);
    r.pause(true);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    // Far past every limit the question still waits without a clock.
    frame_after(r, 3 * RoundFixture::TIME_LIMIT);
    QCOMPARE(r.screen->is_waiting(), !clock);
    QCOMPARE(timer->isVisible(), clock);
    if (!clock) {
        RoundFixture::answer(r.screen, true);
        QVERIFY(!r.screen->session->results().last().timed_out);
        QCOMPARE(r.screen->session->results().last().seconds, 3.0 * RoundFixture::TIME_LIMIT);
    }
}

void TestQuestionClock::ready_ends_a_memorise_phase_without_limits()
{
    Round r = RoundFixture::open(RoundFixture::TIMED, with_limits(Settings::TimeLimits::Off));
    QVERIFY(r.screen);
    answer_up_to_the_memorised_text(r);
    // The content stays, without a bar, far beyond its four seconds.
    QCOMPARE(text_of(r.screen, u"MemorizeText"_s), u"Seven"_s);
    auto *ready = r.screen->findChild<QPushButton *>(u"Ready"_s);
    QVERIFY(ready && ready->isVisible());
    QVERIFY(!r.screen->findChild<CountdownBar *>()->isVisible());
    frame_after(r, 60);
    QVERIFY(!r.screen->widget());
    QCOMPARE(text_of(r.screen, u"MemorizeText"_s), u"Seven"_s);
    // Named for a screen reader, and the focus is on it: the keyboard ends the phase at once.
    QCOMPARE(ready->text(), Translations::text(u"MEMORIZE_READY"_s));
    QCOMPARE(QApplication::focusWidget(), ready);
    QCOMPARE(r.screen->findChild<QPushButton *>(u"Quit"_s)->nextInFocusChain(), ready);
    // Space presses a focused button, so this ends the phase without the mouse. The figure's phase
    // below is ended by a click to cover the other way.
    QTest::keyClick(ready, Qt::Key_Space);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(text_of(r.screen, u"QuestionText"_s), u"Green?"_s);
    QVERIFY(!r.screen->findChild<QLabel *>(u"MemorizeText"_s));
    QVERIFY(!r.screen->findChild<CountdownBar *>()->isVisible());
    // The figure's phase waits for the player the same way.
    RoundFixture::answer(r.screen, true);
    r.pause(true);
    QVERIFY(r.screen->findChild<FigureView *>());
    frame_after(r, 60);
    QVERIFY(!r.screen->widget());
    QTest::mouseClick(r.screen->findChild<QPushButton *>(u"Ready"_s), Qt::LeftButton);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(text_of(r.screen, u"QuestionText"_s), u"Black?"_s);
}

void TestQuestionClock::a_right_verdict_stays_longer_with_eased_limits_data()
{
    QTest::addColumn<Settings::TimeLimits>("limits");
    QTest::addColumn<double>("verdict_s");
    QTest::newRow("normal") << Settings::TimeLimits::Normal << 1.0;
    QTest::newRow("relaxed") << Settings::TimeLimits::Relaxed << 2.0;
    QTest::newRow("off") << Settings::TimeLimits::Off << 2.0;
}

void TestQuestionClock::a_right_verdict_stays_longer_with_eased_limits()
{
    QFETCH(Settings::TimeLimits, limits);
    QFETCH(double, verdict_s);
    Round r = RoundFixture::open(RoundFixture::TIMED, with_limits(limits));
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    RoundFixture::answer(r.screen, true);
    r.clock->advance(verdict_s - 0.01);
    // The session moves to index 1 as soon as the answer is judged, while the screen still shows
    // the verdict, so the index alone does not tell that the next question is up.
    QCOMPARE(r.screen->session->index(), 1);
    QVERIFY(!r.screen->is_waiting());
    QVERIFY(text_of(r.screen, u"Feedback"_s).startsWith(Translations::text(u"FEEDBACK_CORRECT"_s)));
    r.clock->advance(0.01);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(text_of(r.screen, u"Feedback"_s), QString());
}

// The phase runs for 1 of its 4 seconds, then 60 pass while the player is away, and the remaining
// 3 must still be given in full.
void TestQuestionClock::leaving_the_window_pauses_the_memorise_phase()
{
    Round r = RoundFixture::open(RoundFixture::TIMED);
    QVERIFY(r.screen);
    answer_up_to_the_memorised_text(r);
    QWidget *window = r.screen->window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *bar = r.screen->findChild<QProgressBar *>();
    frame_after(r, 1);
    QWidget other;
    leave_window(window, false, other);
    frame_after(r, 30);
    QVERIFY(!r.screen->widget());
    QCOMPARE(bar->value(), 3000);
    // A dialog opened and closed meanwhile does not end the pause early.
    QTest::mouseClick(r.screen->findChild<QPushButton *>(u"Quit"_s), Qt::LeftButton);
    QTest::mouseClick(r.services().router.modal()->findChild<QPushButton *>(u"Cancel"_s), Qt::LeftButton);
    // Being away and having a dialog open are separate reasons to pause. Closing the dialog lifts
    // one of them, and the other must hold until the window is active again.
    QVERIFY(r.screen->is_paused());
    r.clock->advance(30);
    QVERIFY(!r.screen->widget());
    return_to_window(window, false);
    QVERIFY(QTest::qWaitFor([&r] { return !r.screen->is_paused(); }));
    // The three seconds it had left, to the millisecond.
    r.clock->advance(2.99);
    // Lets queued events run first, so that a phase ended too early would show in the next check.
    QCoreApplication::processEvents();
    QVERIFY(!r.screen->widget());
    r.clock->advance(0.01);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(text_of(r.screen, u"QuestionText"_s), u"Green?"_s);
    // The question's own limit starts whole after the phase.
    QCOMPARE(bar->maximum(), RoundFixture::TIME_LIMIT * 1000);
    QCOMPARE(bar->value(), bar->maximum());
}

QTEST_MAIN(TestQuestionClock)
#include "test_question_clock.moc"
