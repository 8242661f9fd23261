/*
 * Checks which folder DataDir chooses for progress and for settings, and how the files of an old
 * folder move to their new places. Each test points the XDG variables into a temporary home and
 * may add old files or ZENTORRA_DATA_DIR before it first asks for a path. It then looks at real
 * files on disk, either directly or through Settings and Player. DataDir keeps its choice in
 * static state, so that state and the environment are cleared after every test.
 */
#include "FileText.h"
#include "services/DataDir.h"
#include "services/OldDataFolder.h"
#include "services/Player.h"
#include "services/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// What an earlier version left in $XDG_DATA_HOME/Zentorra/Zentorra: the player's files, the
// session, a developer mode's settings and a folder of its own.
const QList<std::pair<QString, QByteArray>> OLD_FILES = {
    {u"settings.cfg"_s, "[prefs]\nlanguage=\"tr\"\nsfx_enabled=false\n"},
    {u"player.cfg"_s, "[profile]\nnickname=\"Ayla\"\npoints=120\n"},
    {u"session.dat"_s, QByteArray("\x00\x01sealed\xff", 9)},
    {u"pending.json"_s, "[{\"name\":\"finish_round\",\"params\":{}}]"},
    {u"device.key"_s, "0123456789abcdef"},
    {u"e2e_settings.cfg"_s, "[prefs]\nlanguage=\"en\"\n"},
    {u"extra/notes.txt"_s, "kept"},
};

// Matches by ending, so e2e_settings.cfg goes to the config folder along with settings.cfg, and
// everything else goes to the data folder.
bool goes_to_config(const QString &name)
{
    return name.endsWith(u"settings.cfg"_s);
}

} // namespace

// Every case runs in a home of its own: the platform's folders are real folders in a temporary
// directory, as a player's are.
class TestDataDir : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before each row of a table as well, so every row starts with an empty
    // home.
    void init()
    {
        _home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", (_home->path() + u"/data"_s).toUtf8());
        qputenv("XDG_CONFIG_HOME", (_home->path() + u"/config"_s).toUtf8());
    }
    // Also runs after a failed test, so a variable set there cannot reach the next one.
    void cleanup()
    {
        qunsetenv("ZENTORRA_DATA_DIR");
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        // Without this the next test would still see the folder chosen for this one, which is
        // deleted just below.
        DataDir::reset();
        _home.reset();
    }
    void resolves_argument_then_environment_then_platform_data();
    void resolves_argument_then_environment_then_platform();
    void file_creates_the_folder();
    void the_platform_keeps_settings_apart_from_progress();
    void an_old_folder_moves_without_loss();
    void a_file_already_in_place_is_never_overwritten();
    void a_chosen_folder_leaves_the_old_one_alone();

private:
    // The old layout had two levels of the same name; the new one has a single lower-case folder.
    QString old_folder() const { return _home->path() + u"/data/Zentorra/Zentorra"_s; }
    std::unique_ptr<QTemporaryDir> _home;
};

void TestDataDir::resolves_argument_then_environment_then_platform_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("expected");
    QTest::newRow("command line wins") << u"/tmp/a"_s << u"/tmp/b"_s << u"/tmp/a"_s;
    // The trailing slash is dropped from the result.
    QTest::newRow("environment") << QString() << u"/tmp/b/"_s << u"/tmp/b"_s;
    // A relative path, because the temporary home is not known when the table is filled; the test
    // puts the home in front.
    QTest::newRow("platform") << QString() << QString() << u"data/zentorra"_s;
}

void TestDataDir::resolves_argument_then_environment_then_platform()
{
    QFETCH(QString, chosen);
    QFETCH(QString, environment);
    QFETCH(QString, expected);
    // An empty cell leaves the variable unset and not set to an empty string.
    if (!environment.isEmpty())
        qputenv("ZENTORRA_DATA_DIR", environment.toUtf8());
    if (!expected.startsWith(u'/'))
        expected = _home->path() + u'/' + expected;
    QCOMPARE(DataDir::resolve(chosen), expected);
}

