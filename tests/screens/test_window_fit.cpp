#include "FitCheck.h"
#include "RecordingSpeech.h"
#include "RoundFixture.h"
#include "TestServices.h"
#include "core/QuestionBank.h"
#include "core/ReviewItem.h"
#include "screens/QuestionScreen.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Players.h"
#include "services/Profiles.h"
#include "services/Reports.h"
#include "services/Settings.h"
#include "services/Speech.h"
#include "shell/DeveloperOptions.h"
#include "shell/Router.h"
#include "ui/LayoutScale.h"
#include "ui/ScreenInfo.h"
#include "ui/TextSize.h"
#include "ui/ThemeBuilder.h"
#include "ui/answers/AnswerWidget.h"
#include "ui/answers/DifferenceAnswer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Every screen, and a round of every answer kind, in the windows players really have: a phone, a
// laptop's and a desktop's first window, the canvas itself, a short desktop window, both
// orientations, in Arabic and English. Nothing may overlap, stick out, be cut or be out of reach.
class TestWindowFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void scale_of_a_window_data();
    void scale_of_a_window();
    void screens_fit_data();
    void screens_fit();
    void rounds_fit_data();
    void rounds_fit();
    void a_resize_keeps_the_open_question();

private:
    static void add_windows(const QStringList &cases);
    static QString report(const QStringList &faults);
};

namespace {

const QList<QSize> WINDOWS{{320, 480},  {360, 640},  {720, 680},   {720, 957},
                           {720, 1280}, {1280, 720}, {1920, 1080}, {640, 360}};
const QStringList LANGUAGES{u"en"_s, u"ar"_s};

QString size_name(const QSize &size)
{
    return u"%1x%2"_s.arg(size.width()).arg(size.height());
}

} // namespace

void TestWindowFit::add_windows(const QStringList &cases)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("text_size");
    for (const QString &name : cases) {
        for (const QString &language : LANGUAGES) {
            for (const QSize &window : WINDOWS)
                QTest::addRow("%s %s %s", qPrintable(name), qPrintable(size_name(window)),
                              qPrintable(language))
                    << name << window << language << 100;
            // Larger text in the canvas's own window.
            for (int text_size : {150, 200})
                QTest::addRow("%s 720x1280 %s at %d%%", qPrintable(name), qPrintable(language), text_size)
                    << name << QSize(720, 1280) << language << text_size;
        }
    }
}

QString TestWindowFit::report(const QStringList &faults)
{
    return faults.mid(0, 6).join(u"; "_s) +
           (faults.size() > 6 ? u" (+%1 more)"_s.arg(faults.size() - 6) : QString());
}

void TestWindowFit::scale_of_a_window_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSizeF>("visible");
    QTest::newRow("phone") << QSize(360, 640) << 0.5 << QSizeF(720, 1280);
    QTest::newRow("desktop's first window")
        << QSize(720, 957) << 957.0 / 1280 << QSizeF(720 * 1280 / 957.0, 1280);
    QTest::newRow("laptop's first window is landscape")
        << QSize(720, 680) << 0.5625 << QSizeF(1280, 680 / 0.5625);
    QTest::newRow("the canvas") << QSize(720, 1280) << 1.0 << QSizeF(720, 1280);
    QTest::newRow("landscape canvas") << QSize(1280, 720) << 1.0 << QSizeF(1280, 720);
    QTest::newRow("small landscape") << QSize(640, 360) << 0.5 << QSizeF(1280, 720);
    QTest::newRow("4K stays at 1: Qt's own factor enlarges")
        << QSize(3840, 2160) << 1.0 << QSizeF(3840, 2160);
    QTest::newRow("a square is portrait") << QSize(900, 900) << 900.0 / 1280 << QSizeF(1280, 1280);
}

void TestWindowFit::scale_of_a_window()
{
    QFETCH(QSize, window);
    QFETCH(double, scale);
    QFETCH(QSizeF, visible);
    QCOMPARE(LayoutScale::for_window(window), scale);
    const QSizeF canvas = LayoutScale::visible_canvas(window);
    QVERIFY2(std::abs(canvas.width() - visible.width()) < 0.01 &&
                 std::abs(canvas.height() - visible.height()) < 0.01,
             qPrintable(u"%1x%2"_s.arg(canvas.width()).arg(canvas.height())));
    // The service reads the same from the window it watches.
    TestServices s;
    s.show_stage(window);
    QCOMPARE(s->screen_info.scale(), scale);
    QCOMPARE(LayoutScale::factor(), scale);
}

