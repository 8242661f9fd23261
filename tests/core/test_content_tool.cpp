/*
 * Runs the command-line content tool as a separate process on content folders built for each test,
 * and compares its exit code, printed lines and error text. Several tests start from write_valid,
 * change one part of that content and hand the folder to run_tool, which returns a Run. In these
 * tests exit code 0 goes with clean content or a correct answer, 1 with reported problems or a
 * wrong answer, and 2 with content that cannot be read or a command that cannot be carried out.
 * Wording and order of the output are checked too, so changing a message means changing a test.
 */
#include "ContentFixture.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"

#include <QDir>
#include <QJsonArray>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString TOOL = QStringLiteral(ZENTORRA_CONTENT_TOOL);

struct Run {
    // Stays -1 when the tool did not start, crashed or ran too long, which matches none of the
    // codes 0, 1 and 2 that the tests expect.
    int code = -1;
    QStringList lines; // standard output
    QString errors;
};

// Blocks until the tool ends, for 30 seconds at most. A tool still running then is killed when the
// QProcess goes out of scope, and the Run comes back with its defaults.
Run run_tool(const QStringList &arguments, const QString &program = TOOL,
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.code = process.exitCode();
    // Skipping empty parts drops the piece after the final newline, so the size of lines is the
    // number of lines that hold text.
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Builds a complete choice question whose right answer is index 1 of three options. The id goes
// into each text, so records with different ids differ in text as well, while two with the same id
// read alike.
QJsonObject question(const QString &id, int stage, const QString &status, const QJsonObject &extra = {})
{
    QJsonObject record{
        {u"id"_s, id},
        {u"stage"_s, stage},
        {u"order"_s, 1},
        {u"status"_s, status},
        {u"type"_s, u"choice"_s},
        {u"difficulty"_s, u"easy"_s},
        {u"text"_s,
         QJsonObject{{u"ar"_s, QString(u"س "_s + id)}, {u"tr"_s, QString(u"s "_s + id)}, {u"en"_s, id}}},
        {u"options"_s, QJsonArray{u"a"_s, u"b"_s, u"c"_s}},
        {u"answer"_s, 1}};
    // Inserting an existing key replaces its value, so extra can override a default, such as
    // answer 5 in place of 1, as well as add a key.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// One section "logic" of 2 stages: stage 1 holds five approved questions, stage 2 four and a draft.
void write_valid(ContentFixture &content)
{
    content.write_sections(ContentFixture::sections_of({u"logic"_s}, 2));
    QJsonArray questions;
    for (int i = 1; i <= 5; ++i)
        questions.append(question(u"s1-%1"_s.arg(i), 1, u"approved"_s));
    for (int i = 1; i <= 4; ++i)
        questions.append(question(u"s2-%1"_s.arg(i), 2, u"approved"_s));
    // The one record that is not an approved easy choice question, so it shows up separately in
    // every line of the stats. Its answers are lists by language: the check tests rely on "all"
    // serving Turkish and on Arabic having a list of its own.
    questions.append(question(
        u"s2-draft"_s, 2, u"draft"_s,
        {{u"type"_s, u"input"_s},
         {u"difficulty"_s, u"hard"_s},
         {u"answer"_s, QJsonObject{{u"all"_s, QJsonArray{u"Kedi"_s}}, {u"ar"_s, QJsonArray{u"قطة"_s}}}}}));
    content.write_questions(u"logic"_s, questions);
}

} // namespace

class TestContentTool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // When initTestCase fails QtTest runs none of the other tests, so a tool that was not built
    // gives one clear message instead of a row of failures with code -1.
    void initTestCase() { QVERIFY2(QFileInfo::exists(TOOL), qPrintable(TOOL + u" is not built"_s)); }

    void validate_a_folder_without_catalog_finds_no_content()
    {
        ContentFixture content; // data/questions exists, nothing in it: the wrong folder, not clean content
        const Run run = run_tool({u"validate"_s, content.path()});
        QCOMPARE(run.code, 2);
        QCOMPARE(run.lines, QStringList{u"no content found in "_s + content.path() +
                                        u": data/sections.json is missing"_s});
        QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    }

    void validate_a_catalog_without_questions_is_clean()
    {
        ContentFixture content;
        content.write_sections(ContentFixture::sections_of({u"logic"_s}, 2));
        const Run run = run_tool({u"validate"_s, content.path()});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.lines,
                 QStringList{u"0 messages, 0 questions, 0 unreadable files in "_s + content.path()});
    }

    void validate_reports_absurd_stage_counts()
    {
        ContentFixture content;
        write_valid(content);
        // Writes the catalog a second time, now with the largest 32-bit signed number as the stage
        // count. The tool has to answer within the time limit of run_tool, with this message as
        // its first line.
        content.write_sections(ContentFixture::sections_of({u"logic"_s}, 2147483647));
        const Run run = run_tool({u"validate"_s, content.path()});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.lines.first(), u"[logic] 2147483647 stages, more than 1000"_s);
    }

    void validate_valid_content()
    {
        ContentFixture content;
        write_valid(content);
        const Run run = run_tool({u"validate"_s, content.path()});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.lines,
                 QStringList{u"0 messages, 10 questions, 0 unreadable files in "_s + content.path()});
    }

    void validate_reports_each_message_on_its_own_line()
    {
        ContentFixture content;
        write_valid(content);
        // Three records take the place of the ten from write_valid. The second repeats the id and
        // text of the first and sits in stage 3 of a section with 2 stages; the third points at
        // option 5 of three. That makes four messages, and with the summary five lines.
        content.write_questions(u"logic"_s,
                                {question(u"a"_s, 1, u"approved"_s), question(u"a"_s, 3, u"approved"_s),
                                 question(u"c"_s, 1, u"approved"_s, {{u"answer"_s, 5}})});
        const Run run = run_tool({u"validate"_s, content.path()});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.lines.mid(0, 4),
                 (QStringList{u"[a] missing or duplicate id"_s, u"[a] bad stage"_s, u"[a] duplicate of a"_s,
                              u"[c] answer index out of range"_s}));
        QCOMPARE(run.lines.size(), 5);
        QVERIFY(run.lines.last().startsWith(u"4 messages, 3 questions, 0 unreadable"_s));
    }

    void validate_unreadable_files_exit_2_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("question file not JSON")
            << "data/questions/logic.json" << QByteArray("{\"questions\": [");
        // This is valid JSON, yet a list at the top level counts as unreadable too.
        QTest::newRow("question file a list") << "data/questions/logic.json" << QByteArray("[]");
        QTest::newRow("sections not JSON") << "data/sections.json" << QByteArray("sections:");
        QTest::newRow("rules not JSON") << "data/game_rules.json" << QByteArray("\xff\xfe", 2);
        // The catalog has no section named other, but the file is still read and its failure
        // reported.
        QTest::newRow("orphan file not JSON") << "data/questions/other.json" << QByteArray("nope");
    }

    void validate_unreadable_files_exit_2()
    {
        QFETCH(QString, relative);
        QFETCH(QByteArray, bytes);
        ContentFixture content;
        write_valid(content);
        content.write_file(relative, bytes);
        const Run run = run_tool({u"validate"_s, content.path()});
        QCOMPARE(run.code, 2);
        // The line may stand anywhere in the output, because an unreadable file can lead to
        // further messages.
        QVERIFY2(run.lines.contains(u"cannot read "_s + content.path() + u'/' + relative),
                 qPrintable(run.lines.join(u'\n')));
    }

    void validate_a_missing_dir_exits_2()
    {
        QTemporaryDir parent;
        // The parent is a fresh temporary folder, so nothing can exist under this name. The
        // message differs from the one for a folder that exists but has no catalog, though both
        // exit with 2.
        const QString missing = parent.path() + u"/nowhere"_s;
        const Run run = run_tool({u"validate"_s, missing});
        QCOMPARE(run.code, 2);
        QCOMPARE(run.lines.first(), u"cannot read "_s + missing);
    }

    void validate_malformed_content_never_crashes()
    {
        ContentFixture content;
        content.copy_fixture(u"bank/sections.json"_s, SectionCatalog::PATH);
        content.copy_fixture(u"bank/odd.json"_s, QuestionBank::DIR + u"odd.json"_s);
        content.copy_fixture(u"bank/logic.json"_s, QuestionBank::DIR + u"logic.json"_s);
        const Run run = run_tool({u"validate"_s, content.path()});
        // Bad records inside files that parse as JSON are findings, hence 1; code 2 is kept for
        // files that cannot be read at all.
        QCOMPARE(run.code, 1);
        const QString odd = content.path() + u"/data/questions/odd.json"_s;
        // The same line is expected three times: equal messages are not folded into one.
        QCOMPARE(run.lines.count(odd + u": a question record that is not an object was skipped"_s), 3);
        QVERIFY(run.lines.contains(u"[o-1] unknown type"_s));
        QVERIFY(run.lines.contains(u"[o-6] missing picture ../../etc/passwd"_s));
    }

    void validate_names_question_files_no_section_reads()
    {
        ContentFixture content;
        write_valid(content);
        // The file is readable and its question well formed, so the only thing to report is that
        // the catalog does not name it, and the code is 1 rather than 2.
        content.write_questions(u"extra"_s, {question(u"x"_s, 1, u"approved"_s)});
        const Run run = run_tool({u"validate"_s, content.path()});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.lines.first(),
                 content.path() + u"/data/questions/extra.json: no section of the catalog reads this file"_s);
    }

    void check_judges_as_the_game_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("code");
        QTest::newRow("right index") << QStringList{u"s1-1"_s, u"en"_s, u"1"_s} << "correct" << 0;
        // JSON has a single number type, so 1.0 is the same index as 1.
        QTest::newRow("real index") << QStringList{u"s1-1"_s, u"tr"_s, u"1.0"_s} << "correct" << 0;
        QTest::newRow("wrong index") << QStringList{u"s1-1"_s, u"en"_s, u"2"_s} << "wrong" << 1;
        // The inner quotes make the response a JSON string, which is no index even though its text
        // is 1.
        QTest::newRow("index as text") << QStringList{u"s1-1"_s, u"en"_s, u"\"1\""_s} << "wrong" << 1;
        QTest::newRow("null") << QStringList{u"s1-1"_s, u"en"_s, u"null"_s} << "wrong" << 1;
        // Surrounding spaces and case are ignored, and the Turkish dotted capital İ has to match
        // the i of "Kedi".
        QTest::newRow("normalised text")
            << QStringList{u"s2-draft"_s, u"tr"_s, u"\"  KEDİ \""_s} << "correct" << 0;
        // The response ends in a plain ha where the stored answer has a ta marbuta; the two
        // spellings count as equal.
        QTest::newRow("Arabic forms") << QStringList{u"s2-draft"_s, u"ar"_s, u"\"قطه\""_s} << "correct" << 0;
        // Because the question has an Arabic list, "all" is not accepted for Arabic, although the
        // same word is right in Turkish.
        QTest::newRow("other language's answer")
            << QStringList{u"s2-draft"_s, u"ar"_s, u"\"kedi\""_s} << "wrong" << 1;
        QTest::newRow("unknown question") << QStringList{u"zz"_s, u"en"_s, u"1"_s} << "" << 2;
        QTest::newRow("unknown language") << QStringList{u"s1-1"_s, u"de"_s, u"1"_s} << "" << 2;
        // A bare word is not JSON; text has to arrive in quotes, so this is a bad command and not
        // a wrong answer.
        QTest::newRow("response not JSON") << QStringList{u"s2-draft"_s, u"tr"_s, u"kedi"_s} << "" << 2;
        QTest::newRow("two values") << QStringList{u"s1-1"_s, u"en"_s, u"1,2"_s} << "" << 2;
        // The test function appends the content folder, so here that path lands in the place of
        // the response.
        QTest::newRow("too few arguments") << QStringList{u"s1-1"_s, u"en"_s} << "" << 2;
    }

    void check_judges_as_the_game()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(int, code);
        ContentFixture content;
        write_valid(content);
        const Run run = run_tool(QStringList{u"check"_s} + arguments + QStringList{content.path()});
        QCOMPARE(run.code, code);
        // On code 2 nothing may reach standard output; the explanation belongs in the error text
        // alone.
        QCOMPARE(run.lines, output.isEmpty() ? QStringList() : QStringList{output});
        if (code == 2)
            QVERIFY(!run.errors.isEmpty());
    }

    void stats_counts_under_release_rules()
    {
        ContentFixture content;
        write_valid(content);
        const Run run = run_tool({u"stats"_s, content.path()});
        QCOMPARE(run.code, 0);
        // Only stage 1, with five approved questions, is ready: the draft does not lift stage 2
        // from four to five. It is still counted in the totals, hence 10 questions of which 9 are
        // approved.
        QCOMPARE(run.lines, (QStringList{u"logic: 2 stages, 1 ready, 10 questions"_s,
                                         u"  type: choice 9, input 1, letters 0, difference 0"_s,
                                         u"  status: approved 9, draft 1"_s,
                                         u"  difficulty: easy 9, medium 0, hard 1"_s}));
    }

    void stats_lists_unknown_values_too()
    {
        ContentFixture content;
        content.write_sections(ContentFixture::sections_of({u"logic"_s}, 1));
        QJsonObject odd = question(u"a"_s, 1, u"retired"_s, {{u"type"_s, u"riddle"_s}});
        // A missing difficulty is a case apart from an unknown one: it is listed as (none), while
        // "riddle" and "retired" appear by name after the known values, which are printed even at
        // 0.
        odd.remove(u"difficulty"_s);
        content.write_questions(u"logic"_s, {odd});
        const Run run = run_tool({u"stats"_s, content.path()});
        QCOMPARE(run.lines.value(1), u"  type: choice 0, input 0, letters 0, difference 0, riddle 1"_s);
        QCOMPARE(run.lines.value(2), u"  status: approved 0, draft 0, retired 1"_s);
        QCOMPARE(run.lines.value(3), u"  difficulty: easy 0, medium 0, hard 0, (none) 1"_s);
    }

    void content_root_from_option_environment_and_install()
    {
        ContentFixture content;
        write_valid(content);
        const QString expected = u"0 messages, 10 questions, 0 unreadable files in "_s + content.path();
        QProcessEnvironment clean = QProcessEnvironment::systemEnvironment();
        // Without this, a variable set in the shell that runs the tests would decide the folder
        // and hide a broken fallback.
        clean.remove(u"ZENTORRA_CONTENT"_s);

        QCOMPARE(run_tool({u"validate"_s, u"--content="_s + content.path()}, TOOL, clean).lines.value(0),
                 expected);

        QProcessEnvironment pointed = clean;
        pointed.insert(u"ZENTORRA_CONTENT"_s, content.path());
        QCOMPARE(run_tool({u"validate"_s}, TOOL, pointed).lines.value(0), expected);

        // An installed tool finds ../share/zentorra beside itself.
        QTemporaryDir prefix;
        QVERIFY(QDir().mkpath(prefix.filePath(u"bin"_s)));
        QVERIFY(QFile::copy(TOOL, prefix.filePath(u"bin/zentorra-content"_s)));
        QVERIFY(QFile::setPermissions(prefix.filePath(u"bin/zentorra-content"_s),
                                      QFileDevice::ExeOwner | QFileDevice::ReadOwner));
        // Creates share only: the next step makes the zentorra entry itself, and linking fails if
        // that name is already taken.
        QVERIFY(QDir().mkpath(prefix.filePath(u"share"_s)));
        QVERIFY(QFile::link(content.path(), prefix.filePath(u"share/zentorra"_s)));
        const Run installed = run_tool({u"validate"_s}, prefix.filePath(u"bin/zentorra-content"_s), clean);
        QCOMPARE(installed.code, 0);
        // The summary names the path through the link, not the folder it points to, which shows
        // that the tool found the content beside itself.
        QCOMPARE(installed.lines.value(0), u"0 messages, 10 questions, 0 unreadable files in "_s +
                                               prefix.filePath(u"share/zentorra"_s));
    }

    void unknown_command_prints_usage()
    {
        // The first list is empty, so the tool is also run with no command at all.
        for (const QStringList &arguments : {QStringList(), QStringList{u"frobnicate"_s}}) {
            const Run run = run_tool(arguments);
            QCOMPARE(run.code, 2);
            QVERIFY(run.errors.contains(u"zentorra-content validate [CONTENT_DIR]"_s));
        }
    }
};

QTEST_MAIN(TestContentTool)
#include "test_content_tool.moc"
