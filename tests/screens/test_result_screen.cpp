/*
 * Opens the result screen with hand-made round summaries and checks the labels, stars, sounds and
 * ways out it builds from them. open() starts the services, shows a bare stage_select screen and
 * goes on to the result, so the router has a map to come back to. A summary travels as JSON turned
 * into a map under the key summary, and rows that leave keys out show what the screen falls back
 * to. Stars are checked by moving the manual clock to set moments. The last test plays a real
 * round instead, to see which figures the question screen hands over.
 */
#include "ManualClock.h"
#include "RoundFixture.h"
#include "screens/QuestionScreen.h"
#include "screens/ResultScreen.h"
#include "services/Ads.h"
#include "services/Sfx.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/FxEffect.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"
#include "ui/components/CharacterView.h"
#include "ui/components/ModalDialog.h"
#include "ui/components/StarIcon.h"

#include <QAbstractAnimation>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// The result screen over the small round content (section "x" of five stages), opened on top of a
// stand-in stage map as the question screen leaves it.
class TestResultScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void shows_the_round_data();
    void shows_the_round();
    void stars_fill_on_their_timeline_data();
    void stars_fill_on_their_timeline();
    void a_filled_star_pops_and_settles();
    void every_opening_counts_one_finished_round();
    void next_and_replay_keep_the_stage_map_below();
    void stages_goes_back_to_the_stage_map();
    void a_failed_round_says_why_data();
    void a_failed_round_says_why();
    void a_played_round_counts_its_penalties();

private:
    // clock belongs to the services in s and is borrowed here. screen stays null when either step
    // of open() fails, so tests check it first.
    struct Opened {
        std::unique_ptr<TestServices> s;
        ManualClock *clock = nullptr;
        ResultScreen *screen = nullptr;
        Services &services() { return **s; }
    };
    static Opened open(const QJsonObject &summary, double animation_speed = 0,
                       const QString &language = QStringLiteral("en"));
    static QVariantMap params(const QJsonObject &summary);
    static void wait_for_sounds(Services &s);
};

QVariantMap TestResultScreen::params(const QJsonObject &summary)
{
    return {{u"summary"_s, summary.toVariantMap()}};
}

void TestResultScreen::wait_for_sounds(Services &s)
{
    // Asked first because the signal may have gone out already; waiting for it then would use up
    // the ten seconds and fail.
    if (!s.sfx.is_ready()) {
        QSignalSpy ready(&s.sfx, &Sfx::ready);
        QVERIFY(ready.wait(10000));
    }
}

// Speed 0 is the default and just the pop test asks for 1. Speed and language go into the setup,
// since TestServices takes them when it is built.
TestResultScreen::Opened TestResultScreen::open(const QJsonObject &summary, double animation_speed,
                                                const QString &language)
{
    Opened o;
    auto clock = std::make_unique<ManualClock>();
    o.clock = clock.get();
    TestServices::Setup setup = RoundFixture::setup(std::move(clock));
    setup.animation_speed = animation_speed;
    setup.system_language = language;
    o.s = std::make_unique<TestServices>(std::move(setup));
    RoundFixture::write(o.s->content());
    o.services().router.screens().add<Screen>(u"stage_select"_s);
    if (!o.s->open(u"stage_select"_s))
        return o;
    o.services().router.go(u"result"_s, params(summary));
    // The router is asked for its screen after the change has settled; before that it may still be
    // the map. The cast gives null for another kind of screen, so a wrong target fails in the
    // caller.
    if (o.s->settle())
        o.screen = qobject_cast<ResultScreen *>(o.services().router.screen());
    return o;
}

