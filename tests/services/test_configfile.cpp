/*
 * Checks ConfigFile through its public calls: values are set in memory, saved, loaded into a
 * second object and compared by kind as well as content. Slots ending in _data fill a table of
 * rows, and QtTest runs the slot of the same base name once for each row. Other tests feed raw
 * bytes to the reader through write_all, so that it is checked apart from the writer. Tests that
 * touch the disk make a QTemporaryDir of their own, so no state passes from one to the next and
 * their order does not matter.
 */
#include "services/ConfigFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestConfigFile : public QObject {
    Q_OBJECT
private:
    // A file that cannot be opened gives an empty array, the same result as an empty file, so a
    // caller can compare bytes without an error path.
    static QByteArray read_all(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // QVERIFY returns only from the function it stands in: a failed open marks the test as failed,
    // but the caller goes on to its next line. The QFile destructor flushes and closes, so the
    // bytes can be read back once this returns.
    static void write_all(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    void round_trip_keeps_value_and_type_data();
    void round_trip_keeps_value_and_type();
    void reals_are_written_with_a_point_data();
    void reals_are_written_with_a_point();
    void same_tells_types_apart_data();
    void same_tells_types_apart();
    void decode_reads_kinds_and_refuses_bad_literals_data();
    void decode_reads_kinds_and_refuses_bad_literals();
    void missing_or_unreadable_file_reads_empty();
    void hand_written_file_is_read();
    void damaged_lines_lose_nothing_else();
    void odd_keys_survive_a_round_trip();
    void interrupted_save_leaves_previous_file();
    void save_creates_the_folder();
    void erase_drops_empty_sections();
};

void TestConfigFile::round_trip_keeps_value_and_type_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("kind");
    const int text = int(ConfigFile::Kind::Text), whole = int(ConfigFile::Kind::Whole),
              real = int(ConfigFile::Kind::Real), boolean = int(ConfigFile::Kind::Bool),
              map = int(ConfigFile::Kind::Map), list = int(ConfigFile::Kind::List);
    QTest::newRow("text") << QVariant(u"bilo"_s) << text;
    // A null QString inside a QVariant still counts as text and not as the Null kind.
    QTest::newRow("empty text") << QVariant(QString()) << text;
    // Written without quotes this would come back as the whole number 12.
    QTest::newRow("text that looks like a number") << QVariant(u"12"_s) << text;
    // Holds the characters that have a meaning in the file format, so the value survives only if
    // they are escaped or quoted.
    QTest::newRow("quotes, backslash, newline") << QVariant(u"a \"b\" \\ c\nd=e [x]"_s) << text;
    QTest::newRow("arabic and emoji") << QVariant(u"سامي_٣ 😀"_s) << text;
    QTest::newRow("zero") << QVariant(0) << whole;
    QTest::newRow("negative whole") << QVariant(-5) << whole;
    // This is 2^53 + 1, the first whole number a double cannot hold. Passing through a double
    // anywhere would turn it into 9007199254740992.
    QTest::newRow("large whole") << QVariant(qint64(9007199254740993LL)) << whole;
    QTest::newRow("real one") << QVariant(1.0) << real;
    QTest::newRow("real 0.8") << QVariant(0.8) << real;
    QTest::newRow("real negative") << QVariant(-0.25) << real;
    // Larger than a signed 64-bit integer can hold (about 9.2e18), so it has to stay a real all
    // the way.
    QTest::newRow("real huge") << QVariant(1e20) << real;
    QTest::newRow("real tiny") << QVariant(3e-9) << real;
    QTest::newRow("true") << QVariant(true) << boolean;
    QTest::newRow("false") << QVariant(false) << boolean;
    QTest::newRow("stars map") << QVariant(QVariantMap{{u"logic:1"_s, 3}, {u"logic:2"_s, 0}}) << map;
    QTest::newRow("scored map") << QVariant(QVariantMap{{u"q-1"_s, true}, {u"سؤال"_s, true}}) << map;
    QTest::newRow("empty map") << QVariant(QVariantMap()) << map;
    QTest::newRow("nested map with real")
        << QVariant(QVariantMap{{u"a"_s, QVariantMap{{u"v"_s, 2.0}, {u"w"_s, 2}}}}) << map;
    QTest::newRow("list") << QVariant(QVariantList{1, 1.5, u"x"_s, false}) << list;
}