void TestWindowFit::screens_fit_data()
{
    add_windows({u"language"_s, u"nickname"_s, u"main_menu"_s, u"level_map"_s, u"stage_select"_s,
                 u"settings"_s, u"shop"_s, u"characters"_s, u"account"_s, u"result"_s, u"failed_result"_s,
                 u"dialog"_s, u"review"_s, u"reports"_s, u"daily"_s, u"daily_result"_s, u"players"_s});
}

void TestWindowFit::screens_fit()
{
    QFETCH(QString, name);
    QFETCH(QSize, window);
    QFETCH(QString, language);
    QFETCH(int, text_size);
    TestServices s;
    s->locale.set_language(language);
    s->settings.set_value(Settings::TEXT_SIZE, text_size);
    s->player.set_nickname(u"Zeynep"_s);
    for (int stage = 1; stage <= 4; ++stage)
        s->player.debug_set_stars(u"logic"_s, stage, stage % 3 + 1);
    s->player.debug_set_points(245);
    if (name == u"players") {
        // A family of three: the chooser's cards wrap into rows.
        const QString first = s->profiles.current();
        for (const QString &nickname : {u"Deniz"_s, u"Omar"_s}) {
            QCOMPARE(s->players.add(), QString());
            s->player.set_nickname(nickname);
        }
        s->players.switch_to(first);
        s->locale.set_language(language);
        s->settings.set_value(Settings::TEXT_SIZE, text_size);
    }
    s.show_stage(window);
    QString screen = name;
    QVariantMap params{{u"section"_s, u"logic"_s}};
    if (name == u"daily_result") {
        screen = u"result"_s;
        params = {{u"summary"_s, QJsonObject{{u"daily_date"_s, u"2027-01-04"_s},
                                             {u"correct"_s, 4},
                                             {u"wrong"_s, 1},
                                             {u"answer_points"_s, 37}}
                                     .toVariantMap()}};
    } else if (name.endsWith(u"result")) {
        const bool passed = name == u"result";
        screen = u"result"_s;
        params = {{u"summary"_s, QJsonObject{{u"section_id"_s, u"logic"_s},
                                             {u"stage"_s, 3},
                                             {u"passed"_s, passed},
                                             {u"stars"_s, passed ? 2 : 0},
                                             {u"correct"_s, passed ? 4 : 2},
                                             {u"wrong"_s, passed ? 1 : 3},
                                             {u"answer_points"_s, passed ? 37 : 0},
                                             {u"stage_bonus"_s, passed ? 10 : 0}}
                                     .toVariantMap()},
                  // The round's review, so that its way in stands among the ways on.
                  {u"review"_s, DeveloperOptions::sample_review(u"logic"_s)}};
    } else if (name == u"dialog") {
        screen = u"settings"_s;
    } else if (name == u"review") {
        // A round of the section's first stage, one panel open to report a question.
        params.insert(u"review"_s, DeveloperOptions::sample_review(u"logic"_s));
    } else if (name == u"reports") {
        const QList<ReviewItem> items =
            ReviewItem::from_json(QJsonArray::fromVariantList(DeveloperOptions::sample_review(u"logic"_s)));
        for (const ReviewItem &item : items)
            s->reports.report(item.question, language, u"spelling"_s, u"a note"_s);
    }
    QVERIFY(s.open(screen, params));
    if (name == u"review") {
        auto *report = s->router.screen()->findChild<QPushButton *>(u"ReportQuestion_0"_s);
        QVERIFY(report);
        report->click();
    }
    if (name == u"dialog")
        s->router.confirm(
            u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, [] {}, true);
    QCoreApplication::processEvents();
    // Lists may scroll; the first start, the menu, the result and a dialog fit without.
    const QStringList lists{u"level_map"_s, u"stage_select"_s, u"settings"_s, u"shop"_s,  u"characters"_s,
                            u"account"_s,   u"review"_s,       u"reports"_s,  u"daily"_s, u"players"_s};
    // At the largest text, the result's figures and ways on may need more than the window's height.
    const bool may_scroll = lists.contains(name) || (screen == u"result" && text_size >= 200);
    const QStringList faults = FitCheck::faults(s->router.view(), may_scroll);
    QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
}

void TestWindowFit::rounds_fit_data()
{
    // The fixture's rounds, and stages of the game's own content: drawn options, a photo difference,
    // letter tiles and a memorise phase.
    add_windows({u"every kind"_s, u"timed and memorised"_s, u"untimed and memorised"_s, u"logic:1"_s,
                 u"differences:8"_s, u"words:1"_s, u"memory:3"_s, u"daily"_s});
}