// The four values stand in the order of the keys in shows_the_round(). Next is expected for a pass
// with a stage after it, so a fail or stage 5 of five has none.
void TestResultScreen::shows_the_round_data()
{
    QTest::addColumn<QJsonObject>("summary");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("values"); // correct, wrong, points, bonus ("" when no line)
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<bool>("next");

    // A list with an entry means that this round paid for a question; the replay note depends on
    // it being empty.
    const QJsonArray scored{u"x-2-1"_s};
    QTest::newRow("passed with a bonus")
        << QJsonObject{{u"section_id"_s, u"x"_s}, {u"stage"_s, 2},        {u"passed"_s, true},
                       {u"stars"_s, 3},           {u"correct"_s, 5},      {u"wrong"_s, 0},
                       {u"answer_points"_s, 35},  {u"stage_bonus"_s, 10}, {u"newly_scored"_s, scored}}
        << u"RESULT_PASSED"_s << QStringList{u"5"_s, u"0"_s, u"+35"_s, u"+10"_s} << QStringList() << true;
    QTest::newRow("failed")
        << QJsonObject{{u"section_id"_s, u"x"_s},  {u"stage"_s, 2}, {u"passed"_s, false},
                       {u"correct"_s, 1},          {u"wrong"_s, 4}, {u"answer_points"_s, 0},
                       {u"newly_scored"_s, scored}}
        << u"RESULT_FAILED"_s << QStringList{u"1"_s, u"4"_s, u"+0"_s, QString()} << QStringList() << false;
    QTest::newRow("passed on the last stage")
        << QJsonObject{{u"section_id"_s, u"x"_s}, {u"stage"_s, 5},
                       {u"passed"_s, true},       {u"stars"_s, 1},
                       {u"correct"_s, 3},         {u"wrong"_s, 2},
                       {u"answer_points"_s, 15},  {u"newly_scored"_s, scored}}
        << u"RESULT_PASSED"_s << QStringList{u"3"_s, u"2"_s, u"+15"_s, QString()} << QStringList() << false;
    // Three right answers, an empty newly_scored and no answer_points: the round passed but paid
    // nothing, so the points read +0 and the replay note appears. Next stays, since stage 2 has a
    // successor.
    QTest::newRow("a replay that paid nothing")
        << QJsonObject{{u"section_id"_s, u"x"_s},
                       {u"stage"_s, 2},
                       {u"passed"_s, true},
                       {u"stars"_s, 1},
                       {u"correct"_s, 3},
                       {u"wrong"_s, 2},
                       {u"newly_scored"_s, QJsonArray()}}
        << u"RESULT_PASSED"_s << QStringList{u"3"_s, u"2"_s, u"+0"_s, QString()}
        << QStringList{u"RESULT_REPLAY_NOTE"_s} << true;
    // newly_scored is missing here, yet no note may appear, as nothing was answered right. Without
    // passed the round counts as failed.
    QTest::newRow("nothing right: no replay note")
        << QJsonObject{{u"section_id"_s, u"x"_s}, {u"stage"_s, 2}, {u"correct"_s, 0}, {u"wrong"_s, 5}}
        << u"RESULT_FAILED"_s << QStringList{u"0"_s, u"5"_s, u"+0"_s, QString()} << QStringList() << false;
    QTest::newRow("finish pending online")
        << QJsonObject{{u"section_id"_s, u"x"_s}, {u"stage"_s, 2},
                       {u"passed"_s, true},       {u"stars"_s, 2},
                       {u"correct"_s, 4},         {u"wrong"_s, 1},
                       {u"answer_points"_s, 26},  {u"stage_bonus"_s, 10},
                       {u"pending"_s, true},      {u"newly_scored"_s, scored}}
        << u"RESULT_PASSED"_s << QStringList{u"4"_s, u"1"_s, u"+26"_s, u"+10"_s}
        << QStringList{u"RESULT_PENDING"_s} << true;
    // With nothing given the screen still opens: no pass, zeros in the counts, and stage 1 by the
    // default that the last check of the test uses.
    QTest::newRow("no summary at all")
        << QJsonObject() << u"RESULT_FAILED"_s << QStringList{u"0"_s, u"0"_s, u"+0"_s, QString()}
        << QStringList() << false;
}

