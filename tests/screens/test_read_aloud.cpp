/*
 * Plays rounds on the question screen and checks which texts a recording speech engine is given,
 * when it starts speaking and when it falls silent. open() builds services, content, settings and
 * engine in a fixed order and opens the screen last. A test waits until the question is
 * answerable, presses the speaker, a key or an answer, then compares the engine's list of said
 * texts and its speaking state. Game time stands still until the manual clock is advanced, so a
 * test steps over the feedback pause itself before it waits for the next question.
 */
#include "RecordingSpeech.h"
#include "RoundFixture.h"
#include "screens/QuestionScreen.h"
#include "services/LocaleManager.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "services/Speech.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/components/ModalDialog.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// Reading aloud takes the relaxed limits, and with them the longer pause after a right answer.
constexpr double RELAXED_FEEDBACK_S = QuestionScreen::FEEDBACK_RIGHT_S * Settings::RELAXED_TIME_FACTOR;

namespace {

// One question of every kind, the sum in Arabic written as the content writes it (in an isolate,
// with Arabic digits in the Arabic text).
const char *const EVERY_KIND = R"([
    {"id": "x-1-1", "stage": 1, "order": 1, "status": "approved", "type": "choice",
     "text": {"en": "3 + 4 = ?", "tr": "3 + 4 = ?", "ar": "⁦٣ + ٤ = ؟⁩"},
     "options": ["6", "7", "8"], "answer": 1},
    {"id": "x-1-2", "stage": 1, "order": 2, "status": "approved", "type": "choice",
     "text": {"en": "Which one is a star?", "tr": "Hangisi yıldız?", "ar": "أيّها نجمة؟"},
     "options": [{"figure": {"w": 1, "h": 1, "items": [{"s": "star", "c": "red", "x": 0, "y": 0}]}},
                 {"figure": {"w": 1, "h": 1, "items": [{"s": "circle", "c": "blue", "x": 0, "y": 0}]}}],
     "answer": 0},
    {"id": "x-1-3", "stage": 1, "order": 3, "status": "approved", "type": "input", "numeric": true,
     "text": {"en": "How many hearts? 🙂", "tr": "Kaç kalp var?", "ar": "كم قلبًا؟"},
     "figure": {"w": 2, "h": 1, "items": [{"s": "heart", "c": "red", "x": 0, "y": 0},
                                          {"s": "heart", "c": "red", "x": 1, "y": 0}]},
     "answer": ["2"]},
    {"id": "x-1-4", "stage": 1, "order": 4, "status": "approved", "type": "letters",
     "text": {"en": "Build the word: a pet that says meow.", "ar": "كوِّن الكلمة: حيوان أليف يقول مياو.",
              "tr": "Kelimeyi oluştur: miyav diyen evcil hayvan."},
     "answer": {"ar": "قطة", "tr": "KEDİ", "en": "CAT"}},
    {"id": "x-1-5", "stage": 1, "order": 5, "status": "approved", "type": "difference",
     "text": {"en": "Find the difference.", "ar": "اعثر على الاختلاف.", "tr": "Farkı bul."},
     "figure": {"w": 3, "h": 1, "items": [{"c": "yellow", "s": "plus", "x": 0, "y": 0},
                                          {"c": "blue", "s": "heart", "x": 1, "y": 0},
                                          {"c": "black", "s": "circle", "x": 2, "y": 0}]},
     "changes": [{"i": 1, "s": "triangle"}], "answer": [1]}
])";

// The clock and the engine are owned by the services in s; the raw pointers beside it are borrowed
// and die with it. engine stays null when the round was opened without one, and screen must be
// checked before anything is looked up in it.
struct Round {
    std::unique_ptr<TestServices> s;
    ManualClock *clock = nullptr;
    RecordingSpeech *engine = nullptr;
    QuestionScreen *screen = nullptr;
    Services &services() { return **s; }
    QPushButton *speak() const { return screen->findChild<QPushButton *>(u"Speak"_s); }
};

