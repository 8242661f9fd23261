#include "FakeClock.h"
#include "TestServices.h"
#include "core/RoundSummary.h"
#include "services/ConfigFile.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Settings.h"
#include "shell/DeveloperOptions.h"
#include "shell/LaunchOptions.h"
#include "shell/Router.h"
#include "ui/ThemeBuilder.h"

#include <QFile>
#include <QImage>
#include <QtTest>

using namespace Qt::StringLiterals;

using Mode = DeveloperOptions::Mode;

namespace {

// The player's own files, as a real profile leaves them, so a test can prove they are never touched.
void write_real_profile(const QString &dir)
{
    QFile player(dir + u"/"_s + Player::FILE_NAME);
    QVERIFY(player.open(QIODevice::WriteOnly));
    player.write("[profile]\nnickname=\"Leyla\"\npoints=900\n");
    player.close();
    QFile settings(dir + u"/"_s + Settings::FILE_NAME);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[settings]\nlanguage=\"tr\"\nsound=false\n");
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Services on a data folder that already holds a real profile, made with these developer options.
struct Run {
    QTemporaryDir dir;
    QByteArray real_player, real_settings;
    std::unique_ptr<TestServices> s;

    explicit Run(const QStringList &arguments)
    {
        write_real_profile(dir.path());
        real_player = contents(dir.filePath(Player::FILE_NAME));
        real_settings = contents(dir.filePath(Settings::FILE_NAME));
        TestServices::Setup setup;
        setup.developer = LaunchOptions::parse(arguments);
        setup.data_dir = dir.path();
        setup.clock = std::make_unique<FakeClock>();
        s = std::make_unique<TestServices>(std::move(setup));
    }
    bool real_files_untouched() const
    {
        return contents(dir.filePath(Player::FILE_NAME)) == real_player &&
               contents(dir.filePath(Settings::FILE_NAME)) == real_settings;
    }
};

} // namespace

class TestDeveloperOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void one_mode_at_most_data();
    void one_mode_at_most();
    void release_build_ignores_them();
    void e2e_starts_from_fresh_stores();
    void all_stages_plays_as_tester_in_arabic();
    void preview_fills_sample_progress_without_saving();
    void preview_keeps_the_loaded_nickname_when_the_given_one_is_refused();
    void result_preview_is_a_sample_round_data();
    void result_preview_is_a_sample_round();
    void preview_opens_the_screen_with_its_dialog_and_shot();
    void unwritable_shot_fails_the_run();
};

void TestDeveloperOptions::one_mode_at_most_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Mode>("mode");
    QTest::newRow("none") << QStringList{u"--lang=ar"_s} << Mode::None;
    QTest::newRow("e2e wins over screen") << QStringList{u"--screen=main_menu"_s, u"--e2e"_s} << Mode::E2e;
    QTest::newRow("all_stages over online_test")
        << QStringList{u"--online_test"_s, u"--all_stages"_s} << Mode::AllStages;
    QTest::newRow("online_test over screen")
        << QStringList{u"--screen=shop"_s, u"--online_test"_s} << Mode::OnlineTest;
    QTest::newRow("screen") << QStringList{u"--screen=shop"_s} << Mode::Screen;
}

void TestDeveloperOptions::one_mode_at_most()
{
    QFETCH(QStringList, arguments);
    QFETCH(Mode, mode);
    QCOMPARE(DeveloperOptions(LaunchOptions::parse(arguments)).mode(), mode);
}

void TestDeveloperOptions::release_build_ignores_them()
{
    const Services::Options options =
        LaunchOptions::read({u"zentorra"_s, u"--screen=result"_s, u"--screenshot=/tmp/x.png"_s}, false);
    QCOMPARE(DeveloperOptions(options.developer).mode(), Mode::None);
}

void TestDeveloperOptions::e2e_starts_from_fresh_stores()
{
    Run run({u"--e2e"_s});
    Services &s = **run.s;
    QVERIFY(run.real_files_untouched());
    QVERIFY(!s.player.has_profile());
    QCOMPARE(s.player.points(), 0);
    QVERIFY(!s.settings.has_chosen_language());
    QVERIFY(s.router.auto_navigation_enabled); // the splash still moves on by itself
    QVERIFY(s.developer().wants_driver());
    QVERIFY(s.player.set_nickname(u"Driver"_s));
    QVERIFY(QFile::exists(run.dir.filePath(u"e2e_player.cfg"_s)));
    QVERIFY(run.real_files_untouched());
}

