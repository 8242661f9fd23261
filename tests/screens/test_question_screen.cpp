/*
 * Plays questions one by one and compares what the screen shows with the session and the player
 * behind it. A test opens a stage at a chosen window size or with chosen options, gives right or
 * wrong answers, and reads labels, buttons and geometry while the verdict is still on show. Moving
 * the manual clock past the pause brings the next question, or the result after the last one. The
 * order matters: a question must be answerable before it is answered, and the pause must run
 * before the next one is expected. Tests about later questions first answer the earlier ones
 * right.
 */
#include "ManualClock.h"
#include "RoundFixture.h"
#include "screens/QuestionScreen.h"
#include "services/Ads.h"
#include "services/Player.h"
#include "services/Settings.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/LayoutScale.h"
#include "ui/QuestionLayout.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"
#include "ui/answers/AnswerWidget.h"
#include "ui/components/CharacterView.h"
#include "ui/components/GradientBackground.h"
#include "ui/components/ProgressDots.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// The question screen over a small content root, offline, answered through the widgets' named
// elements. The clock stands still until a test moves it, so every verdict can be looked at during
// its pause.
class TestQuestionScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, and the test then runs once for each row.
    void answers_of_each_kind_are_judged_data();
    void answers_of_each_kind_are_judged();
    void verdict_pauses_before_the_next_question_data();
    void verdict_pauses_before_the_next_question();
    void round_points_never_go_below_zero();
    void streak_shows_the_combo_until_a_wrong_answer();
    void already_scored_question_pays_nothing();
    void question_opens_with_its_chrome();
    void refused_start_leaves_without_asking();
    void unknown_section_plays_the_first_one();
    void sizes_follow_the_window_data();
    void sizes_follow_the_window();
    void demo_combo_opens_every_question();
    void landscape_photo_difference_is_wide();
    void a_whole_round_of_every_kind_reaches_the_result();
    void the_verdict_stands_beside_its_answer_data();
    void the_verdict_stands_beside_its_answer();
    void a_wrong_verdict_waits_for_the_player_data();
    void a_wrong_verdict_waits_for_the_player();
    void a_wrong_word_stays_crossed_beside_the_right_one();

private:
    using Round = RoundFixture::Opened;
    static QString text_of(QWidget *screen, const QString &name);
    // Answers the question on show and returns the feedback line shown for it.
    static QString answer(Round &r, bool right);
};

QString TestQuestionScreen::text_of(QWidget *screen, const QString &name)
{
    // A missing label gives a marker with its name, such as <no Combo>, so the comparison fails
    // with a readable message where a null pointer would crash the test.
    auto *label = screen->findChild<QLabel *>(name);
    return label ? label->text() : u"<no %1>"_s.arg(name);
}

// The clock is not moved here, so the verdict is still on show when this returns and the caller
// decides when its pause runs. If the question never becomes answerable, the marker text makes the
// caller's comparison fail.
QString TestQuestionScreen::answer(Round &r, bool right)
{
    if (!RoundFixture::wait_answerable(*r.s))
        return u"<not answerable>"_s;
    RoundFixture::answer(r.screen, right);
    return text_of(r.screen, u"Feedback"_s);
}

void TestQuestionScreen::answers_of_each_kind_are_judged_data()
{
    // How many questions to answer before the one under test. The mixed stage asks its kinds in a
    // fixed order, so 0 is the choice, 1 the typed answer, 2 the letters, 3 the figure difference
    // and 4 the photo difference.
    QTest::addColumn<int>("skip");
    QTest::addColumn<bool>("right");
    QTest::newRow("choice right") << 0 << true;
    QTest::newRow("choice wrong") << 0 << false;
    QTest::newRow("typed right") << 1 << true;
    QTest::newRow("typed wrong") << 1 << false;
    QTest::newRow("letters right") << 2 << true;
    QTest::newRow("letters wrong") << 2 << false;
    QTest::newRow("figure difference right") << 3 << true;
    QTest::newRow("figure difference wrong") << 3 << false;
    QTest::newRow("photo difference right") << 4 << true;
    QTest::newRow("photo difference wrong") << 4 << false;
}

