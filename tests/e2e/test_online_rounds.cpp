/*
 * Plays rounds through the question widgets against a running service, and checks what the result
 * screen, the player's totals and the send queue show afterwards. device() builds the game with a
 * fake clock and the service's address, open() makes the profile and enters a stage, and
 * play_to_the_result() answers until the round ends. The service judges the answers and awards the
 * points, so the helpers wait for its verdicts with time limits. Some tests also drop, delay or
 * refuse one chosen call to see how the round copes.
 */
#include "FakeClock.h"
#include "OnlineStack.h"
#include "RoundFixture.h"
#include "screens/QuestionScreen.h"
#include "services/Backend.h"
#include "services/Game.h"
#include "services/Player.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/FxEffect.h"
#include "ui/ThemeBuilder.h"
#include "ui/answers/AnswerWidget.h"
#include "ui/components/Toast.h"

#include <QCoroTask>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// The round on screen against the real service: the gateway and PostgreSQL with the game's
// migrations, seeded with the small round content the offline screen tests play.
class TestOnlineRounds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { _stack.reset(); }
    void cleanup() { QVERIFY(_stack->clear_faults()); }

    void a_round_of_every_kind_online();
    void finish_out_of_reach_shows_pending_then_replays();
    void late_hint_changes_only_the_stock();
    void an_answer_the_service_refuses_ends_the_round();

private:
    // The services own the clock; the bare pointer lets a test move time and is valid as long as s
    // lives.
    struct Device {
        std::unique_ptr<TestServices> s;
        FakeClock *clock = nullptr;
        Services &services() { return **s; }
    };
    Device device();
    static QuestionScreen *open(Device &d, int stage);
    // Answers every question right through the widgets; false when the result screen never came.
    static bool play_to_the_result(Device &d);
    static QString text_of(QWidget *screen, const QString &name);

    std::unique_ptr<ContentFixture> _content;
    std::unique_ptr<OnlineStack> _stack;
};

void TestOnlineRounds::initTestCase()
{
    ThemeBuilder::install(*qApp);
    _content = std::make_unique<ContentFixture>();
    _content->link_from_source(u"assets"_s);
    // The content must be written before the stack starts, since the stack is built from this
    // path.
    RoundFixture::write(*_content);
    _stack = std::make_unique<OnlineStack>(_content->path());
    QVERIFY2(_stack->is_running(), qPrintable(_stack->failure()));
}

TestOnlineRounds::Device TestOnlineRounds::device()
{
    Device d;
    auto clock = std::make_unique<FakeClock>();
    d.clock = clock.get();
    d.clock->set_unix_seconds(QDateTime::currentSecsSinceEpoch());
    TestServices::Setup setup = RoundFixture::setup(std::move(clock));
    setup.backend = _stack->config();
    d.s = std::make_unique<TestServices>(std::move(setup));
    // The device gets the same round content as the service, so both work from the same questions.
    RoundFixture::write(d.s->content());
    return d;
}

// Makes a profile on the first call and then opens the stage. Returns null when the profile fails;
// Qt's check macros return without a value and cannot be used here.
QuestionScreen *TestOnlineRounds::open(Device &d, int stage)
{
    if (!d.services().player.has_profile() &&
        !QCoro::waitFor(d.services().game.create_profile(u"Screen"_s)).isEmpty())
        return nullptr;
    return RoundFixture::open_round(*d.s, stage);
}

QString TestOnlineRounds::text_of(QWidget *screen, const QString &name)
{
    auto *label = screen ? screen->findChild<QLabel *>(name) : nullptr;
    // A missing label gives a text that names it, so the comparison fails with a readable message
    // instead of a null pointer.
    return label ? label->text() : u"<no %1>"_s.arg(name);
}

bool TestOnlineRounds::play_to_the_result(Device &d)
{
    Router &router = d.services().router;
    while (router.current() == u"question"_s) {
        if (!QTest::qWaitFor(
                [&] { return RoundFixture::wait_answerable(*d.s) || router.current() != u"question"_s; },
                20000))
            return false;
        if (router.current() != u"question"_s)
            break;
        QuestionScreen *screen = RoundFixture::question_screen(*d.s);
        // The count before the answer marks the verdict: with 2 results so far, the wait below
        // ends at the third.
        const int answered = int(screen->session->results().size());
        RoundFixture::answer(screen, true);
        // The verdict comes back from the service; the pauses end at once on this clock.
        if (!QTest::qWaitFor(
                [&] {
                    // The router is asked first: once it has left the question, the screen may be
                    // gone and must not be read.
                    return router.current() != u"question"_s || screen->session->results().size() > answered;
                },
                20000))
            return false;
        if (router.current() == u"question"_s && !screen->session->results().last().correct)
            return false;
    }
    // Also waits out the screen change, so that callers read the finished result screen. A round
    // that ended elsewhere gives false after 20 seconds.
    return QTest::qWaitFor([&] { return router.current() == u"result"_s && !router.is_busy(); }, 20000);
}

void TestOnlineRounds::a_round_of_every_kind_online()
{
    Device d = device();
    QuestionScreen *screen = open(d, RoundFixture::MIXED);
    QVERIFY(screen);
    QVERIFY(screen->session && screen->session->remote());
    QVERIFY(play_to_the_result(d));
    QWidget *result = d.services().router.screen();
    QCOMPARE(text_of(result, u"Title"_s), Translations::text(u"RESULT_PASSED"_s));
    QCOMPARE(text_of(result, u"RESULT_CORRECT"_s), u"5"_s);
    QCOMPARE(text_of(result, u"RESULT_POINTS"_s), u"+35"_s);
    QVERIFY(!result->findChild<QLabel *>(u"RESULT_PENDING"_s));
    // The service's figures reached the player.
    QCOMPARE(d.services().player.points(), 5 * RoundFixture::POINTS + 3 * 5);
    QCOMPARE(d.services().player.stars(RoundFixture::SECTION, RoundFixture::MIXED), 3);
    QCOMPARE(d.services().backend.pending_count(), 0);
}