void TestDataDir::file_creates_the_folder()
{
    const QString root = _home->path() + u"/profile"_s;
    qputenv("ZENTORRA_DATA_DIR", root.toUtf8());
    QCOMPARE(DataDir::path(), root);
    // A chosen folder holds the settings too, so a run on a folder of its own touches nothing else.
    QCOMPARE(DataDir::config_path(), root);
    // Nothing has made the folder so far. Asking for a file in it must create it, as the isDir
    // check shows.
    const QString file = DataDir::config_file(u"settings.cfg"_s);
    QCOMPARE(file, root + u"/settings.cfg"_s);
    QVERIFY(QFileInfo(root).isDir());

    // ZENTORRA_DATA_DIR is still set here, so this shows that a path set in code wins over the
    // environment.
    DataDir::set_path(_home->path() + u"/other"_s);
    QCOMPARE(QFileInfo(DataDir::file(u"player.cfg"_s)).absolutePath(), _home->path() + u"/other"_s);
}

void TestDataDir::the_platform_keeps_settings_apart_from_progress()
{
    Settings settings;
    settings.set_value(u"language"_s, u"ar"_s);
    Player player;
    player.load_data();
    // The file is looked for right after this call, so a new nickname must be saved at once.
    QVERIFY(player.set_nickname(u"Deniz"_s));
    QVERIFY(QFile::exists(_home->path() + u"/config/zentorra/settings.cfg"_s));
    QVERIFY(QFile::exists(_home->path() + u"/data/zentorra/player.cfg"_s));
    QVERIFY(!QFile::exists(_home->path() + u"/data/zentorra/settings.cfg"_s));
}

void TestDataDir::an_old_folder_moves_without_loss()
{
    // Includes extra/notes.txt, so the move has to carry subfolders too.
    for (const auto &[name, bytes] : OLD_FILES)
        QVERIFY(FileText::write(old_folder() + u'/' + name, bytes));

    // The stores opened as a start opens them find what the old version wrote.
    Settings settings;
    QCOMPARE(settings.get_value(u"language"_s).toString(), u"tr"_s);
    QCOMPARE(settings.get_value(u"sfx_enabled"_s).toBool(), false);
    Player player;
    player.load_data();
    QCOMPARE(player.nickname(), u"Ayla"_s);
    QCOMPARE(player.points(), 120);

    for (const auto &[name, bytes] : OLD_FILES) {
        const QString folder = goes_to_config(name) ? u"/config/zentorra/"_s : u"/data/zentorra/"_s;
        // Compares whole contents. session.dat begins with a zero byte, so a copy that treated it
        // as text would lose the rest.
        QCOMPARE(FileText::read(_home->path() + folder + name), bytes);
    }
    // One folder level, and nothing left behind.
    QVERIFY(!QFileInfo::exists(old_folder()));
    // The outer folder must go too, not just the inner one that held the files.
    QVERIFY(!QFileInfo::exists(_home->path() + u"/data/Zentorra"_s));
}

void TestDataDir::a_file_already_in_place_is_never_overwritten()
{
    // player.cfg exists in both places and pending.json only in the old one, so a single move
    // meets both cases.
    QVERIFY(FileText::write(old_folder() + u"/player.cfg"_s, "[profile]\nnickname=\"Old\"\n"));
    QVERIFY(FileText::write(old_folder() + u"/pending.json"_s, "[]"));
    QVERIFY(FileText::write(_home->path() + u"/data/zentorra/player.cfg"_s, "[profile]\nnickname=\"New\"\n"));
    // The first request for the path sets off the move, so the old files have to be written before
    // it.
    QCOMPARE(DataDir::path(), _home->path() + u"/data/zentorra"_s);
    QCOMPARE(FileText::read(_home->path() + u"/data/zentorra/player.cfg"_s), "[profile]\nnickname=\"New\"\n");
    QCOMPARE(FileText::read(_home->path() + u"/data/zentorra/pending.json"_s), "[]");
    // The old file stays, and so does its folder.
    QCOMPARE(FileText::read(old_folder() + u"/player.cfg"_s), "[profile]\nnickname=\"Old\"\n");
}

void TestDataDir::a_chosen_folder_leaves_the_old_one_alone()
{
    QVERIFY(FileText::write(old_folder() + u"/player.cfg"_s, "[profile]\nnickname=\"Old\"\n"));
    const QString chosen = _home->path() + u"/chosen"_s;
    qputenv("ZENTORRA_DATA_DIR", chosen.toUtf8());
    QCOMPARE(DataDir::path(), chosen);
    QVERIFY(QFile::exists(old_folder() + u"/player.cfg"_s));
    // With a chosen folder the platform's own one is not even created.
    QVERIFY(!QFileInfo::exists(_home->path() + u"/data/zentorra"_s));
    // The old folder's location is worked out from the platform and does not follow the chosen
    // folder.
    QCOMPARE(OldDataFolder::path(), old_folder());
}

QTEST_MAIN(TestDataDir)
#include "test_datadir.moc"