// Tests name just the fields they change: open({}) is an English choices round with an engine and
// with automatic reading off. Designated initialisers have to follow the order of the fields here.
struct Opening {
    int stage = RoundFixture::CHOICES;
    QString language = u"en"_s;
    bool read_aloud = false;
    bool engine = true;
    bool every_kind = false; // the questions above as stage 1
};

// The order matters: content first, then language and settings, then the engine, and the screen
// last, so that the first question opens with the switch and the voice already in place.
Round open(const Opening &how)
{
    Round r;
    auto clock = std::make_unique<ManualClock>();
    r.clock = clock.get();
    TestServices::Setup set = RoundFixture::setup(std::move(clock));
    set.system_language = how.language;
    r.s = std::make_unique<TestServices>(std::move(set));
    RoundFixture::write(r.s->content());
    // The five questions carry stage 1, so a caller that sets every_kind has to open stage 1 as
    // well.
    if (how.every_kind)
        r.s->content().write_questions(RoundFixture::SECTION, QJsonDocument::fromJson(EVERY_KIND).array());
    // Written content starts the core afresh, in the default language.
    r.services().locale.apply(how.language, false);
    r.services().settings.set_value(Settings::READ_ALOUD_ENABLED, how.read_aloud);
    if (how.engine) {
        auto engine = std::make_unique<RecordingSpeech>();
        r.engine = engine.get();
        r.services().speech.use_engine(std::move(engine));
    }
    r.s->show_stage();
    r.screen = RoundFixture::open_round(*r.s, how.stage);
    return r;
}

} // namespace

// The game's own voice on the question screen, heard through a recording engine.
class TestReadAloud : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void every_kind_is_read_in_each_language_data();
    void every_kind_is_read_in_each_language();
    void the_speaker_reads_and_a_second_press_stops();
    void r_reads_again_from_the_start();
    void read_by_itself_only_when_asked();
    void read_by_itself_after_the_memorise_phase();
    void speech_stops_when_the_question_closes_data();
    void speech_stops_when_the_question_closes();
    void speech_does_not_cut_the_verdict_sound();
    void without_an_engine_the_speaker_is_hidden();
    void the_sound_switch_hides_the_speaker();
    void the_round_fixture_plays_its_language_data();
    void the_round_fixture_plays_its_language();
};

void TestReadAloud::every_kind_is_read_in_each_language_data()
{
    QTest::addColumn<QString>("language");
    // One text per question in play order: entry 0 belongs to x-1-1, entry 4 to x-1-5. The test
    // loops over this list, so a question added to EVERY_KIND goes unheard until the rows get a
    // text for it.
    QTest::addColumn<QStringList>("said");
    // The sum becomes words, options are counted off as one, two, three, and figures turn into a
    // sentence on shape, colour and place. The smiley after the hearts question is dropped. The
    // word and difference questions give their text alone, without a description of the figure.
    QTest::newRow("en")
        << u"en"_s
        << QStringList{u"three plus four equals what. one: six, two: seven, three: eight."_s,
                       u"Which one is a star? one: Picture of one shape: a red star in the middle, "
                       u"two: Picture of one shape: a blue circle in the middle."_s,
                       u"How many hearts? Picture of two shapes: a red heart on the left, a red heart "
                       u"on the right."_s,
                       u"Build the word: a pet that says meow."_s, u"Find the difference."_s};
    QTest::newRow("tr") << u"tr"_s
                        << QStringList{
                               u"üç artı dört eşittir kaç. bir: altı, iki: yedi, üç: sekiz."_s,
                               u"Hangisi yıldız? bir: Tek şekilli resim: ortada kırmızı yıldız, iki: Tek "
                               u"şekilli resim: ortada "
                               u"mavi daire."_s,
                               u"Kaç kalp var? iki şekilli resim: solda kırmızı kalp, sağda kırmızı kalp."_s,
                               u"Kelimeyi oluştur: miyav diyen evcil hayvan."_s, u"Farkı bul."_s};
    // The sum is stored with Arabic digits inside an isolate and the options as 6, 7 and 8, yet
    // both have to come out as Arabic words. Places are not mirrored: the heart at x 0 is still on
    // the left.
    QTest::newRow("ar")
        << u"ar"_s
        << QStringList{
               u"ثلاثة زائد أربعة يساوي كم. واحد: ستة، اثنان: سبعة، ثلاثة: ثمانية."_s,
               u"أيّها نجمة؟ واحد: صورة فيها شكل واحد: نجمة حمراء في الوسط، اثنان: صورة فيها شكل واحد: "
               u"دائرة زرقاء في الوسط."_s,
               u"كم قلبًا؟ صورة، عدد الأشكال فيها اثنان: قلب أحمر على اليسار، قلب أحمر على اليمين."_s,
               u"كوِّن الكلمة: حيوان أليف يقول مياو."_s, u"اعثر على الاختلاف."_s};
}

