/*
 * Follows a question report through its life against a running service and checks that it is
 * stored, rewarded and announced once. The report goes from the device's store file through the
 * backend's queue to a database row; the author's command-line tool resolves that row, and a later
 * sync brings the verdict back. The tests compare both ends: SQL on the service, the report's
 * status on the device. They share one service whose rows outlive a test, so the four tests that
 * report take a question each.
 */
#include "OnlinePlay.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Question reports against the real thing: made on the device, sent through the queue to the
// service behind the gateway, resolved there by the author's tool, the verdict and the hint back.
class TestOnlineReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { _stack.reset(); }
    // Runs after a failed test too, so a fault left on the gateway cannot spoil the next one.
    void cleanup() { QVERIFY(_stack->clear_faults()); }

    void a_report_made_offline_is_sent_once_when_the_service_appears();
    void a_send_whose_answer_was_lost_is_not_doubled();
    void a_fix_gives_one_hint_and_one_toast_however_often_synced();
    void the_author_tool_lists_shows_and_resolves();
    void the_author_tool_takes_no_key_on_the_command_line();

private:
    // The code stays -1 when the tool does not start or end in time, which matches none of the
    // exit codes the tests expect (0, 1 and 2).
    struct Tool {
        int code = -1;
        QString out;
        QString err;
    };
    // zentorra-content reports …, with the service's address and its key in a file of its own.
    Tool author(const QStringList &arguments) const;
    // Counts the rows of all players, resolved or not, and gives the number as text, so callers
    // compare with "0" or "1".
    QString rows(const QString &question) const
    {
        return _stack->sql(
            u"select count(*) from public.question_reports where question_id = '%1'"_s.arg(question));
    }
    // Blocks until the sync has ended; an empty string means success. A failed comparison leaves
    // this helper alone, so the test is marked failed but its next statements still run.
    static void sync(GameDevice &g) { QCOMPARE(QCoro::waitFor(g.game.sync_profile()), QString()); }

    std::unique_ptr<OnlineStack> _stack;
    QTemporaryDir _keys;
    QList<Question> _questions;
};

void TestOnlineReports::initTestCase()
{
    _stack = std::make_unique<OnlineStack>(QStringLiteral(ZENTORRA_SOURCE_ROOT));
    QVERIFY2(_stack->is_running(), qPrintable(_stack->failure()));
    auto g = OnlinePlay::device(*_stack);
    _questions = QuestionBank::stage_questions(SectionCatalog::all().first().id(), 1);
    // Indexes 0 to 3 are handed out, one for each test that reports. Sharing a question would
    // upset the row counts and the list's "3 open".
    QVERIFY(_questions.size() >= 4);
    const QByteArray key = _stack->service_role_key();
    QVERIFY(!key.isEmpty());
    QVERIFY(key != _stack->config().anon_key.toUtf8());
    QFile file(_keys.filePath(u"author.key"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(key + '\n');
}

TestOnlineReports::Tool TestOnlineReports::author(const QStringList &arguments) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"ZENTORRA_SERVICE_URL"_s, _stack->config().url);
    env.insert(u"ZENTORRA_SERVICE_ROLE_KEY_FILE"_s, _keys.filePath(u"author.key"_s));
    // A key inherited from the shell running the tests is dropped, so the file is the key source
    // under test.
    env.remove(u"ZENTORRA_SERVICE_ROLE_KEY"_s);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZENTORRA_CONTENT_TOOL), QStringList{u"reports"_s} + arguments);
    Tool tool;
    if (!process.waitForFinished(60000))
        return tool;
    tool.code = process.exitCode();
    tool.out = QString::fromUtf8(process.readAllStandardOutput());
    tool.err = QString::fromUtf8(process.readAllStandardError());
    return tool;
}

