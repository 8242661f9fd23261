/*
 * Checks how Profiles keeps several players in folders of their own, how an older single-player
 * data folder is upgraded to that layout, and how Settings divides preferences between player and
 * device. Tests put files into a temporary data folder and then construct Profiles, whose
 * constructor does the upgrading, the repair of the list and the removal of leftover folders.
 * Constructing another Profiles on the same paths plays the part of a restart, so only what
 * reached the disk carries over.
 */
#include "FileText.h"
#include "services/Backend.h"
#include "services/ConfigFile.h"
#include "services/Player.h"
#include "services/Players.h"
#include "services/ProfileUpgrade.h"
#include "services/Profiles.h"
#include "services/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using Step = ProfileUpgrade::Step;

namespace {

// A data folder as the single-player version leaves it: a player with progress, an online session
// (its sealed bytes), a finish waiting in the queue, a question report kept on the device, the
// device's key and the window's place, and the preferences in the one settings file.
const QList<std::pair<QString, QByteArray>> PLAYER_FILES = {
    {u"player.cfg"_s, "[profile]\nnickname=\"Ayla\"\npoints=120\nhints=5\ncompanion=\"mira\"\n"
                      "[progress]\nstars={\"logic:1\":3,\"logic:2\":2}\nscored={\"q1\":true}\n"},
    {u"session.dat"_s, QByteArray("\x00\x01sealed\xff", 9)},
    {u"pending.json"_s, "[{\"name\":\"finish_round\",\"params\":{\"p_attempt\":\"a1\"}}]"},
    {u"abandoned.json"_s, "[]"},
    {u"reports.json"_s, R"([{"id":"r-1","question":"logic-01-1","reason":"wrong","status":"kept"}])"},
};
// These belong to the device, so the upgrade must leave them in the root while the player's files
// move into a profile.
const QList<std::pair<QString, QByteArray>> DEVICE_FILES = {
    {u"device.key"_s, "0123456789abcdef"},
    {u"window.cfg"_s, "[window]\nwidth=800\n"},
};
// One file mixes the player's choices, such as the language, with the device's sound switch. After
// the upgrade the same values must be readable through a Settings that is given both files.
const QByteArray OLD_SETTINGS = "[prefs]\nlanguage=\"tr\"\nsfx_enabled=false\nreduced_motion_enabled=true\n"
                                "text_size=125\n";

} // namespace

class TestProfiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so every run starts with an
    // empty folder. Assigning the new directory destroys the previous one and its files.
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        QVERIFY(_dir->isValid());
    }

    void upgrade_makes_the_single_player_the_first_profile();
    void interrupted_upgrade_is_finished_once_data();
    void interrupted_upgrade_is_finished_once();
    void fresh_folder_has_one_player_and_keeps_them();
    void ninth_player_is_refused();
    void removal_keeps_the_last_player_and_moves_on();
    void removal_cut_short_is_finished_on_the_next_start();
    void lost_list_is_rebuilt_from_the_folders();
    void an_overfull_list_loses_no_player();
    void preferences_follow_the_player_and_sound_stays_with_the_device();

private:
    QString root() const { return _dir->path(); }
    // The same path serves both layouts: the old one kept all preferences here, the new one keeps
    // the device's share.
    QString device_settings() const { return QDir(root()).filePath(Settings::FILE_NAME); }
    void write_old_layout() const
    {
        for (const auto &[name, text] : PLAYER_FILES + DEVICE_FILES)
            QVERIFY(FileText::write(QDir(root()).filePath(name), text));
        QVERIFY(FileText::write(device_settings(), OLD_SETTINGS));
    }
    // The old player's files, byte for byte in the profile; none left beside the device's files.
    void verify_upgraded(const Profiles &profiles) const
    {
        QCOMPARE(profiles.count(), 1);
        const QString folder = profiles.current_folder();
        for (const auto &[name, text] : PLAYER_FILES) {
            // The session bytes begin with a NUL and were built with an explicit length of 9, so
            // this comparison also catches a copy that stops at the first NUL.
            QCOMPARE(FileText::read(QDir(folder).filePath(name)), text);
            QVERIFY2(!QFileInfo::exists(QDir(root()).filePath(name)), qPrintable(name));
        }
        for (const auto &[name, text] : DEVICE_FILES)
            QCOMPARE(FileText::read(QDir(root()).filePath(name)), text);
        // The marker holds the upgrade's note while it is under way. It must be gone at the end,
        // also when a later start finished the work.
        QVERIFY(!QFileInfo::exists(QDir(root()).filePath(ProfileUpgrade::MARKER)));
        // Settings reads from two files, the device's and the player's, so these checks hold only
        // if the preferences reached the profile and the sound switch is still found.
        Settings settings(device_settings(), Players::settings_file(folder));
        QCOMPARE(settings.language(), u"tr"_s);
        QCOMPARE(settings.reduced_motion_enabled(), true);
        QCOMPARE(settings.text_size(), 125);
        QCOMPARE(settings.sfx_enabled(), false);
    }

    std::unique_ptr<QTemporaryDir> _dir;
};

