/*
 * Checks that settings fall back to defaults, keep their types on disk and announce real changes.
 * A Settings object reads its file when constructed; set_value() compares the new value with the
 * current one by type and value, and on a change stores it, writes the file and emits changed().
 * Tests therefore look at three places: the object in memory, the signal, and the file, read back
 * through ConfigFile or a second Settings. The last tests cover the time limits, one choice of
 * three kept in two boolean keys.
 */
#include "services/ConfigFile.h"
#include "services/Settings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestSettings : public QObject {
    Q_OBJECT
private:
    // The folder is shared by the whole run, so a test that uses another file gives it a name of
    // its own.
    QTemporaryDir _dir;
    QString path() const { return _dir.filePath(u"settings.cfg"_s); }

private Q_SLOTS:
    // Removing the file before each test and each data row makes it start as a fresh install;
    // otherwise values set by the row before would be read back as stored ones.
    void init() { QFile::remove(path()); }
    void fresh_install_reads_defaults();
    void set_detects_changes_by_type_and_value_data();
    void set_detects_changes_by_type_and_value();
    void values_persist_with_their_types();
    void file_holds_only_the_keys_set();
    void reset_forgets_and_announces_in_table_order();
    void moving_the_file_keeps_memory_until_the_next_write();
    void damaged_file_reads_what_it_can();
    void failed_write_keeps_the_value_in_memory();
    void time_limits_are_read_from_the_file_data();
    void time_limits_are_read_from_the_file();
    void choosing_time_limits_leaves_one_switch_on_data();
    void choosing_time_limits_leaves_one_switch_on();
};

void TestSettings::fresh_install_reads_defaults()
{
    Settings settings(path());
    QCOMPARE(settings.get_value(u"language"_s), QVariant(QString()));
    QVERIFY(!settings.has_chosen_language());
    QCOMPARE(settings.get_value(u"sfx_enabled"_s), QVariant(true));
    QCOMPARE(settings.get_value(u"sfx_volume"_s), QVariant(0.8));
    QCOMPARE(settings.get_value(u"notifications_enabled"_s), QVariant(true));
    QCOMPARE(settings.get_value(u"relaxed_time_enabled"_s), QVariant(false));
    QCOMPARE(settings.get_value(u"reduced_motion_enabled"_s), QVariant(false));
    QCOMPARE(settings.text_size(), 0); // none chosen: the desktop's decides
    QCOMPARE(settings.time_limit_factor(), 1);
    // An unknown key gives an invalid QVariant, which sets it apart from a known key whose default
    // is false, 0 or empty.
    QVERIFY(!settings.get_value(u"no_such_key"_s).isValid());
    // Reading defaults must not create the file; it first appears when a value is changed.
    QVERIFY(!QFile::exists(path()));
}

// Each row says whether setting "value" counts as a change against what is stored or, with nothing
// stored, against the default. The type counts too: 1 is not true, and 1 is not 1.0, though
// QVariant's own comparison converts between numbers.
void TestSettings::set_detects_changes_by_type_and_value_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored"); // written before the change; invalid: nothing stored
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("changes");
    QTest::newRow("default true again") << u"sfx_enabled"_s << QVariant() << QVariant(true) << false;
    QTest::newRow("sound off") << u"sfx_enabled"_s << QVariant() << QVariant(false) << true;
    QTest::newRow("number for a boolean") << u"sfx_enabled"_s << QVariant() << QVariant(1) << true;
    QTest::newRow("whole 1 for stored real 1.0") << u"sfx_volume"_s << QVariant(1.0) << QVariant(1) << true;
    QTest::newRow("real 1.0 again") << u"sfx_volume"_s << QVariant(1.0) << QVariant(1.0) << false;
    QTest::newRow("default volume again") << u"sfx_volume"_s << QVariant() << QVariant(0.8) << false;
    QTest::newRow("other volume") << u"sfx_volume"_s << QVariant() << QVariant(0.5) << true;
    QTest::newRow("empty language again") << u"language"_s << QVariant() << QVariant(QString()) << false;
    QTest::newRow("language chosen") << u"language"_s << QVariant() << QVariant(u"ar"_s) << true;
    QTest::newRow("same language") << u"language"_s << QVariant(u"tr"_s) << QVariant(u"tr"_s) << false;
    QTest::newRow("new key") << u"extra"_s << QVariant() << QVariant(5) << true;
    // The current value of this key is already invalid, so setting an invalid one changes nothing.
    QTest::newRow("null for a key without default") << u"extra"_s << QVariant() << QVariant() << false;
}