void TestQuestionScreen::answers_of_each_kind_are_judged()
{
    QFETCH(int, skip);
    QFETCH(bool, right);
    Round r = RoundFixture::open(RoundFixture::MIXED);
    QVERIFY(r.screen);
    for (int i = 0; i < skip; ++i) {
        answer(r, true);
        r.pause(true);
    }
    const QString line = answer(r, right);
    // The skipped questions count too: with skip at 3, the answer under test is the fourth result.
    QCOMPARE(r.screen->session->results().size(), skip + 1);
    QCOMPARE(r.screen->session->results().last().correct, right);
    // The amount does not grow with the streak: the photo difference is the fifth right answer in
    // a row and still shows +7. The marks around the amount isolate it as left-to-right text, so
    // the sign stays in front in right-to-left languages.
    QCOMPARE(line, right ? Translations::text(u"FEEDBACK_CORRECT"_s) + u"  \u2066+7\u2069"_s
                         : Translations::text(u"FEEDBACK_WRONG"_s) + u"  \u2066-2\u2069"_s);
    auto *feedback = r.screen->findChild<QLabel *>(u"Feedback"_s);
    QCOMPARE(feedback->palette().color(QPalette::WindowText), ThemeBuilder::verdict_text(right));
    QCOMPARE(r.screen->findChild<CharacterView *>(u"Character"_s)->mood(), right ? u"happy"_s : u"sad"_s);
    // During the verdict the screen takes no answer and sells no hint. Both come back with the
    // next question.
    QVERIFY(!r.screen->is_waiting());
    QVERIFY(!r.screen->findChild<QPushButton *>(u"Hint"_s)->isEnabled());
}

void TestQuestionScreen::verdict_pauses_before_the_next_question_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right: 1.0 s") << true;
    QTest::newRow("wrong: 4 s without input") << false;
}

void TestQuestionScreen::verdict_pauses_before_the_next_question()
{
    QFETCH(bool, right);
    Round r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    answer(r, right);
    const double pause = right ? QuestionScreen::FEEDBACK_RIGHT_S : QuestionScreen::FEEDBACK_WRONG_S;
    // Stops a hundredth of a second before the end of the pause, so the two steps together prove
    // that it is neither shorter nor longer than the constant.
    r.clock->advance(pause - 0.01);
    // The session moves on as soon as the answer is judged, so its index is already 1 while the
    // screen still shows the verdict on the first question.
    QCOMPARE(r.screen->session->index(), 1);
    QVERIFY(!r.screen->is_waiting());
    QVERIFY(!text_of(r.screen, u"Feedback"_s).isEmpty());
    r.clock->advance(0.01);
    QVERIFY(r.screen->is_waiting());
    QCOMPARE(text_of(r.screen, u"Feedback"_s), QString());
    QCOMPARE(r.screen->findChild<CharacterView *>(u"Character"_s)->mood(), u"thinking"_s);
    QVERIFY(r.screen->findChild<QPushButton *>(u"Hint"_s)->isEnabled());
}

void TestQuestionScreen::round_points_never_go_below_zero()
{
    Round r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    QCOMPARE(text_of(r.screen, u"RoundPoints"_s), u"0"_s);
    QStringList shown;
    QStringList lines;
    const bool answers[] = {true, false, false, false, false};
    for (bool right : answers) {
        lines << answer(r, right);
        shown << text_of(r.screen, u"RoundPoints"_s);
        r.pause(right);
    }
    // The round's points go 7, 5, 3, 1 and then 0: the last penalty would give 1 - 2 = -1 and is
    // cut off at zero. The feedback line still names the full -2, as the next comparison shows.
    QCOMPARE(shown, (QStringList{u"7"_s, u"5"_s, u"3"_s, u"1"_s, u"0"_s}));
    const QString wrong = Translations::text(u"FEEDBACK_WRONG"_s) + u"  \u2066-2\u2069"_s;
    QCOMPARE(lines, (QStringList{Translations::text(u"FEEDBACK_CORRECT"_s) + u"  \u2066+7\u2069"_s, wrong,
                                 wrong, wrong, wrong}));
}