void TestProfiles::upgrade_makes_the_single_player_the_first_profile()
{
    write_old_layout();
    // Construction alone performs the upgrade; no further call is needed.
    const Profiles profiles(root(), device_settings());
    verify_upgraded(profiles);
    QVERIFY(Profiles::is_id(profiles.current()));
    // The progress reads as it did: every field the player had.
    const Player player(Players::player_file(profiles.current_folder()));
    QCOMPARE(player.nickname(), u"Ayla"_s);
    QCOMPARE(player.points(), 120);
    QCOMPARE(player.hints(), 5);
    QCOMPARE(player.companion(), u"mira"_s);
    QCOMPARE(player.stars(u"logic"_s, 1), 3);
    QVERIFY(player.has_scored(u"q1"_s));
    // A second start finds the list and moves nothing again.
    const Profiles again(root(), device_settings());
    QCOMPARE(again.ids(), profiles.ids());
    verify_upgraded(again);
}

// Each row stops the upgrade after one step. The last two also spoil the note, once before the
// list exists and once after, so the next start cannot learn the id from the marker.
void TestProfiles::interrupted_upgrade_is_finished_once_data()
{
    QTest::addColumn<Step>("cut_after");
    QTest::addColumn<bool>("damage_note");
    QTest::newRow("after noting the id") << Step::NoteId << false;
    QTest::newRow("after moving the files") << Step::MoveFiles << false;
    QTest::newRow("after copying the preferences") << Step::CopyPreferences << false;
    QTest::newRow("after writing the list") << Step::WriteList << false;
    QTest::newRow("moved, then the note damaged") << Step::MoveFiles << true;
    QTest::newRow("list written, then the note damaged") << Step::WriteList << true;
}

void TestProfiles::interrupted_upgrade_is_finished_once()
{
    QFETCH(Step, cut_after);
    QFETCH(bool, damage_note);
    write_old_layout();
    // Half the files moved by a start cut short is what a power cut mid-way through leaves.
    {
        // The third argument ends the upgrade after the given step. The object is dropped at once,
        // leaving the next start nothing but the files.
        const Profiles cut(root(), device_settings(), cut_after);
    }
    // After MoveFiles the player's files have left the root and no list names them yet. With the
    // note unreadable, the profile folder itself is the remaining trace of the id.
    if (damage_note)
        QVERIFY(FileText::write(QDir(root()).filePath(ProfileUpgrade::MARKER), "\xff\xfe garbage"));
    const Profiles finished(root(), device_settings());
    verify_upgraded(finished);
    // Comparing the folders on disk with the list catches a resumed upgrade that made a second
    // profile beside the one already begun.
    const QStringList folders =
        QDir(QDir(root()).filePath(Profiles::FOLDER)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders, finished.ids());
    const Profiles again(root(), device_settings());
    QCOMPARE(again.ids(), finished.ids());
}

void TestProfiles::fresh_folder_has_one_player_and_keeps_them()
{
    // With no old files to move, the constructor still creates one player and its folder, so there
    // is always a current player.
    const Profiles first(root(), device_settings());
    QCOMPARE(first.count(), 1);
    QVERIFY(QFileInfo(first.current_folder()).isDir());
    // The first start must have stored its list, or this one would make up a new id and the
    // comparison would fail.
    const Profiles second(root(), device_settings());
    QCOMPARE(second.ids(), first.ids());
    QCOMPARE(second.current(), first.current());
}

