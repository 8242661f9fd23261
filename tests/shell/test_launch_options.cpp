/*
 * Checks how command-line words become launch settings: the plain parse into a map of names and
 * values, the two readers that take such a map (ui_scale and window_size), and read(), which joins
 * the options with a service configuration file into Services::Options. A function ending in _data
 * fills a table, and Qt Test runs the function of the same name once for every row. Where the
 * configuration file matters, XDG_CONFIG_HOME is pointed at a temporary folder before read() is
 * called, so the result does not depend on the user's own files.
 */
#include "shell/LaunchOptions.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A service configuration naming https://a.example/ with the key k1, its folder made as needed.
bool write_service(const QString &path)
{
    // QFile creates a file but not the folders above it, so without this step open() would fail in
    // a fresh temporary folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // write() returns the number of bytes or -1, so a failed write gives false as well. Leaving
    // the function closes the file, which puts the text on disk before the caller goes on to
    // read().
    return file.open(QIODevice::WriteOnly) &&
           file.write("[supabase]\nurl=\"https://a.example/\"\nanon_key=\"k1\"\n") > 0;
}

} // namespace

class TestLaunchOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parses_by_the_launch_rule_data();
    void parses_by_the_launch_rule();
    void ui_scale_data();
    void ui_scale();
    void service_options_only_in_debug_builds_data();
    void service_options_only_in_debug_builds();
    void the_content_never_configures_the_service();
    void switches_and_folders();
    void window_size_data();
    void window_size();
};

using Map = LaunchOptions::Map;

void TestLaunchOptions::parses_by_the_launch_rule_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Map>("expected");
    // The program name has no leading dashes and so leaves no entry, while a switch without a
    // value is stored as "1".
    QTest::newRow("flag without value") << QStringList{u"zentorra"_s, u"--e2e"_s} << Map{{u"e2e"_s, u"1"_s}};
    // The value runs from the first = to the second: "second=tail" gives "second" and the rest is
    // dropped.
    QTest::newRow("value ends at the next =")
        << QStringList{u"--anon=second=tail"_s} << Map{{u"anon"_s, u"second"_s}};
    // Qt treats a null and an empty string as equal, so this row checks that the key is present
    // with no text, unlike a bare switch, which would hold "1".
    QTest::newRow("empty value kept") << QStringList{u"--backend="_s} << Map{{u"backend"_s, QString()}};
    QTest::newRow("later wins") << QStringList{u"--screen=shop"_s, u"--screen=settings"_s}
                                << Map{{u"screen"_s, u"settings"_s}};
    // Two dashes are required: stage=3 does not count, which leaves --stage=4 as the single entry.
    QTest::newRow("single dash and plain words skipped")
        << QStringList{u"-platform"_s, u"offscreen"_s, u"stage=3"_s, u"--stage=4"_s}
        << Map{{u"stage"_s, u"4"_s}};
    QTest::newRow("a path keeps its slashes")
        << QStringList{u"--screenshot=/tmp/a b/shot.png"_s} << Map{{u"screenshot"_s, u"/tmp/a b/shot.png"_s}};
}

void TestLaunchOptions::parses_by_the_launch_rule()
{
    QFETCH(QStringList, arguments);
    QFETCH(Map, expected);
    QCOMPARE(LaunchOptions::parse(arguments), expected);
}

void TestLaunchOptions::ui_scale_data()
{
    QTest::addColumn<QStringList>("arguments");
    // 0.0 stands for "no scale given", because the test replaces an empty result with 0.0.
    QTest::addColumn<double>("factor");
    QTest::newRow("none") << QStringList{u"zentorra"_s} << 0.0;
    QTest::newRow("given") << QStringList{u"zentorra"_s, u"--ui-scale=0.75"_s} << 0.75;
    QTest::newRow("last wins") << QStringList{u"--ui-scale=2"_s, u"--ui-scale=1.5"_s} << 1.5;
    QTest::newRow("not a number") << QStringList{u"--ui-scale=big"_s} << 0.0;
    QTest::newRow("zero") << QStringList{u"--ui-scale=0"_s} << 0.0;
    QTest::newRow("negative") << QStringList{u"--ui-scale=-1"_s} << 0.0;
}

void TestLaunchOptions::ui_scale()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, factor);
    QCOMPARE(LaunchOptions::ui_scale(LaunchOptions::parse(arguments)).value_or(0.0), factor);
    // read() has to agree with the direct route above, and debug is false here, so the scale
    // option also works outside debug builds.
    QCOMPARE(LaunchOptions::read(arguments, false).ui_scale.value_or(0.0), factor);
}