void TestReadAloud::every_kind_is_read_in_each_language()
{
    QFETCH(QString, language);
    QFETCH(QStringList, said);
    Round r = open({.stage = 1, .language = language, .every_kind = true});
    QVERIFY(r.screen);
    for (qsizetype i = 0; i < said.size(); ++i) {
        QVERIFY(RoundFixture::wait_answerable(*r.s));
        QCOMPARE(r.screen->session->index(), int(i));
        QVERIFY(r.speak()->isVisible());
        QTest::mouseClick(r.speak(), Qt::LeftButton);
        QCOMPARE(r.engine->last_said(), said.at(i));
        // The answer ends this question's speech, so the click in the next pass starts a reading
        // instead of stopping one. Automatic reading is off here, hence the plain pause and not
        // the relaxed one.
        RoundFixture::answer(r.screen, true);
        r.clock->advance(QuestionScreen::FEEDBACK_RIGHT_S);
    }
}

// said() grows by one for each text started and a stop leaves it alone, so the counts trace the
// presses: start gives 1, stop keeps 1, the next start gives 2, and the start after finish() gives
// 3.
void TestReadAloud::the_speaker_reads_and_a_second_press_stops()
{
    Round r = open({});
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QVERIFY(r.engine->said().isEmpty()); // the switch is off: nothing by itself
    // By Tab, the speaker comes after the way out, before the answers.
    auto *quit = r.screen->findChild<QPushButton *>(u"Quit"_s);
    quit->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), quit);
    QTest::keyClick(quit, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), r.speak());
    QTest::keyClick(r.speak(), Qt::Key_Tab);
    QTRY_VERIFY(r.screen->widget()->isAncestorOf(QApplication::focusWidget()));
    QTest::mouseClick(r.speak(), Qt::LeftButton);
    QCOMPARE(r.engine->said(), QStringList{u"Red? one: Yes, two: No, three: Maybe, four: Never."_s});
    QVERIFY(r.engine->speaking());
    QCOMPARE(r.speak()->accessibleName(), Translations::text(u"SPEAK_STOP"_s));
    QTest::mouseClick(r.speak(), Qt::LeftButton);
    QVERIFY(!r.engine->speaking());
    QCOMPARE(r.engine->said().size(), 1);
    QCOMPARE(r.speak()->accessibleName(), Translations::text(u"SPEAK_BUTTON"_s));
    // Once it has finished by itself, a press reads it again.
    QTest::mouseClick(r.speak(), Qt::LeftButton);
    // Ends the speech as an engine would at the end of the text. Were it still speaking, the next
    // press would count as a stop and said() would stay at 2.
    r.engine->finish();
    QTest::mouseClick(r.speak(), Qt::LeftButton);
    QCOMPARE(r.engine->said().size(), 3);
}

// Unlike the speaker button, R does not toggle: pressed during speech it begins again. Two presses
// therefore leave two equal texts and an engine that is still speaking.
void TestReadAloud::r_reads_again_from_the_start()
{
    Round r = open({});
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QTest::keyClick(r.screen, Qt::Key_R);
    QTest::keyClick(r.screen, Qt::Key_R);
    QCOMPARE(r.engine->said().size(), 2);
    QCOMPARE(r.engine->said().at(0), r.engine->said().at(1));
    QVERIFY(r.engine->said().at(0).startsWith(u"Red?"_s));
    QVERIFY(r.engine->speaking());
}