void TestSettings::set_detects_changes_by_type_and_value()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, value);
    QFETCH(bool, changes);
    // The stored value is written by a separate object in its own scope, so the one under test
    // gets it from the file alone.
    if (stored.isValid()) {
        Settings before(path());
        before.set_value(key, stored);
    }

    Settings settings(path());
    QSignalSpy changed(&settings, &Settings::changed);
    // The removal has to come after the constructor, which has read the stored value by then; any
    // earlier and the row would be tested against the default.
    QFile::remove(path()); // a write shows itself by bringing the file back
    settings.set_value(key, value);
    QCOMPARE(changed.count(), changes ? 1 : 0);
    QCOMPARE(QFile::exists(path()), changes);
    if (changes) {
        QCOMPARE(changed[0][0].toString(), key);
        // ConfigFile::same() is used in place of QCOMPARE so that a value of the wrong type fails,
        // such as 1.0 where 1 was set.
        QVERIFY(ConfigFile::same(changed[0][1], value));
        QVERIFY(ConfigFile::same(settings.get_value(key), value));
    }
}

void TestSettings::values_persist_with_their_types()
{
    {
        Settings settings(path());
        settings.set_value(u"sfx_volume"_s, 1);
        settings.set_value(u"language"_s, u"tr"_s);
        settings.set_value(u"notifications_enabled"_s, false);
    }
    Settings again(path());
    // The whole number 1 has to come back as a whole number. If the file turned it into 1.0, the
    // later change to 1.0 would go unnoticed.
    QCOMPARE(ConfigFile::kind(again.get_value(u"sfx_volume"_s)), ConfigFile::Kind::Whole);
    QCOMPARE(again.language(), u"tr"_s);
    QVERIFY(again.has_chosen_language());
    QCOMPARE(again.get_value(u"notifications_enabled"_s), QVariant(false));
    QSignalSpy changed(&again, &Settings::changed);
    again.set_value(u"sfx_volume"_s, 1.0); // a real now, after a whole number
    QCOMPARE(changed.count(), 1);
}

// Defaults stay out of the file, so a key the player has not touched goes on following the default
// in the code.
void TestSettings::file_holds_only_the_keys_set()
{
    Settings settings(path());
    settings.set_value(u"sfx_enabled"_s, false);
    ConfigFile file;
    QVERIFY(file.load(path()));
    QCOMPARE(file.sections(), QStringList{u"prefs"_s});
    QCOMPARE(file.keys(u"prefs"_s), QStringList{u"sfx_enabled"_s});
    QCOMPARE(file.value(u"prefs"_s, u"sfx_enabled"_s), QVariant(false));
}

void TestSettings::reset_forgets_and_announces_in_table_order()
{
    Settings settings(path());
    settings.set_value(u"language"_s, u"ar"_s);
    settings.set_value(u"sfx_volume"_s, 0.3);
    QVERIFY(QFile::exists(path()));
    // The spy is created after the two changes, so it counts the signals of reset() alone.
    QSignalSpy changed(&settings, &Settings::changed);
    settings.reset();
    QVERIFY(!QFile::exists(path()));
    // Each key of the table is announced, including the seven that still had their defaults, so
    // listeners can refresh from the signals alone. The order is part of what is checked.
    QCOMPARE(changed.count(), 9);
    const QStringList order{u"language"_s,
                            u"sfx_enabled"_s,
                            u"sfx_volume"_s,
                            u"notifications_enabled"_s,
                            u"relaxed_time_enabled"_s,
                            u"reduced_motion_enabled"_s,
                            u"text_size"_s,
                            u"colour_safe_enabled"_s,
                            u"time_limits_off"_s};
    // The values match the order list by position. The 0 for text_size must be a whole number,
    // since same() compares types.
    const QVariantList values{QString(), true, 0.8, true, false, false, 0, false, false};
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(changed[i][0].toString(), order[i]);
        QVERIFY(ConfigFile::same(changed[i][1], values[i]));
        QVERIFY(ConfigFile::same(settings.get_value(order[i]), values[i]));
    }
    QVERIFY(!settings.has_chosen_language());
    QVERIFY(!QFile::exists(path())); // a reset writes nothing
    // With the file gone, a new object finds the default 0.8 and not the 0.3 set before.
    Settings reread(path());
    QCOMPARE(reread.get_value(u"sfx_volume"_s), QVariant(0.8));
}

void TestSettings::moving_the_file_keeps_memory_until_the_next_write()
{
    // The folder "dev" does not exist yet, so the write that follows the move also has to create
    // it.
    const QString other = _dir.filePath(u"dev/settings.cfg"_s);
    Settings settings(path());
    settings.set_value(u"language"_s, u"ar"_s);
    // Moving neither reads nor writes: the language stays as it was and no file appears at the new
    // path.
    settings.set_storage_path(other);
    QCOMPARE(settings.language(), u"ar"_s);
    QVERIFY(!QFile::exists(other));
    settings.set_value(u"sfx_enabled"_s, false);
    ConfigFile moved;
    QVERIFY(moved.load(other));
    // The write after the move saves the whole set, including the language chosen while the old
    // path was in use. The old file stays behind without the later change.
    QCOMPARE(moved.value(u"prefs"_s, u"language"_s).toString(), u"ar"_s);
    QCOMPARE(moved.value(u"prefs"_s, u"sfx_enabled"_s), QVariant(false));
    ConfigFile original;
    QVERIFY(original.load(path()));
    QVERIFY(!original.has_key(u"prefs"_s, u"sfx_enabled"_s));
}