void TestQuestionScreen::streak_shows_the_combo_until_a_wrong_answer()
{
    Round r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    QStringList combos;
    const bool answers[] = {true, true, true, false, true};
    for (bool right : answers) {
        answer(r, right);
        combos << text_of(r.screen, u"Combo"_s);
        r.pause(right);
        // The combo stays while the next question opens, until its answer sets it again.
        if (!r.screen->session->is_finished())
            QCOMPARE(text_of(r.screen, u"Combo"_s), combos.last());
    }
    const auto combo = [](int n) { return Translations::text(u"COMBO"_s, {{u"n"_s, n}}); };
    // A combo needs a streak of at least two. The five answers make streaks of 1, 2, 3, 0 and 1,
    // so only the second and third show a text.
    QCOMPARE(combos, (QStringList{QString(), combo(2), combo(3), QString(), QString()}));
}

void TestQuestionScreen::already_scored_question_pays_nothing()
{
    Round r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    // Scored in an earlier round: right or wrong, the answer neither pays nor costs.
    RoundSummary earlier;
    // Marks the stage's first two questions as scored, by ids built from the stage and the
    // question's place in it. This happens after the round has opened, so the screen has to notice
    // scored questions when they are answered and cannot rely on what was known at the start.
    earlier.section_id = RoundFixture::SECTION;
    earlier.stage = RoundFixture::CHOICES;
    earlier.newly_scored = {u"x-%1-1"_s.arg(RoundFixture::CHOICES), u"x-%1-2"_s.arg(RoundFixture::CHOICES)};
    r.services().player.apply_round(earlier);
    const QString scored = Translations::text(u"FEEDBACK_ALREADY_SCORED"_s);
    // The note takes the place of the signed amount, so these lines carry neither a number nor the
    // isolating marks.
    QCOMPARE(answer(r, true), Translations::text(u"FEEDBACK_CORRECT"_s) + u"  "_s + scored);
    r.pause(true);
    QCOMPARE(answer(r, false), Translations::text(u"FEEDBACK_WRONG"_s) + u"  "_s + scored);
    QCOMPARE(text_of(r.screen, u"RoundPoints"_s), u"0"_s);
}

void TestQuestionScreen::question_opens_with_its_chrome()
{
    Round r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    auto *dots = r.screen->findChild<ProgressDots *>();
    QCOMPARE(dots->total(), 5);
    auto *hint = r.screen->findChild<QPushButton *>(u"Hint"_s);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), Translations::text(u"HINT_BUTTON"_s, {{u"n"_s, r.services().player.hints()}}));
    // The button must follow the player's hints at once: the text is compared again with no new
    // question and no event processing in between.
    r.services().player.set_hints(7);
    QCOMPARE(hint->text(), Translations::text(u"HINT_BUTTON"_s, {{u"n"_s, 7}}));
    QCOMPARE(text_of(r.screen, u"QuestionText"_s), u"Red?"_s);
    QVERIFY(!r.screen->findChild<QProgressBar *>()->isVisible()); // no time limit
}

void TestQuestionScreen::refused_start_leaves_without_asking()
{
    Round r = RoundFixture::open(RoundFixture::NOT_READY);
    // The screen itself still opens when the stage cannot be played. It shows the reason where the
    // question would stand and has no session, so code that reaches for the session must expect
    // null here.
    QVERIFY(r.screen);
    QCOMPARE(text_of(r.screen, u"QuestionText"_s), Translations::text(u"STAGE_NOT_READY"_s));
    QVERIFY(!r.screen->session);
    QVERIFY(!r.screen->findChild<QPushButton *>(u"Hint"_s)->isVisible());
    QVERIFY(!r.screen->findChild<AnswerWidget *>());
    // With no round running there is nothing to lose, so Quit leaves at once without the dialog.
    QTest::mouseClick(r.screen->findChild<QPushButton *>(u"Quit"_s), Qt::LeftButton);
    QVERIFY(!r.services().router.has_modal());
    QVERIFY(r.s->settle());
    QCOMPARE(r.services().router.current(), u"stage_select"_s);
}

