/*
 * Checks the translation sources against each other, against the program's code and data, and
 * against the tables the program looks texts up in. read_table() turns one .ts file into a map
 * from message id to entry; several tests walk such maps and gather faults into one list, so that
 * a failing run names them all. Further tests call the lookup and filling functions directly and
 * compare with the sources or with fixed wordings. The installed language is shared by the whole
 * process, so a test that reads through it installs its own language first and does not depend on
 * the order of tests.
 */
#include "core/Locale.h"
#include "services/Player.h"
#include "services/Translations.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One message of a .ts file. For a plural message the translation repeats the first of the forms;
// a plural message without forms has both empty and looks like a plain untranslated one.
struct Entry {
    QString translation; // a plural message's first form
    QString type;        // "unfinished", "vanished", "obsolete" or empty
    QStringList forms;   // a plural message's forms, in the language's order; empty for any other
    QString source;
};
using Table = QMap<QString, Entry>;

// Reads the file as a stream and inserts an entry at each translation element, with the id, plural
// flag and source remembered from the elements before it. A file that cannot be opened gives an
// empty table, which a caller can tell only by its size. Messages without an id are left out, and
// of two with the same id the later one stays.
Table read_table(const QString &code)
{
    Table table;
    QFile file(QStringLiteral(ZENTORRA_SOURCE_ROOT) + u"/translations/zentorra_" + code + u".ts");
    if (!file.open(QIODevice::ReadOnly))
        return table;
    QXmlStreamReader xml(&file);
    QString id;
    QString source;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == "message"_L1) {
            id = xml.attributes().value("id"_L1).toString();
            plural = xml.attributes().value("numerus"_L1) == "yes"_L1;
        } else if (xml.name() == "source"_L1) {
            source = xml.readElementText();
        } else if (xml.name() == "translation"_L1 && !id.isEmpty()) {
            Entry entry{QString(), xml.attributes().value("type"_L1).toString(), {}, source};
            if (plural) {
                // Steps through the child elements, one per form, and ends at the closing
                // translation tag; readElementText() consumes each child up to its own end.
                while (xml.readNextStartElement())
                    entry.forms << xml.readElementText();
                entry.translation = entry.forms.value(0);
            } else {
                entry.translation = xml.readElementText();
            }
            table.insert(id, entry);
            id.clear();
        }
    }
    // A parse error also ends the loop, since atEnd() turns true. The made-up entry has a type, so
    // the test for finished entries fails and names it instead of passing over a table cut short.
    if (xml.hasError())
        table.insert(u"<xml error>"_s, {xml.errorString(), u"broken"_s, {}, {}});
    return table;
}

// Gives the names as a sorted list without repeats, so two texts compare equal whatever their word
// order: {total}, {n}, {n} gives n, total. Braces around a space or a leading digit do not match.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(u"\\{([A-Za-z_][A-Za-z0-9_]*)\\}"_s);
    QStringList names;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    names.sort();
    names.removeDuplicates();
    return names;
}

// How code names a translation key: a string literal that is wholly upper snake case with at least
// one underscore (u"SHOP_NOT_ENOUGH"_s, "CONNECTION_LOST"), or a layout file's <string> of that shape.
// Names of environment variables (ZENTORRA_…, QT_…) have the same shape and are not keys.
QMap<QString, QString> keys_used_in_code()
{
    // The group after the first word must occur at least once: MENU_SHOP matches, SHOP alone does
    // not. The quotes on both sides rule out a literal that merely contains a key.
    static const QRegularExpression literal(u"\"([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)\""_s);
    static const QRegularExpression layout_text(u"<string>([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)</string>"_s);
    QMap<QString, QString> found; // key -> first file that uses it
    QDirIterator files(QStringLiteral(ZENTORRA_SOURCE_ROOT) + u"/src"_s, {u"*.cpp"_s, u"*.h"_s, u"*.ui"_s},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const QRegularExpression &pattern = path.endsWith(u".ui"_s) ? layout_text : literal;
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            const QString key = it.next().captured(1);
            if (key.startsWith(u"ZENTORRA_"_s) || key.startsWith(u"QT_"_s))
                continue;
            // The first file met is kept, cut down to the path below the root: with a root of /r,
            // /r/src/a.cpp is shown as src/a.cpp, the + 1 dropping the slash.
            if (!found.contains(key))
                found.insert(key, path.mid(qsizetype(strlen(ZENTORRA_SOURCE_ROOT)) + 1));
        }
    }
    return found;
}