void TestOnlineReports::a_report_made_offline_is_sent_once_when_the_service_appears()
{
    const Question question = _questions.at(0);
    GameDevice offline(QStringLiteral(ZENTORRA_SOURCE_ROOT), BackendConfig{});
    // The note has two spaces at each end, while the row read back below has none: it is trimmed
    // on the way.
    QCOMPARE(offline.reports.report(question, u"ar"_s, u"wrong"_s, u"  الجواب ثمانية  "_s), QString());
    QCOMPARE(offline.reports.store().find(question.id())->status, QuestionReport::KEPT);
    // Without a service nothing is queued; the store alone holds the report. Compare the next
    // test, where a service is configured but out of reach and the queue holds one entry.
    QCOMPARE(offline.device.backend->pending_count(), 0);
    // The report sits beside the player's file, where the profile's other data lives.
    const QString file = offline.data_file(ReportStore::FILE_NAME);
    QVERIFY(QFile::exists(file));

    // The next start of the game has a service: the device's reports are read from the file and sent.
    auto online = OnlinePlay::device(*_stack);
    // QFile::copy does not overwrite, so a file the new device may have written has to go first.
    QFile::remove(online->data_file(ReportStore::FILE_NAME));
    QVERIFY(QFile::copy(file, online->data_file(ReportStore::FILE_NAME)));
    // Setting the path makes the store load the copied file; this device has not made the report
    // itself.
    online->reports.store().set_path(online->data_file(ReportStore::FILE_NAME));
    QCOMPARE(QCoro::waitFor(online->game.create_profile(u"Reporter"_s)), QString());
    QCOMPARE(rows(question.id()), u"0"_s);
    sync(*online);
    QTRY_COMPARE_WITH_TIMEOUT(online->reports.store().find(question.id())->status, QuestionReport::SENT,
                              30000);
    QCOMPARE(online->device.backend->pending_count(), 0);
    sync(*online);
    sync(*online);
    QCOMPARE(rows(question.id()), u"1"_s);
    const QString user = online->device.backend->user_id();
    // Joins the columns into one string so a single comparison covers them. The bracketed test
    // turns into "true" when the content version is not empty, and a null in a column would make
    // the whole result null.
    QCOMPARE(_stack->sql(u"select reason || '|' || note || '|' || lang || '|' || (content_version <> '') || "
                         u"'|' || game_version "
                         u"from public.question_reports where player = '%1'"_s.arg(user)),
             u"wrong|الجواب ثمانية|ar|true|"_s + QStringLiteral(ZENTORRA_VERSION));
    // A second report about the same question is the first one, on the device as at the service.
    QCOMPARE(online->reports.report(question, u"en"_s, u"other"_s, QString()), u"REPORT_ALREADY"_s);
}

void TestOnlineReports::a_send_whose_answer_was_lost_is_not_doubled()
{
    const Question question = _questions.at(1);
    auto g = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"Lost"_s)), QString());
    // The connection drops before any answer: the report waits, kept, for the next replay.
    QVERIFY(_stack->add_fault(
        {{u"path"_s, u"/rest/v1/rpc/report_question"_s}, {u"drop"_s, true}, {u"count"_s, -1}}));
    QCOMPARE(g->reports.report(question, u"tr"_s, u"spelling"_s, u"yazım"_s), QString());
    QTRY_COMPARE_WITH_TIMEOUT(g->device.backend->pending_count(), 1, 30000);
    QCOMPARE(g->reports.store().find(question.id())->status, QuestionReport::KEPT);
    QCOMPARE(rows(question.id()), u"0"_s);
    QVERIFY(_stack->clear_faults());

    // The service took it once already, but that answer never came back: the queued copy still goes.
    const QJsonObject args = g->reports.store().find(question.id())->send_args();
    const RpcResult taken = QCoro::waitFor(g->device.backend->call_rpc(Reports::SEND, args));
    QVERIFY2(taken.ok, qPrintable(taken.error));
    QCOMPARE(rows(question.id()), u"1"_s);

    // The replay must be taken as a success without a second row: the status turns to SENT and the
    // count stays at one.
    sync(*g);
    sync(*g);
    QTRY_COMPARE_WITH_TIMEOUT(g->reports.store().find(question.id())->status, QuestionReport::SENT, 30000);
    QCOMPARE(g->device.backend->pending_count(), 0);
    QCOMPARE(rows(question.id()), u"1"_s);
}

void TestOnlineReports::a_fix_gives_one_hint_and_one_toast_however_often_synced()
{
    const Question question = _questions.at(2);
    auto g = OnlinePlay::device(*_stack);
    QCOMPARE(QCoro::waitFor(g->game.create_profile(u"Fixer"_s)), QString());
    QCOMPARE(g->reports.report(question, u"en"_s, u"unclear"_s, QString()), QString());
    QTRY_COMPARE_WITH_TIMEOUT(g->reports.store().find(question.id())->status, QuestionReport::SENT, 30000);
    const int hints = g->player.hints();

    const Tool resolved = author({u"resolve"_s, question.id(), u"fixed"_s, u"صُحّح السؤال"_s,
                                  u"Soru düzeltildi"_s, u"The question was fixed"_s});
    QVERIFY2(resolved.code == 0, qPrintable(resolved.err));
    for (int i = 0; i < 3; ++i) {
        sync(*g);
        QTRY_VERIFY_WITH_TIMEOUT(g->reports.store().find(question.id())->resolved(), 30000);
    }
    QCOMPARE(g->player.hints(), hints + 1);
    QCOMPARE(g->reports.store().find(question.id())->status, QuestionReport::FIXED);
    QCOMPARE(g->reports.store().find(question.id())->resolution.value(u"tr"_s).toString(),
             u"Soru düzeltildi"_s);
    // One toast for the verdict, naming the question the player read.
    QStringList verdicts = g->toasts;
    verdicts.removeIf([](const QString &toast) { return !toast.contains(u"‘"_s); });
    QCOMPARE(verdicts.size(), 1);
    QVERIFY2(verdicts.first().contains(Locale::text_in(question.text(), u"en"_s).left(20)),
             qPrintable(verdicts.first()));
    // The file keeps the verdict shown: a new start announces nothing again.
    g->reports.store().set_path(g->data_file(ReportStore::FILE_NAME));
    g->toasts.clear();
    sync(*g);
    // Lets the event loop run for a moment, since a late toast would otherwise go unseen by the
    // check below.
    QTest::qWait(200);
    QVERIFY(g->toasts.isEmpty());
    QCOMPARE(g->player.hints(), hints + 1);
}