void TestQuestionScreen::unknown_section_plays_the_first_one()
{
    // Only the section falls back to the first one. The stage asked for is kept, and the
    // background's colours and image are those of the section really played.
    Round r = RoundFixture::open(2, {.section = u"nowhere"_s});
    QVERIFY(r.screen);
    QVERIFY(r.screen->session);
    QCOMPARE(r.screen->session->section_id(), RoundFixture::SECTION);
    QCOMPARE(r.screen->session->stage(), 2);
    auto *background = r.screen->findChild<GradientBackground *>();
    QCOMPARE(background->top_color(), QColor(u"#EFEAFF"_s));
    QCOMPARE(background->bottom_color(), QColor(u"#D8CCFF"_s));
    QCOMPARE(background->image_name(), u"map:logic"_s);
}

void TestQuestionScreen::sizes_follow_the_window_data()
{
    // The expected sizes are in canvas pixels and go through LayoutScale::px before they are
    // compared. That is why the 720 and 360 pixel wide portrait windows can share the same
    // numbers.
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("text_size");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("centred");
    // Sizes in canvas pixels: every portrait window shows the canvas's own tall look at its scale.
    QTest::newRow("tall portrait") << QSize(720, 1280) << 54 << 310 << true;
    QTest::newRow("laptop's first window") << QSize(720, 957) << 54 << 310 << true;
    QTest::newRow("phone") << QSize(360, 640) << 54 << 310 << true;
    QTest::newRow("landscape") << QSize(1280, 720) << 30 << 170 << false;
    QTest::newRow("small landscape") << QSize(640, 360) << 30 << 170 << false;
}

void TestQuestionScreen::sizes_follow_the_window()
{
    QFETCH(QSize, window);
    QFETCH(int, text_size);
    QFETCH(int, side);
    QFETCH(bool, centred);
    Round r = RoundFixture::open(RoundFixture::CHOICES, {.window = window});
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(r.screen->findChild<QLabel *>(u"QuestionText"_s)->font().pixelSize(),
             LayoutScale::px(text_size));
    // The character stands at its placement's size unless the card beside it would get too narrow:
    // then it gives way, down to its least size.
    auto *character = r.screen->findChild<CharacterView *>(u"Character"_s);
    const int card = r.screen->findChild<QWidget *>(u"Card"_s)->width();
    QCOMPARE(character->width(), character->height());
    QVERIFY(character->width() <= LayoutScale::px(side));
    // One of three things must hold: the character has its full size, the card has reached its
    // least width, or the character cannot shrink further. The pixel taken off the card's width
    // allows for rounding when sizes are scaled.
    QVERIFY2(character->width() == LayoutScale::px(side) ||
                 card >= LayoutScale::px(QuestionLayout::CARD_MIN_WIDTH) - 1 ||
                 character->width() == LayoutScale::px(QuestionLayout::MIN_SIDE),
             qPrintable(u"character %1, card %2"_s.arg(character->width()).arg(card)));
    // The card keeps the height of the full-size character even where the character itself had to
    // shrink.
    QVERIFY(r.screen->findChild<QWidget *>(u"Card"_s)->minimumHeight() >= LayoutScale::px(side));
    // Centred answers have as much room above them as below in their area.
    QWidget *answer_area = r.screen->findChild<QWidget *>(u"AnswerArea"_s);
    // Lets pending layout work finish first; the positions read below could otherwise be those
    // from before it.
    QCoreApplication::processEvents();
    // The answers' rectangle in the coordinates of the area around them, since the widget need not
    // be its direct child.
    const QRect in_area(r.screen->widget()->mapTo(answer_area, QPoint()), r.screen->widget()->size());
    const int top_room = in_area.top();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. In an area 100
    // high, answers 60 high starting at 20 have their bottom at 79, which leaves 100 - 79 - 1 = 20
    // below them.
    const int bottom_room = answer_area->height() - in_area.bottom() - 1;
    // Centring may be off by a pixel or two through rounding. In landscape the answers start at
    // the very top of their area.
    if (centred)
        QVERIFY2(qAbs(top_room - bottom_room) <= 2,
                 qPrintable(u"%1 above, %2 below"_s.arg(top_room).arg(bottom_room)));
    else
        QCOMPARE(top_room, 0);
}