// With the switch on, the reading starts without a press, once per question: one text at Red?, two
// at Blue?. The pause has to be the relaxed one, or the second question would not be there yet.
void TestReadAloud::read_by_itself_only_when_asked()
{
    Round r = open({.read_aloud = true});
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(r.engine->said().size(), 1);
    QVERIFY(r.engine->last_said().startsWith(u"Red?"_s));
    RoundFixture::answer(r.screen, true);
    r.clock->advance(RELAXED_FEEDBACK_S);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(r.engine->said().size(), 2);
    QVERIFY(r.engine->last_said().startsWith(u"Blue?"_s));
}

void TestReadAloud::read_by_itself_after_the_memorise_phase()
{
    Round r = open({.stage = RoundFixture::TIMED, .read_aloud = true});
    QVERIFY(r.screen);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(RoundFixture::wait_answerable(*r.s));
        RoundFixture::answer(r.screen, true);
        r.clock->advance(RELAXED_FEEDBACK_S);
    }
    // The third question shows "Seven" to remember for the default four seconds, doubled: reading
    // aloud takes the relaxed limits.
    QVERIFY(QTest::qWaitFor([&r] { return r.screen->findChild<QLabel *>(u"MemorizeText"_s); }));
    QCOMPARE(r.engine->last_said(), Translations::text(u"MEMORIZE_TITLE"_s) + u" Seven."_s);
    const qsizetype before = r.engine->said().size();
    // With the factor at two this stops at 7.99 s, still in the memorise phase, and the 0.01 s
    // below completes the eight. Checking both sides of the limit catches a reading that starts
    // early as well as one that starts late.
    r.clock->advance(4 * Settings::RELAXED_TIME_FACTOR - 0.01);
    QVERIFY(!r.screen->is_waiting());
    QCOMPARE(r.engine->said().size(), before);
    r.clock->advance(0.01);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(r.engine->said().size(), before + 1);
    QVERIFY(r.engine->last_said().startsWith(u"Green?"_s));
    QVERIFY(r.engine->speaking());
}

void TestReadAloud::speech_stops_when_the_question_closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("answer") << u"answer"_s;
    QTest::newRow("time-out") << u"time-out"_s;
    QTest::newRow("leave") << u"leave"_s;
    QTest::newRow("screen change") << u"screen change"_s;
}

// Answer, time-out, leaving and a change of screen must all end the speech. A timed stage is used
// so that the question can run out.
void TestReadAloud::speech_stops_when_the_question_closes()
{
    QFETCH(QString, how);
    Round r = open({.stage = RoundFixture::TIMED, .read_aloud = true});
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QVERIFY(r.engine->speaking());
    if (how == u"answer") {
        RoundFixture::answer(r.screen, false);
    } else if (how == u"time-out") {
        // The clock runs on while the question is read, at the relaxed limit.
        r.clock->advance(RoundFixture::TIME_LIMIT * Settings::RELAXED_TIME_FACTOR - 0.1);
        // tick() lets the screen look at the new time at once. The last 0.1 s brings the clock to
        // the relaxed limit, where the question closes with a timed_out result.
        r.screen->tick();
        QVERIFY(r.engine->speaking());
        r.clock->advance(0.1);
        r.screen->tick();
        QCOMPARE(r.screen->session->results().size(), 1);
        QVERIFY(r.screen->session->results().first().timed_out);
    } else if (how == u"leave") {
        QTest::mouseClick(r.screen->findChild<QPushButton *>(u"Quit"_s), Qt::LeftButton);
        QVERIFY(r.services().router.has_modal());
        QVERIFY(r.engine->speaking()); // asking is not leaving yet
        QTest::mouseClick(r.services().router.modal()->findChild<QPushButton *>(u"Confirm"_s),
                          Qt::LeftButton);
    } else {
        r.services().router.go(u"stage_select"_s);
        QVERIFY(r.s->settle());
        QCOMPARE(r.services().router.current(), u"stage_select"_s);
    }
    // The engine and the service have to agree on the silence. One text in the list shows that no
    // further question was read.
    QVERIFY(!r.engine->speaking());
    QVERIFY(!r.services().speech.is_speaking());
    QCOMPARE(r.engine->said().size(), 1);
}