void TestResultScreen::shows_the_round()
{
    QFETCH(QJsonObject, summary);
    QFETCH(QString, title);
    QFETCH(QStringList, values);
    QFETCH(QStringList, notes);
    QFETCH(bool, next);
    Opened o = open(summary);
    QVERIFY(o.screen);
    QCOMPARE(o.screen->findChild<QLabel *>(u"Title"_s)->text(), Translations::text(title));
    QCOMPARE(o.screen->findChild<CharacterView *>(u"Character"_s)->mood(),
             title == u"RESULT_PASSED"_s ? u"celebrate"_s : u"sad"_s);
    // The object names of the value labels, in the order of values and colours; the three lists
    // are read by the same index, so they have to change together.
    const QStringList keys{u"RESULT_CORRECT"_s, u"RESULT_WRONG"_s, u"RESULT_POINTS"_s, u"RESULT_BONUS"_s};
    const QList<QColor> colours{ThemeBuilder::verdict_text(true), ThemeBuilder::verdict_text(false),
                                UITokens::PRIMARY, ThemeBuilder::bonus_text()};
    for (int i = 0; i < keys.size(); ++i) {
        auto *value = o.screen->findChild<QLabel *>(keys[i]);
        if (values[i].isEmpty()) {
            QVERIFY2(!value, qPrintable(keys[i]));
            continue;
        }
        QVERIFY2(value, qPrintable(keys[i]));
        QCOMPARE(value->text(), values[i]);
        QCOMPARE(value->palette().color(QPalette::WindowText), colours[i]);
        // Fixed left to right, a value keeps its plus in front of the digits in a right-to-left
        // language too.
        QCOMPARE(value->layoutDirection(), Qt::LeftToRight);
    }
    for (const QString &note : {u"RESULT_PENDING"_s, u"RESULT_REPLAY_NOTE"_s}) {
        auto *label = o.screen->findChild<QLabel *>(note);
        QCOMPARE(bool(label), notes.contains(note));
        if (label)
            QCOMPARE(label->text(), Translations::text(note));
    }
    QCOMPARE(bool(o.screen->findChild<QPushButton *>(u"Next"_s)), next);
    QVERIFY(o.screen->findChild<QPushButton *>(u"Replay"_s));
    QVERIFY(o.screen->findChild<QPushButton *>(u"Stages"_s));
    // An absent or unknown section plays on in the catalog's first one.
    QCOMPARE(o.screen->summary().stage, summary.value(u"stage"_s).toInt(1));
}

void TestResultScreen::stars_fill_on_their_timeline_data()
{
    QTest::addColumn<bool>("passed");
    QTest::addColumn<int>("stars");
    QTest::newRow("passed, three stars") << true << 3;
    QTest::newRow("passed, one star") << true << 1;
    QTest::newRow("failed") << false << 0;
}

// Builds its services itself instead of calling open(): the sounds have to be loaded and the spy
// in place before the screen opens, because complete starts with the opening.
void TestResultScreen::stars_fill_on_their_timeline()
{
    QFETCH(bool, passed);
    QFETCH(int, stars);
    auto clock = std::make_unique<ManualClock>();
    ManualClock *c = clock.get();
    TestServices s(RoundFixture::setup(std::move(clock)));
    RoundFixture::write(s.content());
    wait_for_sounds(*s);
    QSignalSpy played(&s->sfx, &Sfx::started);
    auto *screen = s.open_as<ResultScreen>(u"result"_s, params({{u"section_id"_s, u"x"_s},
                                                                {u"stage"_s, 1},
                                                                {u"passed"_s, passed},
                                                                {u"stars"_s, stars},
                                                                {u"correct"_s, 3 + stars}}));
    QVERIFY(screen);
    const auto sounds = [&played] {
        QStringList names;
        for (const auto &call : played)
            if (call.at(0).toString() != u"click"_s)
                names << call.at(0).toString();
        return names;
    };
    const auto filled = [screen] {
        int n = 0;
        for (StarIcon *star : screen->stars())
            n += star->filled() ? 1 : 0;
        return n;
    };
    QCOMPARE(sounds(), passed ? QStringList{u"complete"_s} : QStringList());
    QCOMPARE(filled(), 0);
    QCOMPARE(screen->stars().at(1)->size(), QSize(104, 104));
    QCOMPARE(screen->stars().at(0)->size(), QSize(84, 84));

    // Fills at 0.25 s, 0.55 s and 0.85 s, each with its sound.
    const double moments[] = {0.25, 0.55, 0.85};
    double now = 0;
    for (int i = 0; i < 3; ++i) {
        // Stops 1 ms short of a fill, then steps onto it. For the second star that is 0.55 - 0.001
        // - 0.25 = 0.299 s and then 0.001 s. With one star earned, min() holds the count at 1
        // through the later moments.
        c->advance(moments[i] - 0.001 - now);
        QCOMPARE(filled(), std::min(i, stars));
        c->advance(0.001);
        now = moments[i];
        QCOMPARE(filled(), std::min(i + 1, stars));
        // The count alone would allow the wrong star; they have to fill from the first on.
        QVERIFY(screen->stars().at(i)->filled() == (i < stars));
    }
    // Three stars give complete and three unlocks; a fail gives an empty list, as stars that stay
    // empty make no sound.
    QStringList expected = passed ? QStringList{u"complete"_s} : QStringList();
    for (int i = 0; i < stars; ++i)
        expected << u"unlock"_s;
    QCOMPARE(sounds(), expected);
}