// Section titles are named in the data, where the scan of src cannot see them. A section without
// name_key yields an empty key, which read_table() never stores, so the check that uses this list
// reports it.
QStringList section_title_keys()
{
    QFile file(QStringLiteral(ZENTORRA_SOURCE_ROOT) + u"/data/sections.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    const QJsonValue sections = QJsonDocument::fromJson(file.readAll()).object().value(u"sections"_s);
    for (const QJsonValue &section : sections.toArray())
        keys << section.toObject().value(u"name_key"_s).toString();
    return keys;
}

} // namespace

// Qt Test runs each test slot once per row of the slot of the same name with _data appended, or
// once if there is none.
class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { Translations::install(u"en"_s); }
    void every_entry_is_finished_data();
    void every_entry_is_finished();
    void tables_hold_the_same_keys_and_placeholders_data();
    void tables_hold_the_same_keys_and_placeholders();
    void keys_used_in_code_are_in_every_table_data();
    void keys_used_in_code_are_in_every_table();
    void compiled_tables_match_their_sources_data();
    void compiled_tables_match_their_sources();
    void fill_replaces_placeholders_by_name_data();
    void fill_replaces_placeholders_by_name();
    void text_follows_the_installed_table();
    void plural_messages_have_the_languages_forms_data();
    void plural_messages_have_the_languages_forms();
    void counts_take_the_arabic_forms_data();
    void counts_take_the_arabic_forms();
    void counts_take_the_english_forms();
    void unknown_keys_and_languages_fall_back();
};

void TestTranslations::every_entry_is_finished_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : Locale::SUPPORTED)
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslations::every_entry_is_finished()
{
    QFETCH(QString, code);
    const Table table = read_table(code);
    // read_table() gives an empty table for a missing file, and the loop below would find no fault
    // in it.
    QVERIFY2(table.size() > 50, "the table is missing or nearly empty");
    QStringList faults;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!it->type.isEmpty() || it->translation.trimmed().isEmpty())
            faults << it.key() + u" (" + (it->type.isEmpty() ? u"empty"_s : it->type) + u")";
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
}

void TestTranslations::tables_hold_the_same_keys_and_placeholders_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("ar") << u"ar"_s;
    QTest::newRow("tr") << u"tr"_s;
}

// English is the reference, compared in both directions: the first loop finds keys that are
// missing or differ in placeholders, the second finds keys that English lacks.
void TestTranslations::tables_hold_the_same_keys_and_placeholders()
{
    QFETCH(QString, code);
    const Table english = read_table(u"en"_s);
    const Table table = read_table(code);
    QStringList faults;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (!table.contains(it.key())) {
            faults << it.key() + u": missing"_s;
            continue;
        }
        // All forms are joined, so a plural message is judged by the names found across its forms,
        // and the languages may differ in the number of forms.
        const QStringList expected =
            placeholders(it->forms.isEmpty() ? it->translation : it->forms.join(u' '));
        const Entry &other = table[it.key()];
        const QStringList actual =
            placeholders(other.forms.isEmpty() ? other.translation : other.forms.join(u' '));
        if (expected != actual)
            faults << it.key() + u": {" + actual.join(u',') + u"} instead of {" + expected.join(u',') + u'}';
    }
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!english.contains(it.key()))
            faults << it.key() + u": not in the English table"_s;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

void TestTranslations::keys_used_in_code_are_in_every_table_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : Locale::SUPPORTED)
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslations::keys_used_in_code_are_in_every_table()
{
    QFETCH(QString, code);
    const Table table = read_table(code);
    QMap<QString, QString> used = keys_used_in_code();
    for (const QString &key : section_title_keys())
        used.insert(key, u"data/sections.json"_s);
    // The characters screen names and describes each companion by keys built from its id.
    for (const QString &id : Player::CHARACTERS) {
        // The scan finds whole literals only, and these keys are put together from parts. An id of
        // fox would stand for CHAR_FOX and CHAR_FOX_DESC.
        used.insert(u"CHAR_"_s + id.toUpper(), u"Player::CHARACTERS"_s);
        used.insert(u"CHAR_"_s + id.toUpper() + u"_DESC"_s, u"Player::CHARACTERS"_s);
    }
    QStringList missing;
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        const auto entry = table.constFind(it.key());
        if (entry == table.cend() || !entry->type.isEmpty() || entry->translation.isEmpty())
            missing << it.key() + u" (" + it.value() + u')';
    }
    QVERIFY2(missing.isEmpty(), qPrintable(u"missing or unfinished: "_s + missing.join(u", ")));
}

void TestTranslations::compiled_tables_match_their_sources_data()
{
    every_entry_is_finished_data();
}

// Fails when a .ts file was edited but the table the program uses was not rebuilt from it. For a
// plural message lookup() must give the first form. The language is passed in, so the installed
// one plays no part.
void TestTranslations::compiled_tables_match_their_sources()
{
    QFETCH(QString, code);
    const Table table = read_table(code);
    QVERIFY(!table.isEmpty());
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        QCOMPARE(Translations::lookup(it.key(), code), it->translation);
}