void TestProfiles::ninth_player_is_refused()
{
    Profiles profiles(root(), device_settings());
    QStringList added;
    // Counting starts at 1 because the constructor has already made a player. With a limit of 8
    // the loop adds 7, and the next add is the ninth.
    for (int i = 1; i < Profiles::MAX; ++i)
        added << profiles.add();
    QCOMPARE(profiles.count(), Profiles::MAX);
    // An empty string is how add reports a refusal, so none may appear before the limit is
    // reached.
    QVERIFY(!added.contains(QString()));
    QCOMPARE(profiles.add(), QString());
    QCOMPARE(profiles.count(), Profiles::MAX);
    // The order is the order of adding, and survives a restart with the last player chosen.
    profiles.set_current(added.at(3));
    const Profiles again(root(), device_settings());
    QCOMPARE(again.ids(), profiles.ids());
    QCOMPARE(again.ids().mid(1), added);
    // Index 3 in added is the fifth player overall, neither first nor last, so falling back to
    // either end of the list would show here.
    QCOMPARE(again.current(), added.at(3));
    // Ids are tokens, never a name.
    for (const QString &id : again.ids())
        QVERIFY(Profiles::is_id(id));
}

void TestProfiles::removal_keeps_the_last_player_and_moves_on()
{
    Profiles profiles(root(), device_settings());
    const QString first = profiles.current();
    const QString second = profiles.add();
    // Removing the current player is the harder case, since the choice has to move to one who
    // remains.
    profiles.set_current(second);
    // The file gives the folder some content, so the removal has to delete more than an empty
    // directory.
    QVERIFY(FileText::write(Players::player_file(profiles.folder(second)), "[profile]\nnickname=\"Omar\"\n"));
    QVERIFY(profiles.remove(second));
    QCOMPARE(profiles.ids(), QStringList{first});
    QCOMPARE(profiles.current(), first);
    QVERIFY(!QFileInfo::exists(QDir(root()).filePath(Profiles::FOLDER + u'/' + second)));
    // The last remaining player cannot be removed; the call returns false and both the list entry
    // and the folder stay.
    QVERIFY(!profiles.remove(first));
    QCOMPARE(profiles.ids(), QStringList{first});
    QVERIFY(QFileInfo(profiles.folder(first)).isDir());
}

void TestProfiles::removal_cut_short_is_finished_on_the_next_start()
{
    QString kept, gone;
    {
        // The block ends this object before the test rewrites the list by hand beneath it.
        Profiles profiles(root(), device_settings());
        kept = profiles.current();
        gone = profiles.add();
    }
    const QString gone_folder = QDir(root()).filePath(Profiles::FOLDER + u'/' + gone);
    QVERIFY(FileText::write(QDir(gone_folder).filePath(Player::FILE_NAME), "[profile]\nnickname=\"Omar\"\n"));
    // The list was written without the player, then the power went before the folder did.
    QVERIFY(FileText::write(QDir(root()).filePath(Profiles::FILE_NAME),
                            u"{\"players\":[\"%1\"],\"last\":\"%1\"}"_s.arg(kept).toUtf8()));
    // A readable list decides over the folders: one that it does not name counts as a removal left
    // half done and is deleted.
    const Profiles profiles(root(), device_settings());
    QCOMPARE(profiles.ids(), QStringList{kept});
    QVERIFY(!QFileInfo::exists(gone_folder));
}

void TestProfiles::lost_list_is_rebuilt_from_the_folders()
{
    QStringList ids;
    {
        Profiles profiles(root(), device_settings());
        profiles.add();
        profiles.add();
        ids = profiles.ids();
    }
    // The text breaks off inside a string, so it is not valid JSON. An unreadable list must not
    // count as one that names nobody, or the next start would delete every player's folder.
    QVERIFY(FileText::write(QDir(root()).filePath(Profiles::FILE_NAME), "{\"players\": [\"abc"));
    const Profiles profiles(root(), device_settings());
    // Folder names do not tell the order of adding, so the rebuilt list comes back sorted by id.
    QStringList sorted = ids;
    sorted.sort();
    QCOMPARE(profiles.ids(), sorted);
    for (const QString &id : ids)
        QVERIFY(QFileInfo(profiles.folder(id)).isDir());
}