void TestResultScreen::a_filled_star_pops_and_settles()
{
    Opened o = open({{u"section_id"_s, u"x"_s}, {u"passed"_s, true}, {u"stars"_s, 1}, {u"correct"_s, 3}}, 1);
    QVERIFY(o.screen);
    o.clock->advance(ResultScreen::FIRST_STAR_S);
    StarIcon *star = o.screen->stars().at(0);
    QVERIFY(star->filled());
    auto *fx = qobject_cast<FxEffect *>(star->graphicsEffect());
    QVERIFY(fx);
    auto *pop = fx->findChild<QAbstractAnimation *>(u"star_pop"_s);
    QVERIFY(pop);
    // Walked through by hand: grown to 1.35 at 0.12 s, past its size on the way back, settled at 0.37 s.
    pop->pause();
    // Paused, the animation moves with these calls alone and not with real time, so the values
    // read are exact.
    pop->setCurrentTime(120);
    QCOMPARE(fx->scale(), 1.35);
    // 320 ms lies in the 250 ms way back from 120 to 370, where the scale dips under 1 before it
    // settles.
    pop->setCurrentTime(120 + 200);
    QVERIFY2(fx->scale() < 1.0, qPrintable(QString::number(fx->scale())));
    pop->setCurrentTime(370);
    QCOMPARE(fx->scale(), 1.0);
    QCOMPARE(pop->totalDuration(), 370);
    QCOMPARE(fx->pivot(), QRectF(star->rect()).center());
}

void TestResultScreen::every_opening_counts_one_finished_round()
{
    Opened o = open({{u"section_id"_s, u"x"_s}, {u"stage"_s, 2}, {u"passed"_s, true}, {u"stars"_s, 3}});
    QVERIFY(o.screen);
    QCOMPARE(o.services().ads.rounds_total(), 1);
    // A replayed round opens the screen again: one more.
    o.services().router.replace(u"result"_s, params({{u"section_id"_s, u"x"_s}, {u"stage"_s, 2}}));
    QVERIFY(o.s->settle());
    // This second summary has no passed and so counts as failed, which shows that a failed round
    // adds one as well.
    QCOMPARE(o.services().ads.rounds_total(), 2);
}

void TestResultScreen::next_and_replay_keep_the_stage_map_below()
{
    for (const QString &button : {u"Next"_s, u"Replay"_s}) {
        Opened o = open({{u"section_id"_s, u"x"_s}, {u"stage"_s, 2}, {u"passed"_s, true}, {u"stars"_s, 3}});
        QVERIFY(o.screen);
        QTest::mouseClick(o.screen->findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(o.s->settle());
        QCOMPARE(o.services().router.current(), u"question"_s);
        const QVariantMap opened = o.services().router.params();
        QCOMPARE(opened.value(u"section"_s).toString(), u"x"_s);
        QCOMPARE(opened.value(u"stage"_s).toInt(), button == u"Next"_s ? 3 : 2);
        // A running round asks first; once confirmed, the way back is the stage map.
        QVERIFY(RoundFixture::wait_answerable(*o.s));
        QTest::mouseClick(RoundFixture::question_screen(*o.s)->findChild<QPushButton *>(u"Quit"_s),
                          Qt::LeftButton);
        QVERIFY(o.services().router.has_modal());
        QTest::mouseClick(o.services().router.modal()->findChild<QPushButton *>(u"Confirm"_s),
                          Qt::LeftButton);
        QVERIFY(o.s->settle());
        QCOMPARE(o.services().router.current(), u"stage_select"_s);
        // An empty history shows that neither the result nor the question was left behind under
        // the map, so going back from it cannot reopen a finished round.
        QCOMPARE(o.services().router.history_size(), 0);
    }
}

void TestResultScreen::stages_goes_back_to_the_stage_map()
{
    Opened o = open({{u"section_id"_s, u"x"_s}, {u"stage"_s, 2}});
    QVERIFY(o.screen);
    QTest::mouseClick(o.screen->findChild<QPushButton *>(u"Stages"_s), Qt::LeftButton);
    QVERIFY(o.s->settle());
    QCOMPARE(o.services().router.current(), u"stage_select"_s);
}

void TestResultScreen::a_failed_round_says_why_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("counted");
    // The test turns correct into points at 7 for a right and 3 for a wrong answer: two right give
    // 14 and 9.
    QTest::newRow("en, two right") << u"en"_s << 2 << u"3 right answers pass this stage — you had 2"_s
                                   << u"14 points earned, 9 points taken by wrong answers"_s;
    // One right gives 7 earned and 4 times 3 = 12 taken. More is taken than earned, so the text
    // adds that a round does not go below 0; with 14 against 9 that part is left out.
    QTest::newRow("en, one right")
        << u"en"_s << 1 << u"3 right answers pass this stage — you had 1"_s
        << u"7 points earned, 12 points taken by wrong answers — a round never counts below 0"_s;
    QTest::newRow("tr, two right") << u"tr"_s << 2 << u"Bu bölümü 3 doğru cevap geçirir; sende 2 doğru var."_s
                                   << u"14 puan kazanıldı, yanlış cevaplar 9 puan götürdü"_s;
    // Arabic words change with the number: two right answers are a dual without a digit, 9 takes
    // the plural of point while 14 takes the singular, and none right has a sentence of its own.
    QTest::newRow("ar, two right") << u"ar"_s << 2 << u"تجتاز هذه المرحلة بـ3 إجابات صحيحة، وأصبت إجابتين."_s
                                   << u"كسبت 14 نقطة، وخصمت الإجابات الخاطئة 9 نقاط"_s;
    QTest::newRow("ar, none right")
        << u"ar"_s << 0 << u"تجتاز هذه المرحلة بـ3 إجابات صحيحة، ولم تُصب أي إجابة هذه المرة."_s
        << u"كسبت 0 نقطة، وخصمت الإجابات الخاطئة 15 نقطة، ولا تقلّ الجولة عن صفر أبدًا"_s;
}