void TestQuestionScreen::demo_combo_opens_every_question()
{
    Round r = RoundFixture::open(RoundFixture::CHOICES, {.demo_combo = true});
    QVERIFY(r.screen);
    const QString five = Translations::text(u"COMBO"_s, {{u"n"_s, 5}});
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    // The demo option puts a combo of five on show before anything has been answered. It changes
    // only the text: the answer below replaces it with the real streak.
    QCOMPARE(text_of(r.screen, u"Combo"_s), five);
    answer(r, true);
    QCOMPARE(text_of(r.screen, u"Combo"_s), QString()); // a streak of one: the real combo text
    r.pause(true);
    QCOMPARE(text_of(r.screen, u"Combo"_s), five);
}

void TestQuestionScreen::landscape_photo_difference_is_wide()
{
    Round r = RoundFixture::open(RoundFixture::MIXED, {.window = QSize(1280, 720)});
    QVERIFY(r.screen);
    // Four right answers lead to the photo difference, the last question of the mixed stage.
    for (int i = 0; i < 4; ++i) {
        answer(r, true);
        r.pause(true);
    }
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    // Both difference questions use the same kind of answer widget. The picture tells that this is
    // the one with the photo.
    QVERIFY(!r.screen->session->current().picture().isEmpty());
    // The question's column is a third of the body: the character gives way to the card, to its least.
    QCOMPARE(r.screen->findChild<CharacterView *>(u"Character"_s)->size(),
             QSize(QuestionLayout::MIN_SIDE, QuestionLayout::MIN_SIDE));
    // Compared without LayoutScale::px, as the character's size above is: in a window of 1280 by
    // 720 a canvas pixel is one pixel of the window.
    QCOMPARE(r.screen->findChild<QLabel *>(u"QuestionText"_s)->font().pixelSize(), 30);
    QCoreApplication::processEvents();
    QWidget *card = r.screen->findChild<QWidget *>(u"Card"_s);
    QWidget *area = r.screen->findChild<QWidget *>(u"AnswerArea"_s);
    QWidget *body = area->parentWidget();
    // Everything is measured in the body's coordinates, because the card and the answers sit in
    // different columns.
    const QRect card_box(card->mapTo(body, QPoint()), card->size());
    // The answers take twice the question's share of the width, as far as the question's longest word
    // leaves room (in a 1:1 layout they would be as wide as the question).
    const int question_width = card_box.right() + 1;
    // The question's width is counted from the body's left edge to the card's right one, margin
    // included. A card 400 wide at x = 16 gives 416, so the answers may be from 748.8 to 836 wide.
    QVERIFY2(area->width() >= 1.8 * question_width && area->width() <= 2 * question_width + 4,
             qPrintable(u"answers %1, question %2"_s.arg(area->width()).arg(question_width)));
    // Feedback and hint stand under the card, in the question's column.
    for (const QString &name : {u"Feedback"_s, u"Hint"_s}) {
        QWidget *w = r.screen->findChild<QWidget *>(name);
        const QRect box(w->mapTo(body, QPoint()), w->size());
        QVERIFY2(box.top() >= card_box.bottom() && box.right() <= card_box.right() + 1, qPrintable(name));
    }
}