// Writes with one object and reads with another, so what is compared can only have come from the
// file.
void TestConfigFile::round_trip_keeps_value_and_type()
{
    QFETCH(QVariant, value);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.cfg"_s);
    ConfigFile out;
    out.set_value(u"sec"_s, u"key"_s, value);
    // A neighbour in the same section. If the tested value spilled out of its own entry, say
    // through a raw newline, this key could be lost or changed.
    out.set_value(u"sec"_s, u"after"_s, u"still here"_s);
    QVERIFY(out.save(path));

    ConfigFile in;
    QVERIFY(in.load(path));
    const QVariant back = in.value(u"sec"_s, u"key"_s);
    QCOMPARE(int(ConfigFile::kind(back)), kind);
    QVERIFY2(ConfigFile::same(back, value), qPrintable(ConfigFile::encode(back)));
    QCOMPARE(in.value(u"sec"_s, u"after"_s).toString(), u"still here"_s);
    // A QVariantMap is sorted by key, so equal maps encode to equal text. A nested 2.0 that came
    // back as a whole 2 would show as a missing ".0".
    if (kind == int(ConfigFile::Kind::Map)) {
        // Nested values keep their own types as well.
        QCOMPARE(ConfigFile::encode(back), ConfigFile::encode(value));
    }
}

void TestConfigFile::reals_are_written_with_a_point_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("literal");
    QTest::newRow("real one") << QVariant(1.0) << u"1.0"_s;
    QTest::newRow("real 0.8") << QVariant(0.8) << u"0.8"_s;
    QTest::newRow("whole one") << QVariant(1) << u"1"_s;
    QTest::newRow("real in map") << QVariant(QVariantMap{{u"v"_s, 3.0}}) << u"{\"v\":3.0}"_s;
    // The point is added before the exponent too, giving 1.0e+20 and not 1e+20, although the
    // reader takes an exponent alone as a sign of a real.
    QTest::newRow("real with exponent") << QVariant(1e20) << u"1.0e+20"_s;
}

// Compares the exact text, because a round trip would also pass with any other spelling that the
// reader takes for a real.
void TestConfigFile::reals_are_written_with_a_point()
{
    QFETCH(QVariant, value);
    QFETCH(QString, literal);
    QCOMPARE(ConfigFile::encode(value), literal);
}

void TestConfigFile::same_tells_types_apart_data()
{
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("same");
    // QVariant's own == converts between numeric types and finds 1 and 1.0 equal, so same cannot
    // rest on it alone.
    QTest::newRow("whole and real of one size") << QVariant(1) << QVariant(1.0) << false;
    QTest::newRow("number and boolean") << QVariant(1) << QVariant(true) << false;
    // Both are of the whole kind: the width of the integer in memory is no difference in type.
    QTest::newRow("int and long long") << QVariant(3) << QVariant(qint64(3)) << true;
    QTest::newRow("equal reals") << QVariant(0.8) << QVariant(0.8) << true;
    QTest::newRow("different reals") << QVariant(0.8) << QVariant(0.7) << false;
    QTest::newRow("text and number") << QVariant(u"1"_s) << QVariant(1) << false;
    QTest::newRow("equal texts") << QVariant(u"ar"_s) << QVariant(u"ar"_s) << true;
    QTest::newRow("map values by type")
        << QVariant(QVariantMap{{u"k"_s, 1}}) << QVariant(QVariantMap{{u"k"_s, 1.0}}) << false;
    // An invalid QVariant is null, while a QVariant holding an empty QString is text.
    QTest::newRow("null and empty text") << QVariant() << QVariant(QString()) << false;
}

void TestConfigFile::same_tells_types_apart()
{
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, same);
    QCOMPARE(ConfigFile::same(a, b), same);
    // The answer must not depend on the order of the arguments.
    QCOMPARE(ConfigFile::same(b, a), same);
}

void TestConfigFile::decode_reads_kinds_and_refuses_bad_literals_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<int>("kind"); // -1: refused
    QTest::newRow("whole") << u"2"_s << int(ConfigFile::Kind::Whole);
    QTest::newRow("real with point") << u"2.0"_s << int(ConfigFile::Kind::Real);
    QTest::newRow("real with exponent") << u"2e3"_s << int(ConfigFile::Kind::Real);
    QTest::newRow("null") << u"null"_s << int(ConfigFile::Kind::Null);
    QTest::newRow("spaced map") << u" { \"a\" : [ 1 , 2.5 ] } "_s << int(ConfigFile::Kind::Map);
    QTest::newRow("escaped text") << u"\"\\u0041\\\"\""_s << int(ConfigFile::Kind::Text);
    // With 24 digits it does not fit in 64 bits (at most 19 digits signed), so it is read as a
    // real and not refused.
    QTest::newRow("whole beyond 64 bits") << u"123456789012345678901234"_s << int(ConfigFile::Kind::Real);
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("bare word") << u"hello"_s << -1;
    QTest::newRow("trailing point") << u"1."_s << -1;
    QTest::newRow("leading zero") << u"01"_s << -1;
    QTest::newRow("lone minus") << u"-"_s << -1;
    QTest::newRow("trailing comma") << u"[1,]"_s << -1;
    QTest::newRow("missing colon") << u"{\"a\" 1}"_s << -1;
    QTest::newRow("unquoted map key") << u"{a:1}"_s << -1;
    // A valid value followed by anything but spaces is refused, so decode has to use up the whole
    // literal.
    QTest::newRow("two values") << u"1 2"_s << -1;
    QTest::newRow("unterminated text") << u"\"abc"_s << -1;
    QTest::newRow("truncated word") << u"tru"_s << -1;
    // The brackets are balanced, so only the depth of 10000 can be the reason to refuse it. A
    // recursive reader without a limit could run out of stack here.
    QTest::newRow("absurd nesting") << QString(u"["_s.repeated(10000) + u"]"_s.repeated(10000)) << -1;
}