void TestOnlineRounds::finish_out_of_reach_shows_pending_then_replays()
{
    Device d = device();
    // The fault names the finish call alone, so the round starts and its answers are judged as
    // usual.
    QVERIFY(_stack->add_fault(
        {{u"path"_s, u"/rest/v1/rpc/finish_round"_s}, {u"drop"_s, true}, {u"count"_s, -1}}));
    QVERIFY(open(d, RoundFixture::MIXED));
    QVERIFY(play_to_the_result(d));
    QWidget *result = d.services().router.screen();
    auto *pending = result->findChild<QLabel *>(u"RESULT_PENDING"_s);
    QVERIFY(pending);
    QCOMPARE(pending->text(), Translations::text(u"RESULT_PENDING"_s));
    QCOMPARE(text_of(result, u"RESULT_POINTS"_s), u"+35"_s); // the local estimate
    QCOMPARE(d.services().player.points(), 0);               // not applied: the service decides
    QCOMPARE(d.services().backend.pending_count(), 1);

    // Back in reach: the queued finish is replayed once and the profile catches up.
    QVERIFY(_stack->clear_faults());
    QCOMPARE(QCoro::waitFor(d.services().game.sync_profile()), QString());
    QTRY_COMPARE_WITH_TIMEOUT(d.services().backend.pending_count(), 0, 30000);
    // The first sync may have read the profile before the queued finish was applied; this one runs
    // with the queue empty and picks up the points.
    QCOMPARE(QCoro::waitFor(d.services().game.sync_profile()), QString());
    QCOMPARE(d.services().player.points(), 5 * RoundFixture::POINTS + 3 * 5);
    QCOMPARE(d.services().player.stars(RoundFixture::SECTION, RoundFixture::MIXED), 3);
}

void TestOnlineRounds::late_hint_changes_only_the_stock()
{
    Device d = device();
    QVERIFY(open(d, RoundFixture::MIXED));
    QVERIFY(play_to_the_result(d)); // earns the points for two hints, and opens the next stage
    for (int i = 0; i < 2; ++i)
        QCOMPARE(QCoro::waitFor(d.services().game.buy_hint()), QString());
    QCOMPARE(d.services().player.hints(), 2);

    QuestionScreen *screen = RoundFixture::open_round(*d.s, RoundFixture::TIMED);
    QVERIFY(screen);
    QVERIFY(RoundFixture::wait_answerable(*d.s));
    // The hint is asked for, then the time runs out before its answer is back; the service sees the
    // hint first (the verdict is held back), so the hint is spent there and answers a closed question.
    QVERIFY(_stack->add_fault(
        {{u"path"_s, u"/rest/v1/rpc/submit_answer"_s}, {u"delay_ms"_s, 3000}, {u"count"_s, 1}}));
    AnswerWidget *first = screen->widget();
    QTest::mouseClick(screen->findChild<QPushButton *>(u"Hint"_s), Qt::LeftButton);
    // Nothing waits between the click and the tick, so the question closes while the hint's answer
    // is still on its way.
    d.clock->advance(RoundFixture::TIME_LIMIT);
    screen->tick();
    QVERIFY(!screen->is_waiting());
    QTRY_COMPARE_WITH_TIMEOUT(d.services().player.hints(), 1, 20000);
    // The held-back verdict keeps the first question on screen, so the late hint still has a
    // widget it could wrongly change.
    QCOMPARE(screen->widget(), first);
    // A removed option is faded; the time-out only stopped the options' input.
    const auto removed = [](AnswerWidget *widget) {
        int n = 0;
        for (QPushButton *option : widget->findChildren<QPushButton *>()) {
            auto *fx = qobject_cast<FxEffect *>(option->graphicsEffect());
            n += fx && fx->opacity() < 0.99 ? 1 : 0;
        }
        return n;
    };
    QCOMPARE(removed(first), 0);
    QTRY_VERIFY_WITH_TIMEOUT(screen->session->index() == 1 && screen->is_waiting(), 20000);
    // The late hint must not reach the next question either, and the stock stays at 1: spent once,
    // not returned.
    QCOMPARE(removed(screen->widget()), 0);
    QCOMPARE(d.services().player.hints(), 1);
    QVERIFY(screen->session->results().first().timed_out);
}

void TestOnlineRounds::an_answer_the_service_refuses_ends_the_round()
{
    Device d = device();
    QuestionScreen *screen = open(d, RoundFixture::MIXED);
    QVERIFY(screen);
    QVERIFY(RoundFixture::wait_answerable(*d.s));
    // A status of 400 is an answer, unlike a dropped connection: the round ends with an error
    // instead of going on to a result.
    QVERIFY(_stack->add_fault(
        {{u"path"_s, u"/rest/v1/rpc/submit_answer"_s}, {u"status"_s, 400}, {u"count"_s, 1}}));
    RoundFixture::answer(screen, true);
    QTRY_COMPARE_WITH_TIMEOUT(d.services().router.current(), u"stage_select"_s, 20000);
    Toast *toast = d.services().router.current_toast();
    QVERIFY(toast);
    QCOMPARE(toast->label()->text(), Translations::text(u"SERVER_ERROR"_s));
    QCOMPARE(d.services().player.points(), 0);
}

QTEST_MAIN(TestOnlineRounds)
#include "test_online_rounds.moc"