void TestProfiles::an_overfull_list_loses_no_player()
{
    // Nine players, as a list edited by hand may name: none of their folders may go.
    QStringList ids;
    // Running from 0 up to and including MAX gives one player more than the limit, nine for a
    // limit of 8.
    for (int i = 0; i <= Profiles::MAX; ++i) {
        ids << Profiles::fresh_id();
        // The profile folder does not exist yet, so the write has to create it along with the
        // file.
        QVERIFY(
            FileText::write(QDir(root()).filePath(Profiles::FOLDER + u'/' + ids.last() + u"/player.cfg"_s),
                            "[profile]\nnickname=\"Kid\"\n"));
    }
    // Joining with a quote, a comma and a quote turns the ids into separate JSON strings; the
    // outer quotes come from the template. No last player is named.
    QVERIFY(FileText::write(QDir(root()).filePath(Profiles::FILE_NAME),
                            u"{\"players\":[\"%1\"]}"_s.arg(ids.join(u"\",\""_s)).toUtf8()));
    Profiles profiles(root(), device_settings());
    // The limit applies to adding, not to loading: all nine stay in their order, and only a
    // further add is refused.
    QCOMPARE(profiles.ids(), ids);
    QCOMPARE(profiles.add(), QString());
    for (const QString &id : ids)
        QVERIFY(QFileInfo::exists(Players::player_file(profiles.folder(id))));
}

void TestProfiles::preferences_follow_the_player_and_sound_stays_with_the_device()
{
    Profiles profiles(root(), device_settings());
    const QString first = profiles.current();
    const QString second = profiles.add();
    // Both paths are given at the start; set_player_path later swaps the player's file while the
    // device's stays the same.
    Settings settings(device_settings(), Players::settings_file(profiles.folder(first)));
    settings.set_value(Settings::LANGUAGE, u"ar"_s);
    settings.set_value(Settings::RELAXED_TIME_ENABLED, true);
    settings.set_value(Settings::SFX_ENABLED, false);
    // The spy is made after the values are set, so it records only what the switch of players
    // announces.
    QSignalSpy changed(&settings, &Settings::changed);
    settings.set_player_path(Players::settings_file(profiles.folder(second)));
    // The second player has chosen nothing yet; the device's sound switch is the same for both.
    QCOMPARE(settings.language(), QString());
    QCOMPARE(settings.relaxed_time_enabled(), false);
    QCOMPARE(settings.sfx_enabled(), false);
    QStringList announced;
    for (const QList<QVariant> &call : changed)
        announced << call.first().toString();
    // Only the keys whose value differs between the two players are announced: the language goes
    // from "ar" to empty and relaxed time from true to false. The sound switch stays false and is
    // not reported.
    QCOMPARE(announced, (QStringList{Settings::LANGUAGE, Settings::RELAXED_TIME_ENABLED}));
    // This goes to the second player's file. Switching back must still read "ar", which shows that
    // the first player's choice was not overwritten.
    settings.set_value(Settings::LANGUAGE, u"en"_s);
    settings.set_player_path(Players::settings_file(profiles.folder(first)));
    QCOMPARE(settings.language(), u"ar"_s);
    QCOMPARE(settings.relaxed_time_enabled(), true);
    // Each file holds its own keys only.
    ConfigFile device;
    // The files are read while settings is still alive, so set_value must already have put its
    // changes on disk.
    QVERIFY(device.load(device_settings()));
    QCOMPARE(device.keys(Settings::SECTION), QStringList{Settings::SFX_ENABLED});
    ConfigFile own;
    QVERIFY(own.load(Players::settings_file(profiles.folder(second))));
    // Relaxed time was never set for the second player, so its default must not appear in the file
    // as if it had been chosen.
    QCOMPARE(own.keys(Settings::SECTION), QStringList{Settings::LANGUAGE});
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestProfiles)
#include "test_profiles.moc"
