/*
 * Follows developer options from command-line arguments to the state they leave in the services.
 * Run lays down a real player's files, remembers their bytes and only then builds the services
 * with the parsed arguments, so a test can act in a mode and afterwards check that those bytes are
 * unchanged. Tests that need no stored player look at the mode or the preview parameters alone.
 * The two that take a screenshot go through open_first_screen() and learn the outcome from the
 * exit code given to its callback.
 */
#include "FakeClock.h"
#include "TestServices.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/RoundSummary.h"
#include "services/ConfigFile.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Players.h"
#include "services/Profiles.h"
#include "services/QuestionReport.h"
#include "services/ReportStore.h"
#include "services/Reports.h"
#include "services/Settings.h"
#include "shell/DeveloperOptions.h"
#include "shell/LaunchOptions.h"
#include "shell/Router.h"
#include "ui/ThemeBuilder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

using namespace Qt::StringLiterals;

using Mode = DeveloperOptions::Mode;

namespace {

// A short write counts as a failure too: the result is true only if the file opened and write()
// took every byte.
bool write_file(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A file that cannot be opened reads as empty. The texts that Run writes are not empty, so a
// deleted file still shows up as a difference.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Services on a data folder that already holds a real player (their progress and preferences in
// their profile's folder, the device's in the data folder), made with these developer options.
struct Run {
    // Declared before the services and so destroyed after them: the folder is still there while
    // they shut down.
    QTemporaryDir dir;
    QStringList real_files;
    QList<QByteArray> real_contents;
    std::unique_ptr<TestServices> s;

    explicit Run(const QStringList &arguments)
    {
        const QString device_settings = dir.filePath(Settings::FILE_NAME);
        // Made only to learn which folder the current player uses. QFile::open creates no parent
        // folders, so if that folder did not exist the writes below would end in the qFatal.
        const Profiles profiles(dir.path(), device_settings);
        const QString folder = profiles.current_folder();
        // The index ties this list to texts and real_contents, so the three must keep the same
        // order. The player's own file stays first, because
        // players_of_a_mode_are_a_family_of_its_own takes it with first().
        real_files = {Players::player_file(folder), Players::settings_file(folder), device_settings,
                      QDir(folder).filePath(ReportStore::FILE_NAME)};
        const QList<QByteArray> texts{
            "[profile]\nnickname=\"Leyla\"\npoints=900\n",
            "[prefs]\nlanguage=\"tr\"\nreduced_motion_enabled=true\n", "[prefs]\nsfx_enabled=false\n",
            R"([{"id":"r-1","question":"logic-01-1","question_text":"Real","reason":"wrong","status":"sent"}])"};
        for (int i = 0; i < real_files.size(); ++i) {
            // QVERIFY would merely return from the constructor and let the test go on with half
            // the files, so a failed write ends the whole program.
            if (!write_file(real_files.at(i), texts.at(i)))
                qFatal("cannot write the real player's files");
        }
        for (const QString &file : real_files)
            real_contents << contents(file);
        TestServices::Setup setup;
        setup.developer = LaunchOptions::parse(arguments);
        setup.data_dir = dir.path();
        setup.clock = std::make_unique<FakeClock>();
        s = std::make_unique<TestServices>(std::move(setup));
    }
    // Compares bytes, not parsed values: rewriting a file with the same settings in another layout
    // already counts as touching it.
    bool real_files_untouched() const
    {
        for (int i = 0; i < real_files.size(); ++i) {
            if (contents(real_files.at(i)) != real_contents.at(i))
                return false;
        }
        return true;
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
    void players_of_a_mode_are_a_family_of_its_own_data();
    void players_of_a_mode_are_a_family_of_its_own();
    void all_stages_plays_as_tester_in_arabic();
    void preview_fills_sample_progress_without_saving();
    void preview_keeps_the_loaded_nickname_when_the_given_one_is_refused();
    void reports_preview_shows_every_standing_on_its_own_file();
    void result_preview_is_a_sample_round_data();
    void result_preview_is_a_sample_round();
    void preview_opens_the_screen_with_its_dialog_and_shot();
    void unwritable_shot_fails_the_run();
};

// A language alone selects no mode. Where a row asks for two modes, it names the one that must
// win, since only one can be in force.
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
    // Unlike parse(), read() expects the program name first and a flag that tells whether this is
    // a debug build. With false, --screen=result must select no mode.
    const Services::Options options =
        LaunchOptions::read({u"zentorra"_s, u"--screen=result"_s, u"--screenshot=/tmp/x.png"_s}, false);
    QCOMPARE(DeveloperOptions(options.developer).mode(), Mode::None);
}

void TestDeveloperOptions::players_of_a_mode_are_a_family_of_its_own_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("e2e") << u"--e2e"_s;
    QTest::newRow("all_stages") << u"--all_stages"_s;
}

void TestDeveloperOptions::players_of_a_mode_are_a_family_of_its_own()
{
    QFETCH(QString, option);
    Run run({option});
    Services &s = **run.s;
    const QString real = run.real_files.first();
    // A driver adding players and switching between them stays among the mode's own.
    QCOMPARE(s.players.add(), QString());
    QVERIFY(s.player.set_nickname(u"Second"_s));
    // A nickname goes to whichever player is current, and add() makes the new one current. Naming
    // before and after the switch therefore makes both players write, which gives each a chance to
    // stray into the real player's folder.
    s.players.switch_to(s.profiles.ids().first());
    QVERIFY(s.player.set_nickname(u"First"_s));
    QVERIFY(run.real_files_untouched());
    // The mode's first player and the added one; the real player must not be counted among them.
    QCOMPARE(s.profiles.count(), 2);
    // A path that starts with a player's folder lies inside it, so this checks that none of the
    // mode's folders contains the real player's file.
    for (const QString &id : s.profiles.ids())
        QVERIFY(!real.startsWith(s.profiles.folder(id)));
    QVERIFY(s.player.storage_path() != real);
}

void TestDeveloperOptions::e2e_starts_from_fresh_stores()
{
    Run run({u"--e2e"_s});
    Services &s = **run.s;
    QVERIFY(run.real_files_untouched());
    // The same data folder holds a player with 900 points and Turkish as the language, so no
    // profile, zero points and no chosen language together show that none of it was loaded.
    QVERIFY(!s.player.has_profile());
    QCOMPARE(s.player.points(), 0);
    QVERIFY(!s.settings.has_chosen_language());
    QVERIFY(s.router.auto_navigation_enabled); // the splash still moves on by itself
    QVERIFY(s.developer().wants_driver());
    QVERIFY(s.player.set_nickname(u"Driver"_s));
    QVERIFY(QFile::exists(run.dir.filePath(u"e2e_player.cfg"_s)));
    // A report made in the run stays in the run's own file.
    QVERIFY(s.reports.store().reports().isEmpty());
    QCOMPARE(s.reports.report(QuestionBank::stage_questions(u"logic"_s, 1).first(), u"en"_s, u"other"_s,
                              QString()),
             QString());
    QVERIFY(QFile::exists(run.dir.filePath(u"e2e_reports.json"_s)));
    // Checked a second time because the nickname and the report have been written since the first
    // check.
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
    // The real player's store holds one report, so an empty list shows that another store was
    // opened.
    QVERIFY(s.reports.store().reports().isEmpty());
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
    // Stars of stages 1 to 8 in order, 17 in all. The mix covers each rating from 0 to 3, so a
    // preview of the stage list shows all four.
    QCOMPARE(logic, (QList<int>{3, 2, 3, 1, 2, 3, 3, 0}));
    QCOMPARE(s.player.completed_count(u"math"_s), 3);
    QCOMPARE(s.player.total_stars(u"math"_s), 6);
    QCOMPARE(s.player.points(), 245);
    QVERIFY(!QFile::exists(run.dir.filePath(u"dev_preview_player.cfg"_s)));
    QVERIFY(run.real_files_untouched());
}

void TestDeveloperOptions::reports_preview_shows_every_standing_on_its_own_file()
{
    Run run({u"--screen=reports"_s, u"--section=logic"_s, u"--lang=tr"_s});
    Services &s = **run.s;
    QStringList statuses;
    for (const QuestionReport &report : s.reports.store().reports())
        statuses << report.status;
    // The order is part of the check: one report for each of the four standings, in the order the
    // store returns them.
    QCOMPARE(statuses, (QStringList{QuestionReport::NOT_A_FAULT, QuestionReport::FIXED, QuestionReport::SENT,
                                    QuestionReport::KEPT}));
    // The sample's text comes from the question bank in the language that --lang chose, here
    // Turkish.
    QCOMPARE(s.reports.store().reports().first().question_text,
             Locale::text_in(QuestionBank::stage_questions(u"logic"_s, 1).first().text(), u"tr"_s));
    // Unlike the progress preview, which leaves no player file behind, this one does write its
    // reports, but to a file of its own.
    QVERIFY(QFile::exists(run.dir.filePath(u"dev_preview_reports.json"_s)));
    QVERIFY(run.real_files_untouched());
}

void TestDeveloperOptions::preview_keeps_the_loaded_nickname_when_the_given_one_is_refused()
{
    QTemporaryDir dir;
    ConfigFile preview;
    // Saved before the services start, so that the preview has a player to load. The refused
    // nickname must then leave this one in place instead of clearing it.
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
    // The parameters carry the summary as a plain map, so it takes the way through JSON that
    // from_json() reads. A field lost in that form would show up in the comparisons below.
    const RoundSummary summary =
        RoundSummary::from_json(QJsonObject::fromVariantMap(params.value(u"summary"_s).toMap()));
    QCOMPARE(summary.section_id, section);
    QCOMPARE(summary.stage, 1);
    // Four right answers out of five make a passed round with two stars. The 37 answer points and
    // the bonus of 10 stay in separate fields, 47 together.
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
    // The base Screen class is enough here: the test needs something to open under this name, not
    // the widgets of a settings screen.
    s.router.screens().add<Screen>(u"settings"_s);
    run.s->show_stage(QSize(720, 1280));
    // Neither outcome reports -1, so the wait below can tell a callback that has not run yet from
    // one that reported 0.
    int status = -1;
    s.developer().open_first_screen(s, [&](int code) { status = code; });
    QTRY_COMPARE(status, 0);
    QCOMPARE(s.router.current(), u"settings"_s);
    QCOMPARE(s.locale.current(), u"ar"_s);
    QVERIFY(s.router.has_modal());
    // Exactly one wait, of the fixed delay, before the picture is taken. The cast throws if the
    // services run on another clock.
    QCOMPARE(dynamic_cast<FakeClock &>(s.clock).waits(), QList<double>{DeveloperOptions::SCREENSHOT_DELAY_S});
    const QImage image(shot);
    QCOMPARE(image.size(), QSize(720, 1280));
}

void TestDeveloperOptions::unwritable_shot_fails_the_run()
{
    // Saving a picture creates no folders, so this path cannot be written. The callback still has
    // to come, with 1, or the wait below runs out.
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