// The rows fix how names are matched. Filling is a single pass: a value that itself reads {points}
// is left as it is, even though points has a value of its own. A name without a value stays
// visible in the text, and a number is written in ASCII digits within Arabic text too.
void TestTranslations::fill_replaces_placeholders_by_name_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantMap>("args");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one name") << u"Hello, {name}!"_s << QVariantMap{{u"name"_s, u"Mira"_s}}
                              << u"Hello, Mira!"_s;
    QTest::newRow("by name, not order")
        << u"{done}/{total} · {stars}"_s << QVariantMap{{u"stars"_s, 7}, {u"total"_s, 30}, {u"done"_s, 12}}
        << u"12/30 · 7"_s;
    QTest::newRow("repeated") << u"{n} + {n}"_s << QVariantMap{{u"n"_s, 2}} << u"2 + 2"_s;
    QTest::newRow("unknown stays") << u"{price} for {n}"_s << QVariantMap{{u"n"_s, 1}} << u"{price} for 1"_s;
    QTest::newRow("value is not re-read")
        << u"{name} has {points}"_s << QVariantMap{{u"name"_s, u"{points}"_s}, {u"points"_s, 5}}
        << u"{points} has 5"_s;
    QTest::newRow("negative number ascii") << u"مرحبًا {n}"_s << QVariantMap{{u"n"_s, -5}} << u"مرحبًا -5"_s;
    QTest::newRow("no arguments") << u"{name}"_s << QVariantMap() << u"{name}"_s;
    QTest::newRow("braces that are not placeholders")
        << u"{ a } {1} {}"_s << QVariantMap{{u"a"_s, u"x"_s}} << u"{ a } {1} {}"_s;
}

void TestTranslations::fill_replaces_placeholders_by_name()
{
    QFETCH(QString, text);
    QFETCH(QVariantMap, args);
    QFETCH(QString, expected);
    QCOMPARE(Translations::fill(text, args), expected);
}

void TestTranslations::text_follows_the_installed_table()
{
    const Table arabic = read_table(u"ar"_s);
    const Table turkish = read_table(u"tr"_s);
    const Table english = read_table(u"en"_s);
    QVERIFY(Translations::install(u"ar"_s));
    QCOMPARE(Translations::installed(), u"ar"_s);
    QCOMPARE(Translations::text(u"MENU_SHOP"_s), arabic[u"MENU_SHOP"_s].translation);
    QCOMPARE(Translations::text(u"MENU_HELLO"_s, {{u"name"_s, u"سامي"_s}}),
             Translations::fill(arabic[u"MENU_HELLO"_s].translation, {{u"name"_s, u"سامي"_s}}));
    QVERIFY(Translations::install(u"tr"_s));
    QCOMPARE(Translations::text(u"HINT_BUTTON"_s, {{u"n"_s, 3}}), u"İpucu (3)"_s);
    QCOMPARE(Translations::text(u"MENU_SHOP"_s), turkish[u"MENU_SHOP"_s].translation);
    QVERIFY(Translations::install(u"en"_s));
    QCOMPARE(Translations::text(u"MENU_SHOP"_s), english[u"MENU_SHOP"_s].translation);
    // If both wordings were the same, the comparisons above could pass with the wrong table
    // installed.
    QVERIFY(english[u"MENU_SHOP"_s].translation != arabic[u"MENU_SHOP"_s].translation);
}

void TestTranslations::plural_messages_have_the_languages_forms_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("forms");
    // Qt's rules: Arabic tells six counts apart (0, 1, 2, 3-10, 11-99, 100-102), English two; for
    // Turkish it keeps one form, the noun after a number being singular whatever the count.
    QTest::newRow("ar") << u"ar"_s << 6;
    QTest::newRow("tr") << u"tr"_s << 1;
    QTest::newRow("en") << u"en"_s << 2;
}

// A message counts when its source holds %n; exactly those messages must have plural forms, as
// many as the row states and none of them blank.
void TestTranslations::plural_messages_have_the_languages_forms()
{
    QFETCH(QString, code);
    QFETCH(int, forms);
    const Table table = read_table(code);
    QStringList faults;
    int plurals = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const bool counts = it->source.contains(u"%n"_s);
        if (counts != !it->forms.isEmpty())
            faults << it.key() +
                          (counts ? u": counts but has no plural forms"_s : u": plural forms without %n"_s);
        if (it->forms.isEmpty())
            continue;
        ++plurals;
        if (it->forms.size() != forms)
            faults << it.key() + u": %1 forms"_s.arg(it->forms.size());
        for (const QString &form : it->forms) {
            if (form.trimmed().isEmpty())
                faults << it.key() + u": an empty form"_s;
        }
    }
    // Keeps the test from passing on a table that could not be read or where almost nothing is
    // counted.
    QVERIFY2(plurals >= 5, "hardly any counted texts");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
}