void TestConfigFile::decode_reads_kinds_and_refuses_bad_literals()
{
    QFETCH(QString, literal);
    QFETCH(int, kind);
    // The optional keeps two results apart: "null" gives a value of kind Null, while a refused
    // literal gives no value at all.
    const auto value = ConfigFile::decode(literal);
    QCOMPARE(value.has_value(), kind >= 0);
    if (value)
        QCOMPARE(int(ConfigFile::kind(*value)), kind);
}

void TestConfigFile::missing_or_unreadable_file_reads_empty()
{
    QTemporaryDir dir;
    ConfigFile cfg;
    // Filled first, so that is_empty below shows that a failed load drops the old content and does
    // not just leave an empty object empty.
    cfg.set_value(u"s"_s, u"k"_s, 1);
    // From here to the end of this test any logged warning counts as a failure, so both loads must
    // fail silently.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    QVERIFY(!cfg.load(dir.filePath(u"absent.cfg"_s)));
    QVERIFY(cfg.is_empty());
    // The failed load above emptied the object, so the key is set again before the second case.
    cfg.set_value(u"s"_s, u"k"_s, 1);
    QVERIFY(!cfg.load(dir.path())); // a folder in the file's place
    QVERIFY(cfg.is_empty());
}

void TestConfigFile::hand_written_file_is_read()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"hand.cfg"_s);
    // Mixes CRLF and LF line ends, both comment signs, a blank line, and spaces around a section
    // name, a key and a value.
    write_all(path, "; written by hand\r\n"
                    "[profile]\r\n"
                    "  nickname = \"Mira\"  \r\n"
                    "points=12\n"
                    "\n"
                    "# a comment\n"
                    "[ progress ]\n"
                    "stars={\"logic:1\": 3, \"logic:2\": 1}\n");
    ConfigFile cfg;
    QVERIFY(cfg.load(path));
    QCOMPARE(cfg.value(u"profile"_s, u"nickname"_s).toString(), u"Mira"_s);
    QCOMPARE(ConfigFile::kind(cfg.value(u"profile"_s, u"points"_s)), ConfigFile::Kind::Whole);
    QCOMPARE(cfg.value(u"profile"_s, u"points"_s).toInt(), 12);
    QCOMPARE(cfg.value(u"progress"_s, u"stars"_s).toMap().value(u"logic:1"_s).toInt(), 3);
    // The list comparison also fixes the order, which here is both the order in the file and the
    // alphabetical one.
    QCOMPARE(cfg.sections(), (QStringList{u"profile"_s, u"progress"_s}));
}

void TestConfigFile::damaged_lines_lose_nothing_else()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"damaged.cfg"_s);
    write_all(path, "[profile]\n"
                    "nickname=\"Sami\"\n"
                    "points=12abc\n"
                    "garbage line without equals\n"
                    "=5\n"
                    "hints={\"unterminated\": \n"
                    "companion=\"rafi\"\n"
                    "[broken\n"
                    "extra=true\n");
    ConfigFile cfg;
    // Load still succeeds: a line that cannot be read is skipped and does not fail the file.
    QVERIFY(cfg.load(path));
    QCOMPARE(cfg.value(u"profile"_s, u"nickname"_s).toString(), u"Sami"_s);
    QCOMPARE(cfg.value(u"profile"_s, u"companion"_s).toString(), u"rafi"_s);
    // The line "[broken" lacks its closing bracket and so opens no section, which is why extra
    // still lands in profile.
    QCOMPARE(cfg.value(u"profile"_s, u"extra"_s), QVariant(true));
    QVERIFY(!cfg.has_key(u"profile"_s, u"points"_s));
    // The unfinished map ends with its line. Had the reader looked for the closing brace further
    // on, companion would have been swallowed.
    QVERIFY(!cfg.has_key(u"profile"_s, u"hints"_s));
    // The three are nickname, companion and extra, so neither "=5" nor the line without an equals
    // sign left a key behind.
    QCOMPARE(cfg.keys(u"profile"_s).size(), 3);
}