void TestDeveloperOptions::all_stages_plays_as_tester_in_arabic()
{
    Run run({u"--all_stages"_s});
    Services &s = **run.s;
    QVERIFY(!s.router.auto_navigation_enabled);
    QCOMPARE(s.player.nickname(), DeveloperOptions::TESTER_NICKNAME);
    QCOMPARE(s.locale.current(), u"ar"_s);
    QVERIFY(!QFile::exists(run.dir.filePath(u"all_stages_player.cfg"_s))); // nothing saved
    QVERIFY(run.real_files_untouched());
}

void TestDeveloperOptions::preview_fills_sample_progress_without_saving()
{
    Run run({u"--screen=stage_select"_s, u"--section=logic"_s, u"--demo_progress"_s});
    Services &s = **run.s;
    QVERIFY(!s.router.auto_navigation_enabled);
    QCOMPARE(s.player.nickname(), DeveloperOptions::SAMPLE_NICKNAME);
    QList<int> logic;
    for (int stage = 1; stage <= 8; ++stage)
        logic << s.player.stars(u"logic"_s, stage);
    QCOMPARE(logic, (QList<int>{3, 2, 3, 1, 2, 3, 3, 0}));
    QCOMPARE(s.player.completed_count(u"math"_s), 3);
    QCOMPARE(s.player.total_stars(u"math"_s), 6);
    QCOMPARE(s.player.points(), 245);
    QVERIFY(!QFile::exists(run.dir.filePath(u"dev_preview_player.cfg"_s)));
    QVERIFY(run.real_files_untouched());
}

void TestDeveloperOptions::preview_keeps_the_loaded_nickname_when_the_given_one_is_refused()
{
    QTemporaryDir dir;
    ConfigFile preview;
    preview.set_value(u"profile"_s, u"nickname"_s, u"Kept"_s);
    QVERIFY(preview.save(dir.filePath(u"dev_preview_player.cfg"_s)));
    TestServices::Setup setup;
    setup.developer = LaunchOptions::parse({u"--screen=main_menu"_s, u"--nick=x"_s}); // one letter: too short
    setup.data_dir = dir.path();
    TestServices s(std::move(setup));
    QCOMPARE(s->player.nickname(), u"Kept"_s);
}

void TestDeveloperOptions::result_preview_is_a_sample_round_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("section");
    QTest::newRow("math") << QStringList{u"--screen=result"_s, u"--section=math"_s} << u"math"_s;
    QTest::newRow("no section") << QStringList{u"--screen=result"_s} << u"logic"_s;
}

void TestDeveloperOptions::result_preview_is_a_sample_round()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, section);
    const QVariantMap params = DeveloperOptions(LaunchOptions::parse(arguments)).preview_params();
    const RoundSummary summary =
        RoundSummary::from_json(QJsonObject::fromVariantMap(params.value(u"summary"_s).toMap()));
    QCOMPARE(summary.section_id, section);
    QCOMPARE(summary.stage, 1);
    QCOMPARE(summary.correct, 4);
    QCOMPARE(summary.wrong, 1);
    QVERIFY(summary.passed);
    QCOMPARE(summary.stars, 2);
    QCOMPARE(summary.answer_points, 37);
    QCOMPARE(summary.stage_bonus, 10);
    QCOMPARE(summary.newly_scored, QStringList{u"preview"_s});
}

void TestDeveloperOptions::preview_opens_the_screen_with_its_dialog_and_shot()
{
    QTemporaryDir out;
    const QString shot = out.filePath(u"settings.png"_s);
    Run run({u"--screen=settings"_s, u"--lang=ar"_s, u"--dialog=delete"_s, u"--screenshot="_s + shot});
    Services &s = **run.s;
    s.router.screens().add<Screen>(u"settings"_s);
    run.s->show_stage(QSize(720, 1280));
    int status = -1;
    s.developer().open_first_screen(s, [&](int code) { status = code; });
    QTRY_COMPARE(status, 0);
    QCOMPARE(s.router.current(), u"settings"_s);
    QCOMPARE(s.locale.current(), u"ar"_s);
    QVERIFY(s.router.has_modal());
    QCOMPARE(dynamic_cast<FakeClock &>(s.clock).waits(), QList<double>{DeveloperOptions::SCREENSHOT_DELAY_S});
    const QImage image(shot);
    QCOMPARE(image.size(), QSize(720, 1280));
}

void TestDeveloperOptions::unwritable_shot_fails_the_run()
{
    Run run({u"--screen=settings"_s, u"--screenshot=/nonexistent-folder/x/shot.png"_s});
    Services &s = **run.s;
    s.router.screens().add<Screen>(u"settings"_s);
    run.s->show_stage();
    int status = -1;
    s.developer().open_first_screen(s, [&](int code) { status = code; });
    QTRY_COMPARE(status, 1);
}

QTEST_MAIN(TestDeveloperOptions)
#include "test_developer_options.moc"