void TestSettings::damaged_file_reads_what_it_can()
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The line before the damage is read as usual. The unquoted word is no readable value, so the
    // volume falls back to its default, and the line of stray bytes does not stop the reading.
    file.write("[prefs]\nlanguage=\"tr\"\nsfx_volume=loud\n\x01\x02\xff\n");
    file.close();
    Settings settings(path());
    QCOMPARE(settings.language(), u"tr"_s);
    QCOMPARE(settings.get_value(u"sfx_volume"_s), QVariant(0.8));
}

void TestSettings::failed_write_keeps_the_value_in_memory()
{
    // A plain file where the folder should be makes every write fail, even for root.
    QFile blocker(_dir.filePath(u"blocker"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Settings settings(_dir.filePath(u"blocker/settings.cfg"_s));
    QSignalSpy changed(&settings, &Settings::changed);
    // This must come before the write. It also makes the warning required: Qt Test fails the test
    // if no matching message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot write"_s));
    settings.set_value(u"language"_s, u"ar"_s);
    QCOMPARE(settings.language(), u"ar"_s);
    // The change is announced even though saving failed, so the running game follows the choice
    // until it is closed.
    QCOMPARE(changed.count(), 1);
}

// Off has the factor 2 as well, the same as Relaxed, so the factor alone cannot tell the two
// apart. The quoted "yes" is a string, not a boolean, and is read as the default false.
void TestSettings::time_limits_are_read_from_the_file_data()
{
    QTest::addColumn<QString>("lines"); // the prefs section of a file written earlier
    QTest::addColumn<Settings::TimeLimits>("limits");
    QTest::addColumn<int>("factor");
    QTest::newRow("nothing set") << QString() << Settings::TimeLimits::Normal << 1;
    // A file from before limits could be switched off keeps its meaning.
    QTest::newRow("the old relaxed switch")
        << u"relaxed_time_enabled=true"_s << Settings::TimeLimits::Relaxed << 2;
    QTest::newRow("relaxed switched off")
        << u"relaxed_time_enabled=false"_s << Settings::TimeLimits::Normal << 1;
    QTest::newRow("limits off") << u"time_limits_off=true"_s << Settings::TimeLimits::Off << 2;
    QTest::newRow("both on: off wins")
        << u"relaxed_time_enabled=true\ntime_limits_off=true"_s << Settings::TimeLimits::Off << 2;
    QTest::newRow("a mistyped value") << u"time_limits_off=\"yes\""_s << Settings::TimeLimits::Normal << 1;
}

void TestSettings::time_limits_are_read_from_the_file()
{
    QFETCH(QString, lines);
    QFETCH(Settings::TimeLimits, limits);
    QFETCH(int, factor);
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // With no lines given this leaves an empty prefs section, which must read the same as a
    // missing file.
    file.write(u"[prefs]\n%1\n"_s.arg(lines).toUtf8());
    file.close();
    Settings settings(path());
    QCOMPARE(settings.time_limits(), limits);
    QCOMPARE(settings.time_limit_factor(), factor);
    QCOMPARE(settings.time_limits_enabled(), limits != Settings::TimeLimits::Off);
    // Off counts as relaxed too; Normal is the one choice for which this is false.
    QCOMPARE(settings.relaxed_time_enabled(), limits != Settings::TimeLimits::Normal);
}

void TestSettings::choosing_time_limits_leaves_one_switch_on_data()
{
    QTest::addColumn<Settings::TimeLimits>("from");
    QTest::addColumn<Settings::TimeLimits>("to");
    using L = Settings::TimeLimits;
    // Three by three gives nine rows, including the choice of what is already set. The row names
    // hold the numeric values of the enum.
    for (L from : {L::Normal, L::Relaxed, L::Off}) {
        for (L to : {L::Normal, L::Relaxed, L::Off})
            QTest::addRow("%d to %d", int(from), int(to)) << from << to;
    }
}

void TestSettings::choosing_time_limits_leaves_one_switch_on()
{
    QFETCH(Settings::TimeLimits, from);
    QFETCH(Settings::TimeLimits, to);
    {
        // The object is gone before the file is examined, so what follows checks what was saved.
        Settings settings(path());
        settings.set_time_limits(from);
        settings.set_time_limits(to);
        QCOMPARE(settings.time_limits(), to);
    }
    ConfigFile file;
    file.load(path());
    // A choice that changes nothing, such as Normal to Normal, may leave no key in the file. A
    // missing value is invalid, and toBool() then gives false, which is what Normal needs.
    const bool relaxed = file.value(u"prefs"_s, u"relaxed_time_enabled"_s).toBool();
    const bool off = file.value(u"prefs"_s, u"time_limits_off"_s).toBool();
    // Reading accepts a file with both switches on and lets Off win, but set_time_limits() must
    // not write one: moving from Relaxed to Off has to clear the first switch as well as set the
    // second.
    QVERIFY(!(relaxed && off));
    QCOMPARE(relaxed, to == Settings::TimeLimits::Relaxed);
    QCOMPARE(off, to == Settings::TimeLimits::Off);
    QCOMPARE(Settings(path()).time_limits(), to);
}

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