void TestQuestionScreen::a_whole_round_of_every_kind_reaches_the_result()
{
    Round r = RoundFixture::open(RoundFixture::MIXED);
    QVERIFY(r.screen);
    QStringList kinds;
    for (int i = 0; i < 5; ++i) {
        QVERIFY(RoundFixture::wait_answerable(*r.s));
        // The kind is noted before the answer, while the widget certainly belongs to the question
        // being asked.
        kinds << r.screen->widget()->metaObject()->className();
        QCOMPARE(answer(r, true), Translations::text(u"FEEDBACK_CORRECT"_s) + u"  \u2066+7\u2069"_s);
        // The last pause is held back so that the round's points can be read from the question
        // screen before the result takes its place.
        if (i < 4)
            r.pause(true);
    }
    QCOMPARE(kinds, (QStringList{u"ChoiceAnswers"_s, u"InputAnswer"_s, u"LettersAnswer"_s,
                                 u"DifferenceAnswer"_s, u"DifferenceAnswer"_s}));
    QCOMPARE(text_of(r.screen, u"RoundPoints"_s), u"35"_s);
    r.pause(true);
    QVERIFY(r.s->settle());
    QCOMPARE(r.services().router.current(), u"result"_s);
    QWidget *result = r.services().router.screen();
    // Applied to the player: every answer's points, three new stars and their bonus.
    QCOMPARE(r.services().player.points(), 5 * RoundFixture::POINTS + 3 * 5);
    QCOMPARE(r.services().player.stars(RoundFixture::SECTION, RoundFixture::MIXED), 3);
    QCOMPARE(r.services().player.scored_ids().size(), 5);
    // And shown.
    QCOMPARE(text_of(result, u"Title"_s), Translations::text(u"RESULT_PASSED"_s));
    QCOMPARE(text_of(result, u"RESULT_CORRECT"_s), u"5"_s);
    QCOMPARE(text_of(result, u"RESULT_WRONG"_s), u"0"_s);
    QCOMPARE(text_of(result, u"RESULT_POINTS"_s), u"+35"_s);
    QCOMPARE(text_of(result, u"RESULT_BONUS"_s), u"+15"_s);
    QCOMPARE(r.services().ads.rounds_total(), 1);

    // Replay opens the stage again in this screen's place; its answers have paid before.
    QTest::mouseClick(result->findChild<QPushButton *>(u"Replay"_s), Qt::LeftButton);
    QVERIFY(r.s->settle());
    // The fixture's pointer still means the screen of the first round, which the result has
    // replaced. It has to be looked up again before anything else uses it.
    r.screen = RoundFixture::question_screen(*r.s);
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(r.screen->session->stage(), RoundFixture::MIXED);
    QCOMPARE(answer(r, true), Translations::text(u"FEEDBACK_CORRECT"_s) + u"  "_s +
                                  Translations::text(u"FEEDBACK_ALREADY_SCORED"_s));
}

void TestQuestionScreen::the_verdict_stands_beside_its_answer_data()
{
    QTest::addColumn<QSize>("window");
    // The number of questions to answer first, which picks the kind of answer by its place in the
    // mixed stage.
    QTest::addColumn<int>("question");
    QTest::newRow("choice, portrait") << QSize(720, 1280) << 0;
    QTest::newRow("typed, portrait") << QSize(720, 1280) << 1;
    QTest::newRow("letters, portrait") << QSize(720, 1280) << 2;
    QTest::newRow("choice, landscape") << QSize(1280, 720) << 0;
    QTest::newRow("letters, landscape") << QSize(1280, 720) << 2;
}

void TestQuestionScreen::the_verdict_stands_beside_its_answer()
{
    QFETCH(QSize, window);
    QFETCH(int, question);
    RoundFixture::Options options;
    options.window = window;
    Round r = RoundFixture::open(RoundFixture::MIXED, options);
    QVERIFY(r.screen);
    for (int i = 0; i < question; ++i) {
        answer(r, true);
        r.pause(true);
    }
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    // Taken before the answer. It stays the current widget through the pause, because the next
    // question has not opened yet.
    QWidget *widget = r.screen->widget();
    answer(r, false);
    // Gives the layout real time to make room for the feedback. The screen's own clock stands
    // still meanwhile, so the verdict cannot go away during the wait.
    QTest::qWait(20);
    auto *feedback = r.screen->findChild<QLabel *>(u"Feedback"_s);
    QVERIFY(!feedback->text().isEmpty());
    // Right under the answers, not at the far end of their column.
    const int answers_end = widget->mapTo(r.screen, QPoint(0, widget->height())).y();
    const int verdict_top = feedback->mapTo(r.screen, QPoint()).y();
    QVERIFY2(verdict_top >= answers_end && verdict_top - answers_end <= 2 * QuestionLayout::COLUMN_GAP,
             qPrintable(u"answers end at %1, the verdict starts at %2"_s.arg(answers_end).arg(verdict_top)));
}

void TestQuestionScreen::a_wrong_verdict_waits_for_the_player_data()
{
    QTest::addColumn<Settings::TimeLimits>("limits");
    QTest::addColumn<bool>("input");
    QTest::addColumn<bool>("goes_by_itself");
    QTest::newRow("no input: it goes after 4 s") << Settings::TimeLimits::Normal << false << true;
    QTest::newRow("a tap meanwhile: it waits") << Settings::TimeLimits::Normal << true << false;
    QTest::newRow("relaxed limits: it waits") << Settings::TimeLimits::Relaxed << false << false;
    QTest::newRow("no time limits: it waits") << Settings::TimeLimits::Off << false << false;
}