void TestOnlineReports::the_author_tool_lists_shows_and_resolves()
{
    const Question question = _questions.at(3);
    for (const auto &[nick, lang, reason] :
         {std::tuple{u"Ana"_s, u"tr"_s, u"wrong"_s}, std::tuple{u"Ben"_s, u"en"_s, u"wrong"_s},
          std::tuple{u"Cem"_s, u"ar"_s, u"spelling"_s}}) {
        // A new device and profile for each pass makes three separate players; one player could
        // not report the same question twice.
        auto g = OnlinePlay::device(*_stack);
        QCOMPARE(QCoro::waitFor(g->game.create_profile(nick)), QString());
        QCOMPARE(g->reports.report(question, lang, reason, u"note of "_s + nick), QString());
        QTRY_COMPARE_WITH_TIMEOUT(g->reports.store().find(question.id())->status, QuestionReport::SENT,
                                  30000);
    }
    const Tool listed = author({u"list"_s});
    QVERIFY2(listed.code == 0, qPrintable(listed.err));
    const QString line = listed.out.section(u'\n', 0, 0);
    // Questions 0 and 1 may still have one open report each from earlier tests, so this also
    // expects the question with three to be listed first.
    QVERIFY2(line.startsWith(question.id() + u"  3 open"_s), qPrintable(listed.out));
    QVERIFY2(line.contains(u"spelling 1"_s) && line.contains(u"wrong 2"_s), qPrintable(line));
    QVERIFY2(line.contains(u"ar 1"_s) && line.contains(u"en 1"_s) && line.contains(u"tr 1"_s),
             qPrintable(line));
    QVERIFY2(listed.out.contains(Locale::text_in(question.text(), u"ar"_s)), qPrintable(listed.out));

    const Tool shown = author({u"show"_s, question.id()});
    QVERIFY2(shown.code == 0, qPrintable(shown.err));
    for (const QString &note : {u"note of Ana"_s, u"note of Ben"_s, u"note of Cem"_s})
        QVERIFY2(shown.out.contains(note), qPrintable(shown.out));

    // The Turkish text is empty, so the verdict is refused as a whole. That the next call still
    // resolves 3 reports shows nothing was changed here.
    const Tool refused = author({u"resolve"_s, question.id(), u"fixed"_s, u"ا"_s, u""_s, u"e"_s});
    QCOMPARE(refused.code, 1);
    QVERIFY2(refused.err.contains(u"bad_resolution"_s), qPrintable(refused.err));
    const Tool resolved = author({u"resolve"_s, question.id(), u"not_a_fault"_s, u"السؤال صحيح"_s,
                                  u"Soru doğru"_s, u"The question is right"_s});
    QVERIFY2(resolved.code == 0, qPrintable(resolved.err));
    QVERIFY2(resolved.out.contains(u"resolved 3 reports"_s) && resolved.out.contains(u"hints given 0"_s),
             qPrintable(resolved.out));
    QVERIFY2(!author({u"list"_s}).out.contains(question.id()), "resolved reports are no longer open");
    // The key travels in headers only: nothing the tool says repeats it.
    const QString key = QString::fromUtf8(_stack->service_role_key());
    for (const Tool &tool : {listed, shown, refused, resolved})
        QVERIFY(!tool.out.contains(key) && !tool.err.contains(key));
}

void TestOnlineReports::the_author_tool_takes_no_key_on_the_command_line()
{
    // author() also supplies a valid key file, so it is the extra argument that makes the tool
    // stop, with code 2 and no listing.
    const Tool given = author({u"list"_s, u"--key="_s + QString::fromUtf8(_stack->service_role_key())});
    QCOMPARE(given.code, 2);
    QVERIFY(given.out.isEmpty());
    // A player's key is no author's: the service refuses the listing.
    QFile file(_keys.filePath(u"player.key"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(_stack->config().anon_key.toUtf8());
    // Closed by hand because the object outlives the tool's run: buffered bytes might not be on
    // disk when the tool reads the file.
    file.close();
    // author() would put the author's key file in the environment, so this run is set up
    // separately and gives the address as an option.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"ZENTORRA_SERVICE_ROLE_KEY_FILE"_s, file.fileName());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZENTORRA_CONTENT_TOOL),
                  {u"reports"_s, u"list"_s, u"--url="_s + _stack->config().url});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains(u"refused (4"_s), qPrintable(err));
}

QTEST_MAIN(TestOnlineReports)
#include "test_online_reports.moc"