// One number for each of the six Arabic forms, the lowest of its range. For 1 and 2 the words
// themselves tell the count, so the expected texts have no digits.
void TestTranslations::counts_take_the_arabic_forms_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("stages");
    QTest::newRow("0") << 0 << u"0 نقطة"_s << u"0 مرحلة مكتملة"_s;
    QTest::newRow("1") << 1 << u"نقطة واحدة"_s << u"مرحلة واحدة مكتملة"_s;
    QTest::newRow("2") << 2 << u"نقطتان"_s << u"مرحلتان مكتملتان"_s;
    QTest::newRow("3") << 3 << u"3 نقاط"_s << u"3 مراحل مكتملة"_s;
    QTest::newRow("11") << 11 << u"11 نقطة"_s << u"11 مرحلة مكتملة"_s;
    QTest::newRow("100") << 100 << u"100 نقطة"_s << u"100 مرحلة مكتملة"_s;
}

void TestTranslations::counts_take_the_arabic_forms()
{
    QFETCH(int, n);
    QFETCH(QString, points);
    QFETCH(QString, stages);
    // Through the installed table and through a lookup in a language not installed alike.
    QVERIFY(Translations::install(u"ar"_s));
    QCOMPARE(Translations::text(u"COUNT_POINTS"_s, {{u"n"_s, n}}), points);
    QCOMPARE(Translations::text(u"COUNT_COMPLETED_STAGES"_s, {{u"n"_s, n}}), stages);
    // With English installed, the Arabic below can only come from the language passed to
    // text_in().
    QVERIFY(Translations::install(u"en"_s));
    QCOMPARE(Translations::text_in(u"COUNT_POINTS"_s, u"ar"_s, {{u"n"_s, n}}), points);
    // A count given as the text the screens format it to picks the same form.
    QCOMPARE(Translations::text_in(u"COUNT_COMPLETED_STAGES"_s, u"ar"_s, {{u"n"_s, QString::number(n)}}),
             stages);
}

void TestTranslations::counts_take_the_english_forms()
{
    QVERIFY(Translations::install(u"en"_s));
    // The sentence has two counts, each with its own singular or plural, so each is first made
    // into a text of its own and put in as a plain value. Zero takes the plural: 0 and 2 give 0
    // points and 2 completed stages.
    const auto restore = [](int points, int stages) {
        return Translations::text(
            u"RESTORE_CONFIRM_MSG"_s,
            {{u"name"_s, u"Ada"_s},
             {u"points"_s, Translations::text(u"COUNT_POINTS"_s, {{u"n"_s, points}})},
             {u"stages"_s, Translations::text(u"COUNT_COMPLETED_STAGES"_s, {{u"n"_s, stages}})}});
    };
    QCOMPARE(restore(1, 1), u"Restore the profile of Ada with 1 point and 1 completed stage?"_s);
    QCOMPARE(restore(0, 2), u"Restore the profile of Ada with 0 points and 2 completed stages?"_s);
    QCOMPARE(Translations::text(u"CHARS_LOCKED"_s, {{u"n"_s, 1}}), u"Complete 1 stage to unlock"_s);
    QCOMPARE(Translations::text(u"CHARS_LOCKED"_s, {{u"n"_s, 7}}), u"Complete 7 stages to unlock"_s);
    // A text that only shows a number keeps its one wording.
    QCOMPARE(Translations::text(u"HINT_BUTTON"_s, {{u"n"_s, 1}}), u"Hint (1)"_s);
}

// An unknown key comes back as the key itself from text() and text_in(), but as an empty string
// from lookup(), which lets a caller tell that it is absent.
void TestTranslations::unknown_keys_and_languages_fall_back()
{
    QVERIFY(Translations::install(u"tr"_s));
    QVERIFY(!Translations::install(u"fr"_s));
    QCOMPARE(Translations::installed(), u"tr"_s); // a refused language leaves the table in place
    QCOMPARE(Translations::text(u"NO_SUCH_KEY"_s), u"NO_SUCH_KEY"_s);
    // An unsupported language falls back to English, not to the installed Turkish.
    QCOMPARE(Translations::text_in(u"MENU_SHOP"_s, u"fr"_s), read_table(u"en"_s)[u"MENU_SHOP"_s].translation);
    QCOMPARE(Translations::text_in(u"NO_SUCH_KEY"_s, u"ar"_s, {{u"n"_s, 1}}), u"NO_SUCH_KEY"_s);
    QVERIFY(Translations::lookup(u"NO_SUCH_KEY"_s, u"ar"_s).isEmpty());
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