void TestQuestionScreen::a_wrong_verdict_waits_for_the_player()
{
    QFETCH(Settings::TimeLimits, limits);
    QFETCH(bool, input);
    QFETCH(bool, goes_by_itself);
    RoundFixture::Options options;
    // At most one of the two options is set. With normal limits both stay false, and the verdict
    // runs on its timer.
    options.relaxed_time = limits == Settings::TimeLimits::Relaxed;
    options.no_time_limits = limits == Settings::TimeLimits::Off;
    Round r = RoundFixture::open(RoundFixture::MIXED, options);
    QVERIFY(r.screen);
    // Answers the choice question, so that the typed one comes next.
    answer(r, true);
    r.pause(true);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    answer(r, false); // the typed question: the right answer shows under the field
    auto *go_on = r.screen->findChild<QPushButton *>(u"Continue"_s);
    QVERIFY(go_on->isVisible());
    QCOMPARE(go_on->text(), Translations::text(u"FEEDBACK_CONTINUE"_s));
    const QString shown = text_of(r.screen->widget(), u"CorrectAnswer"_s);
    QVERIFY(!shown.isEmpty());
    // The tap lands on the card and not on Continue. It must not move the round on: it only stops
    // the screen from going on by itself.
    if (input)
        QTest::mouseClick(r.screen->findChild<QWidget *>(u"Card"_s), Qt::LeftButton);
    r.clock->advance(QuestionScreen::FEEDBACK_WRONG_S - 0.01);
    // Two answers have been judged, so the index is 2 in every row although the second verdict is
    // still on show.
    QCOMPARE(r.screen->session->index(), 2);
    QVERIFY(!r.screen->is_waiting());
    r.clock->advance(0.01);
    // The full pause has now passed. Only the row with normal limits and no input has moved on to
    // the next question.
    QCOMPARE(r.screen->is_waiting(), goes_by_itself);
    if (!goes_by_itself) {
        // The right answer stays as long as the player wants to read it.
        r.clock->advance(60);
        QVERIFY(!r.screen->is_waiting());
        QCOMPARE(text_of(r.screen->widget(), u"CorrectAnswer"_s), shown);
        // Continue ends the wait without any further step of the clock.
        QTest::mouseClick(go_on, Qt::LeftButton);
        QVERIFY(RoundFixture::wait_answerable(*r.s));
    }
    // Both ways on meet here: the button is hidden again and the letters question is the current
    // one. The button belongs to the screen and not to one question, so the pointer is still good.
    QVERIFY(!go_on->isVisible());
    QCOMPARE(r.screen->session->current().type(), u"letters"_s);
}

void TestQuestionScreen::a_wrong_word_stays_crossed_beside_the_right_one()
{
    Round r = RoundFixture::open(RoundFixture::MIXED);
    QVERIFY(r.screen);
    // The letters question is the third of the mixed stage, so two right answers come first.
    for (int i = 0; i < 2; ++i) {
        answer(r, true);
        r.pause(true);
    }
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    answer(r, false);
    // Looked up after the answer and inside the answer widget, which shows both words during the
    // verdict.
    auto *given = r.screen->widget()->findChild<QLabel *>(u"GivenWord"_s);
    auto *word = r.screen->widget()->findChild<QLabel *>(u"Word"_s);
    QVERIFY(given && given->isVisible());
    // The fixture's wrong answer spells the word backwards. It stays on show crossed out, while
    // the right word beside it takes the colour of a right verdict.
    QCOMPARE(given->text(), u"TAC"_s);
    QVERIFY(given->font().strikeOut());
    QCOMPARE(word->text(), u"CAT"_s);
    QCOMPARE(word->palette().color(QPalette::WindowText), ThemeBuilder::verdict_text(true));
    // Side by side on one line, the player's own word first in reading order.
    QCOMPARE(given->y(), word->y());
    // The given word comes first in left-to-right order, so its x must be the smaller one.
    QVERIFY(given->x() < word->x());
}

// Creates the application that widgets need and runs the slots above. The moc output included
// below is required because the class is declared in this source file.
QTEST_MAIN(TestQuestionScreen)
#include "test_question_screen.moc"