void TestLaunchOptions::service_options_only_in_debug_builds_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("developer");
    // The file's address ends in a slash and the expected one does not: a trailing slash is
    // removed from the configured url.
    QTest::newRow("file alone") << QStringList() << true << u"https://a.example"_s << u"k1"_s << false;
    // An option replaces its own field alone: the url comes from the command line with its slash,
    // the key still from the file.
    QTest::newRow("debug option keeps its slash") << QStringList{u"--backend=http://127.0.0.1:54321/"_s}
                                                  << true << u"http://127.0.0.1:54321/"_s << u"k1"_s << false;
    QTest::newRow("release build ignores options")
        << QStringList{u"--backend=http://evil.example"_s, u"--anon=x"_s, u"--screen=shop"_s} << false
        << u"https://a.example"_s << u"k1"_s << false;
    // Both parse rules meet here: the second --anon beats the first and is cut at its next =, so
    // the key is "second".
    QTest::newRow("later option wins, value ends at next =")
        << QStringList{u"--anon=first"_s, u"--anon=second=tail"_s, u"--screen=shop"_s} << true
        << u"https://a.example"_s << u"second"_s << true;
}

void TestLaunchOptions::service_options_only_in_debug_builds()
{
    QFETCH(QStringList, extra);
    QFETCH(bool, debug);
    QFETCH(QString, url);
    QFETCH(QString, key);
    QFETCH(bool, developer);
    QTemporaryDir config_home;
    // Has to be set before read(), which finds the file at zentorra/backend.cfg below this folder.
    qputenv("XDG_CONFIG_HOME", config_home.path().toUtf8());
    QVERIFY(write_service(QDir(config_home.path()).filePath(u"zentorra/backend.cfg"_s)));

    const Services::Options options = LaunchOptions::read(QStringList{u"zentorra"_s} + extra, debug);
    // Comes before the comparisons because a failed one returns from the function, and later tests
    // would then inherit the path of a deleted folder.
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(options.backend.url, url);
    QCOMPARE(options.backend.anon_key, key);
    // A missing key reads as an empty string, so the comparison gives false when --screen did not
    // reach the developer map.
    QCOMPARE(options.developer.value(u"screen"_s) == u"shop"_s, developer);
}

void TestLaunchOptions::the_content_never_configures_the_service()
{
    // A backend.cfg among the content (an installed share folder, say) is not the deployment's.
    QTemporaryDir content, config_home;
    // This folder stays empty, so the content folder holds the one configuration file the test
    // writes. The url must stay empty even with debug set to true.
    qputenv("XDG_CONFIG_HOME", config_home.path().toUtf8());
    QVERIFY(write_service(QDir(content.path()).filePath(u"config/backend.cfg"_s)));
    const Services::Options options =
        LaunchOptions::read({u"zentorra"_s, u"--content="_s + content.path()}, true);
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(options.content_root, QDir::cleanPath(content.path()));
    QCOMPARE(options.backend.url, QString());
}

void TestLaunchOptions::switches_and_folders()
{
    const Services::Options plain = LaunchOptions::read({u"zentorra"_s}, true);
    QVERIFY(plain.ads_enabled);
    QVERIFY(!plain.demo_combo);
    QCOMPARE(plain.animation_speed, 1.0);
    QCOMPARE(plain.data_dir, QString()); // the platform's folders, which DataDir decides

    const Services::Options set = LaunchOptions::read(
        {u"zentorra"_s, u"--no-ads"_s, u"--demo_combo"_s, u"--animation-speed=0"_s, u"--data-dir=/tmp/zt/"_s},
        false);
    QVERIFY(!set.ads_enabled);
    QVERIFY(set.demo_combo); // in any build
    // Zero is a valid speed, although a ui scale of zero counts as none.
    QCOMPARE(set.animation_speed, 0.0);
    QCOMPARE(set.data_dir, u"/tmp/zt"_s);
    QVERIFY(set.developer.isEmpty());

    // A negative speed is not clamped to 0 but falls back to the default of 1.0.
    QCOMPARE(LaunchOptions::read({u"--animation-speed=-2"_s}, true).animation_speed, 1.0);
}

void TestLaunchOptions::window_size_data()
{
    QTest::addColumn<QString>("value");
    // A default QSize is -1 by -1, which no accepted size can equal, so it marks the values that
    // must be refused.
    QTest::addColumn<QSize>("size");
    QTest::newRow("landscape") << u"1280x720"_s << QSize(1280, 720);
    QTest::newRow("portrait") << u"720x1280"_s << QSize(720, 1280);
    QTest::newRow("one number") << u"720"_s << QSize();
    QTest::newRow("not numbers") << u"wide x tall"_s << QSize();
    // Well formed, unlike the two rows before it, and refused for its size alone.
    QTest::newRow("too small") << u"10x10"_s << QSize();
}

void TestLaunchOptions::window_size()
{
    QFETCH(QString, value);
    QFETCH(QSize, size);
    const auto found = LaunchOptions::window_size(LaunchOptions::parse({u"--window-size="_s + value}));
    QCOMPARE(found.value_or(QSize()), size);
}

QTEST_GUILESS_MAIN(TestLaunchOptions)
#include "test_launch_options.moc"