void TestWindowFit::rounds_fit()
{
    QFETCH(QString, name);
    QFETCH(QSize, window);
    QFETCH(QString, language);
    QFETCH(int, text_size);
    const QStringList stage = name.split(u':');
    RoundFixture::Opened r;
    if (name == u"daily")
        r = RoundFixture::open(0, {.window = window,
                                   .language = language,
                                   .game_content = true,
                                   .text_size = text_size,
                                   .daily = true});
    else if (stage.size() == 2)
        r = RoundFixture::open(stage.at(1).toInt(), {.window = window,
                                                     .section = stage.at(0),
                                                     .language = language,
                                                     .game_content = true,
                                                     .text_size = text_size});
    else
        r = RoundFixture::open(name == u"every kind" ? RoundFixture::MIXED : RoundFixture::TIMED,
                               {.window = window,
                                .language = language,
                                .no_time_limits = name == u"untimed and memorised",
                                .text_size = text_size});
    QVERIFY(r.screen);
    // With a voice, as where the speech engine is installed: the card has its speaker.
    r.services().speech.use_engine(std::make_unique<RecordingSpeech>());
    // Large text may make a question taller than the window: then, and only then, it scrolls.
    const bool may_scroll = text_size >= TextSize::LARGE;
    QWidget *view = r.services().router.view();
    for (int i = 0; i < 5; ++i) {
        // The memorise phase is judged while it shows.
        QCoreApplication::processEvents();
        QStringList faults = FitCheck::faults(view, may_scroll);
        QVERIFY2(faults.isEmpty(), qPrintable(u"question %1 opening: %2"_s.arg(i).arg(report(faults))));
        // The clock stands still: a memorise phase ends when the test moves it, or without limits
        // when the player is ready.
        if (!QTest::qWaitFor([&r] { return r.screen->is_waiting() && r.screen->widget(); }, 100)) {
            if (auto *ready = r.screen->findChild<QPushButton *>(u"Ready"_s))
                QTest::mouseClick(ready, Qt::LeftButton);
            else
                r.clock->advance(r.screen->session->current().memorize_seconds());
        }
        QVERIFY(RoundFixture::wait_answerable(*r.s));
        QCoreApplication::processEvents();
        faults = FitCheck::faults(view, may_scroll);
        QVERIFY2(faults.isEmpty(), qPrintable(u"question %1: %2"_s.arg(i).arg(report(faults))));
        // A wrong answer shows the most: the verdict, the right answer and the marks.
        RoundFixture::answer(r.screen, false);
        QCoreApplication::processEvents();
        faults = FitCheck::faults(view, may_scroll);
        QVERIFY2(faults.isEmpty(), qPrintable(u"verdict %1: %2"_s.arg(i).arg(report(faults))));
        r.pause(false);
    }
    QTRY_COMPARE(r.services().router.current(), u"result"_s);
    QVERIFY(r.s->settle());
    const QStringList faults = FitCheck::faults(view, may_scroll);
    QVERIFY2(faults.isEmpty(), qPrintable(u"result: "_s + report(faults)));
}

void TestWindowFit::a_resize_keeps_the_open_question()
{
    RoundFixture::Opened r = RoundFixture::open(RoundFixture::TIMED, {.window = QSize(720, 1280)});
    QVERIFY(r.screen);
    QVERIFY(RoundFixture::wait_answerable(*r.s));
    const QString id = r.screen->session->current().id();
    AnswerWidget *widget = r.screen->widget();
    auto *bar = r.screen->findChild<QProgressBar *>(u"TimerBar"_s);
    r.clock->advance(3);
    r.screen->tick();
    const int left = bar->value();
    // A laptop's window, then a phone's, then back: the same question, its widget and its clock.
    for (const QSize &size : {QSize(720, 680), QSize(360, 640), QSize(720, 1280)}) {
        r.services().router.view()->window()->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(r.services().screen_info.scale(), LayoutScale::for_window(size));
        QCOMPARE(r.screen->session->current().id(), id);
        QCOMPARE(r.screen->widget(), widget);
        QVERIFY(r.screen->is_waiting());
        QCOMPARE(bar->value(), left);
        const QStringList faults = FitCheck::faults(r.services().router.view(), false);
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }
    // The clock goes on from where it was: the time left runs out on time.
    r.clock->advance(RoundFixture::TIME_LIMIT - 3 - 0.01);
    r.screen->tick();
    QVERIFY(r.screen->is_waiting());
    r.clock->advance(0.01);
    r.screen->tick();
    QVERIFY(!r.screen->is_waiting());
    QVERIFY(r.screen->session->results().last().timed_out);
}

QTEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"