void TestResultScreen::a_failed_round_says_why()
{
    QFETCH(QString, language);
    QFETCH(int, correct);
    QFETCH(QString, why);
    QFETCH(QString, counted);
    // Five wrong answers at minus three: the points as counted, and the floor that kept them at 0.
    const QJsonObject summary{{u"section_id"_s, u"x"_s},      {u"stage"_s, 2},
                              {u"passed"_s, false},           {u"correct"_s, correct},
                              {u"wrong"_s, 5 - correct},      {u"answer_points"_s, 0},
                              {u"points_won"_s, 7 * correct}, {u"points_lost"_s, 3 * (5 - correct)}};
    Opened o = open(summary, 0, language);
    QVERIFY(o.screen);
    auto *note = o.screen->findChild<QLabel *>(u"PassMark"_s);
    QVERIFY(note);
    QCOMPARE(note->text(), why);
    // The total is the answer_points of the summary, not worked out again here; the line below
    // explains it from points_won and points_lost.
    QCOMPARE(o.screen->findChild<QLabel *>(u"RESULT_POINTS"_s)->text(), u"+0"_s);
    QCOMPARE(o.screen->findChild<QLabel *>(u"PointsCounted"_s)->text(), counted);
}

// Here the question screen makes the summary. One right earns 7 and four wrong take 8, 2 apiece in
// this stage, so 7 - 8 = -1 is held at 0 and the floor is mentioned.
void TestResultScreen::a_played_round_counts_its_penalties()
{
    RoundFixture::Opened r = RoundFixture::open(RoundFixture::CHOICES);
    QVERIFY(r.screen);
    const bool answers[] = {true, false, false, false, false};
    for (bool right : answers) {
        QVERIFY(RoundFixture::wait_answerable(*r.s));
        RoundFixture::answer(r.screen, right);
        // The pause depends on the verdict, so the answer is passed on; without it the next
        // question would not come up.
        r.pause(right);
    }
    QVERIFY(r.s->settle());
    auto *result = qobject_cast<ResultScreen *>(r.services().router.screen());
    QVERIFY(result);
    QCOMPARE(result->findChild<QLabel *>(u"RESULT_POINTS"_s)->text(), u"+0"_s);
    auto *counted = result->findChild<QLabel *>(u"PointsCounted"_s);
    QVERIFY(counted);
    QCOMPARE(counted->text(),
             u"7 points earned, 8 points taken by wrong answers — a round never counts below 0"_s);
    QVERIFY(result->findChild<QLabel *>(u"PassMark"_s));
}

QTEST_MAIN(TestResultScreen)
#include "test_result_screen.moc"