void TestReadAloud::speech_does_not_cut_the_verdict_sound()
{
    Round r = open({.read_aloud = true});
    QVERIFY(r.screen);
    RoundFixture::wait_for_sounds(r.services());
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QSignalSpy played(&r.services().sfx, &Sfx::started);
    // Starts as true so that the test fails if the handler is not called for correct.
    bool speaking_at_verdict = true;
    // The state is taken inside the signal, at the moment the sound starts; asked later, a silent
    // engine would not show whether speech stopped before or after it.
    connect(&r.services().sfx, &Sfx::started, this, [&](const QString &name) {
        if (name == u"correct"_s)
            speaking_at_verdict = r.engine->speaking();
    });
    RoundFixture::answer(r.screen, true);
    QVERIFY(QTest::qWaitFor([&played] {
        for (const QList<QVariant> &sound : played)
            if (sound.first().toString() == u"correct"_s)
                return true;
        return false;
    }));
    QVERIFY(!speaking_at_verdict);
    // The next question is read only after the verdict's pause, not over it.
    QCOMPARE(r.engine->said().size(), 1);
    r.clock->advance(RELAXED_FEEDBACK_S);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(r.engine->said().size(), 2);
}

// engine is null in this test, so silence is read from the service. The button is still created
// and just not shown, and R has no effect.
void TestReadAloud::without_an_engine_the_speaker_is_hidden()
{
    Round r = open({.read_aloud = true, .engine = false});
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QVERIFY(r.speak());
    QVERIFY(!r.speak()->isVisible());
    QTest::keyClick(r.screen, Qt::Key_R);
    QVERIFY(!r.services().speech.is_speaking());
    // The round plays on as ever.
    RoundFixture::answer(r.screen, true);
    QCOMPARE(r.screen->session->results().size(), 1);
}

void TestReadAloud::the_sound_switch_hides_the_speaker()
{
    Round r = open({.read_aloud = true});
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QVERIFY(r.speak()->isVisible());
    QVERIFY(r.engine->speaking());
    // No wait follows: the setting has to stop the speech and hide the button within this call.
    r.services().settings.set_value(Settings::SFX_ENABLED, false);
    QVERIFY(!r.engine->speaking());
    QVERIFY(!r.speak()->isVisible());
    // The key has to follow the switch as the button does: the count stays at the 1 from the
    // automatic reading.
    QTest::keyClick(r.screen, Qt::Key_R);
    QCOMPARE(r.engine->said().size(), 1);
    r.services().settings.set_value(Settings::SFX_ENABLED, true);
    QVERIFY(r.speak()->isVisible());
}

// The fixture's rounds (the fit check's, the keyboard tests') show their content in the language
// asked for, not only their chrome: what is read aloud and what is measured is the language's own.
void TestReadAloud::the_round_fixture_plays_its_language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("ar") << u"ar"_s << u"أحمر؟"_s;
    QTest::newRow("tr") << u"tr"_s << u"Kırmızı?"_s;
}

// Uses the fixture's own open(), not the one above, and reads the label on the screen, so it needs
// no speech engine.
void TestReadAloud::the_round_fixture_plays_its_language()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    RoundFixture::Opened r = RoundFixture::open(RoundFixture::CHOICES, {.language = language});
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    QCOMPARE(r.screen->findChild<QLabel *>(u"QuestionText"_s)->text(), text);
}

QTEST_MAIN(TestReadAloud)
#include "test_read_aloud.moc"