void TestConfigFile::odd_keys_survive_a_round_trip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"keys.cfg"_s);
    // Written bare, most of these would be misread: "a=b" would split at its first equals sign, "
    // padded " would lose its spaces, "[section]" would look like a header and "; comment" like a
    // comment. The empty key is valid as well, although a bare "=5" in a file is dropped.
    const QStringList keys{u"a=b"_s,  u" padded "_s, u"with \"quote\""_s, u"plain_key"_s,
                           u"ключ"_s, QString(),     u"[section]"_s,      u"; comment"_s};
    ConfigFile out;
    for (qsizetype i = 0; i < keys.size(); ++i)
        out.set_value(u"s"_s, keys[i], int(i));
    out.set_value(QString(), u"top"_s, u"level"_s);
    QVERIFY(out.save(path));
    ConfigFile in;
    QVERIFY(in.load(path));
    // The default of -1 is no index in the list. With the usual 0, a lost first key would pass
    // unnoticed, as its value is 0.
    for (qsizetype i = 0; i < keys.size(); ++i)
        QCOMPARE(in.value(u"s"_s, keys[i], -1).toInt(), int(i));
    // Entries under the empty section name must survive too.
    QCOMPARE(in.value(QString(), u"top"_s).toString(), u"level"_s);
}

void TestConfigFile::interrupted_save_leaves_previous_file()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"player.cfg"_s);
    ConfigFile first;
    first.set_value(u"profile"_s, u"points"_s, 40);
    QVERIFY(first.save(path));
    const QByteArray before = read_all(path);

    ConfigFile second;
    second.set_value(u"profile"_s, u"points"_s, 99);
    // Makes the second file much longer than the first, so any part of it that reached the old
    // file would show in the bytes.
    for (int i = 0; i < 500; ++i)
        second.set_value(u"progress"_s, u"k" + QString::number(i), i);
    {
        // The write reaches the temporary file and then stops before it replaces the old one,
        // as when the game is killed halfway.
        QSaveFile interrupted(path);
        QVERIFY(interrupted.open(QIODevice::WriteOnly));
        // The content goes to an open device and not to a path, which lets the test stop between
        // writing and replacing.
        second.write(interrupted);
        // After this call commit discards the temporary file and returns false, so the target is
        // not touched.
        interrupted.cancelWriting();
        QVERIFY(!interrupted.commit());
    }
    QCOMPARE(read_all(path), before);
    ConfigFile loaded;
    QVERIFY(loaded.load(path));
    QCOMPARE(loaded.value(u"profile"_s, u"points"_s).toInt(), 40);
    // The temporary file must be gone as well, with only the player's file left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"player.cfg"_s});

    // The same content saved in the normal way does replace the file, so it was the cancelled
    // commit that kept the old one.
    QVERIFY(second.save(path));
    QVERIFY(loaded.load(path));
    QCOMPARE(loaded.value(u"profile"_s, u"points"_s).toInt(), 99);
    QCOMPARE(loaded.keys(u"progress"_s).size(), 500);
}

void TestConfigFile::save_creates_the_folder()
{
    QTemporaryDir dir;
    // Two folder levels are missing here, so creating just the last one would not be enough.
    const QString path = dir.filePath(u"deep/er/settings.cfg"_s);
    ConfigFile cfg;
    cfg.set_value(u"prefs"_s, u"language"_s, u"tr"_s);
    QVERIFY(cfg.save(path));
    ConfigFile in;
    QVERIFY(in.load(path));
    QCOMPARE(in.value(u"prefs"_s, u"language"_s).toString(), u"tr"_s);
}

void TestConfigFile::erase_drops_empty_sections()
{
    ConfigFile cfg;
    cfg.set_value(u"a"_s, u"x"_s, 1);
    cfg.set_value(u"b"_s, u"y"_s, 2);
    // x is the only key of section a, so the section goes with it.
    cfg.erase(u"a"_s, u"x"_s);
    // Erasing from an unknown section must do nothing. If it created the section on the way,
    // "missing" would appear in the list below.
    cfg.erase(u"missing"_s, u"x"_s);
    QCOMPARE(cfg.sections(), QStringList{u"b"_s});
    QVERIFY(!cfg.has_key(u"a"_s, u"x"_s));
    QVERIFY(cfg.has_key(u"b"_s, u"y"_s));
}

QTEST_MAIN(TestConfigFile)
#include "test_configfile.moc"
