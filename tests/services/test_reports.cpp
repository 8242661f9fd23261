/*
 * Checks how reports on faulty questions are stored, sent and answered, on a game device whose
 * network replies are scripted. report() writes the report to a file; with a service set up it
 * also goes to an RPC endpoint, whose reply moves its standing from KEPT to SENT or REFUSED, and
 * read_verdicts() later brings the decision back as a toast. Tests that talk to the service sign
 * in first, script the replies in the order they will be used, then act and wait, because sending
 * runs through the event loop. Opening a second ReportStore on the file, or calling set_path()
 * again, plays a restart.
 */
#include "GameDevice.h"
#include "core/Locale.h"

#include <QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The source root macro must be a string literal, as it is joined to the path at compile time. The
// fixtures are then found from whatever folder the test is started in.
const QString CONTENT = QStringLiteral(ZENTORRA_SOURCE_ROOT "/tests/services/fixtures/game_content");
const QString RPC = u"/rest/v1/rpc/"_s;
const QString SIGNUP = u"/auth/v1/signup"_s;

// The message field carries the code that decides what becomes of a report: "report_limit" leaves
// it KEPT for a later try, while "unknown_question" makes it REFUSED for good.
SendResult refusal(const QString &code)
{
    return ScriptedTransport::json(400, {{u"code"_s, u"P0001"_s}, {u"message"_s, code}});
}

SendResult taken()
{
    return ScriptedTransport::json(200, {{u"status"_s, u"open"_s}});
}

// The reply is built by hand because its body is a bare JSON array, where the other replies are
// objects.
SendResult listed(const QJsonArray &reports)
{
    return {200, QString::fromUtf8(QJsonDocument(reports).toJson(QJsonDocument::Compact))};
}

// Scripts one sign-up reply and waits until the session exists; an empty string from
// ensure_session() means success. The log of sent requests is cleared afterwards, so a test starts
// with an empty one.
void signed_in(GameDevice &g)
{
    g.device.net.script(SIGNUP, {ScriptedTransport::tokens(u"access"_s, u"refresh"_s, u"user-1"_s)});
    QCOMPARE(QCoro::waitFor(g.device.backend->ensure_session()), QString());
    g.device.net.forget_sent();
}

// The text differs in each language, so a stored or quoted text shows which language was picked:
// "Soru q1" can only come from a report made in Turkish.
Question question(const QString &id)
{
    return Question(QJsonObject{{u"id"_s, id},
                                {u"section"_s, u"logic"_s},
                                {u"text"_s, QJsonObject{{u"ar"_s, QString(u"سؤال "_s + id)},
                                                        {u"tr"_s, QString(u"Soru "_s + id)},
                                                        {u"en"_s, QString(u"Question "_s + id)}}},
                                {u"options"_s, QJsonArray{u"a"_s, u"b"_s, u"c"_s}},
                                {u"answer"_s, 1}});
}

// The result of find() is dereferenced unchecked, so the question must have been reported on this
// device before.
QString report_id(const GameDevice &g, const QString &question_id)
{
    return g.reports.store().find(question_id)->id;
}

} // namespace

// Qt Test runs the private slots as test functions, with init() before each row. A slot ending in
// _data fills the table for the slot of the same name without that ending.
class TestReports : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The toast compared in a_verdict_is_announced_once() is the English one, so the language is
    // fixed here and does not depend on the machine.
    void init() { Locale::set_current(u"en"_s); }

    void kept_on_the_device_without_a_service()
    {
        // An empty BackendConfig means no service. The report still succeeds, shown by the empty
        // string, but nothing is sent and nothing waits in the backend's queue.
        GameDevice g(CONTENT, BackendConfig{});
        QCOMPARE(g.reports.report(question(u"q1"_s), u"tr"_s, u"spelling"_s, u"  yazım hatası  "_s),
                 QString());
        QVERIFY(g.device.net.sent().isEmpty());
        QCOMPARE(g.device.backend->pending_count(), 0);

        // What a new start of the game reads back.
        ReportStore again(g.data_file(ReportStore::FILE_NAME));
        QCOMPARE(again.reports().size(), 1);
        const QuestionReport &kept = again.reports().first();
        QCOMPARE(kept.question_id, u"q1"_s);
        // The stored text follows the language given to report(), Turkish here, and not the
        // current locale, which init() set to English.
        QCOMPARE(kept.question_text, u"Soru q1"_s);
        QCOMPARE(kept.lang, u"tr"_s);
        QCOMPARE(kept.note, u"yazım hatası"_s);
        QCOMPARE(kept.status, QuestionReport::KEPT);
        QCOMPARE(kept.game_version, QStringLiteral(ZENTORRA_VERSION));
        // The version is computed from a question built anew, so it has to depend on the
        // question's content and not on the object.
        QCOMPARE(kept.content_version, Reports::content_version(question(u"q1"_s)));
        QVERIFY(!kept.id.isEmpty());
    }

    // The second report on q1 is turned down although its language, reason and note differ: the
    // question's id alone decides. The report on q2 fails on its reason and must leave no entry
    // behind, hence the single report at the end, still with its first reason.
    void one_report_per_question()
    {
        GameDevice g(CONTENT, BackendConfig{});
        QCOMPARE(g.reports.report(question(u"q1"_s), u"en"_s, u"wrong"_s, QString()), QString());
        QCOMPARE(g.reports.report(question(u"q1"_s), u"ar"_s, u"other"_s, u"again"_s), u"REPORT_ALREADY"_s);
        QCOMPARE(g.reports.report(question(u"q2"_s), u"en"_s, u"rude"_s, QString()), u"REPORT_BAD_REASON"_s);
        QCOMPARE(g.reports.store().reports().size(), 1);
        QCOMPARE(g.reports.store().reports().first().reason, u"wrong"_s);
    }

    // The limit of 200 counts UTF-16 units, as QString does. In the last row 199 letters and a
    // surrogate pair make 201 units; a cut at 200 would leave half the pair, so the note ends at
    // 199.
    void the_note_is_cut_to_its_limit_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("kept");
        QTest::newRow("short, trimmed") << u"  a note \n"_s << u"a note"_s;
        QTest::newRow("lines joined") << u"one\ntwo"_s << u"one two"_s;
        QTest::newRow("Arabic at the limit") << QString(200, QChar(0x628)) << QString(200, QChar(0x628));
        QTest::newRow("Turkish past the limit") << QString(250, QChar(0x131)) << QString(200, QChar(0x131));
        // 199 letters and a character outside the basic plane: never half of it.
        QTest::newRow("no character cut in two")
            << QString(199, u'a') + QString::fromUcs4(U"\U0001F600") << QString(199, u'a');
    }

    void the_note_is_cut_to_its_limit()
    {
        QFETCH(QString, raw);
        QFETCH(QString, kept);
        QCOMPARE(QuestionReport::clean_note(raw), kept);
    }

    void the_outcome_quotes_the_question_briefly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        // These are the Unicode marks that open and close a left-to-right isolate, which keeps a
        // sum readable inside Arabic text. An isolate left open by the cut would also take in the
        // words that follow the quote in the toast.
        const QChar lri(0x2066), pdi(0x2069);
        QTest::newRow("short stays") << u"  What is 4 - 2?  "_s << u"What is 4 - 2?"_s;
        // The ellipsis counts towards the limit, so one unit less of the text is kept.
        QTest::newRow("long is cut") << QString(50, u'a')
                                     << QString(Reports::TOAST_QUOTE_MAX - 1, u'a') + u'…';
        // The part kept is 9 units of Arabic, the opening mark and 29 units of the sum, 39 in all;
        // the ellipsis makes 40. The closing mark is added after that, on top of the limit.
        QTest::newRow("an isolate cut open is closed")
            << QString(u"كم يساوي "_s + lri + u"123456789 + 123456789 + 123456789 + 1"_s + pdi + u"؟"_s)
            << QString(u"كم يساوي "_s + lri + u"123456789 + 123456789 + 12345…"_s + pdi);
        QTest::newRow("a whole isolate stays as it is")
            << QString(u"كم يساوي "_s + lri + u"4 - 2"_s + pdi + u"؟"_s)
            << QString(u"كم يساوي "_s + lri + u"4 - 2"_s + pdi + u"؟"_s);
        // The character takes the units at positions MAX - 2 and MAX - 1. Only the first would fit
        // before the ellipsis, so both go and the quote ends one unit short of the limit.
        QTest::newRow("no character cut in two")
            << QString(Reports::TOAST_QUOTE_MAX - 2, u'a') + QString::fromUcs4(U"\U0001F600xx")
            << QString(Reports::TOAST_QUOTE_MAX - 2, u'a') + u'…';
    }

    void the_outcome_quotes_the_question_briefly()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        QCOMPARE(Reports::quote(text), quoted);
    }

    void a_damaged_file_loses_nothing_else_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("not JSON") << QByteArray("{{{") << QStringList{};
        QTest::newRow("not a list") << QByteArray(R"({"id":"r1"})") << QStringList{};
        // Of the five entries one survives: the number is no object, the next has no question, the
        // third has no id, and r3 repeats the question r2 already holds. The unknown status and
        // reason of r2 do not cost it its place.
        QTest::newRow("unusable entries skipped")
            << QByteArray(R"([1, {"id":"r1"}, {"question":"q9"}, {"id":"r2","question":"q2","status":"odd",
                             "reason":"rude"}, {"id":"r3","question":"q2"}])")
            << QStringList{u"q2"_s};
    }

    void a_damaged_file_loses_nothing_else()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, questions);
        QTemporaryDir dir;
        const QString path = dir.filePath(ReportStore::FILE_NAME);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        // Closing flushes the bytes to disk before the store reads the same path through a handle
        // of its own.
        out.close();
        ReportStore store(path);
        QStringList found;
        for (const QuestionReport &report : store.reports()) {
            found << report.question_id;
            // An unknown standing or reason is read as the plainest one, never dropped.
            QCOMPARE(report.status, QuestionReport::KEPT);
            QCOMPARE(report.reason, u"other"_s);
        }
        QCOMPARE(found, questions);
    }

    void sent_through_the_queue_once()
    {
        GameDevice g(CONTENT);
        signed_in(g);
        g.device.net.script(RPC + Reports::SEND, {taken()});
        QCOMPARE(g.reports.report(question(u"q1"_s), u"ar"_s, u"unclear"_s, u"ما المقصود؟"_s), QString());
        // The send finishes in the event loop, so the standing is polled and not compared at once.
        QTRY_COMPARE(g.reports.store().find(u"q1"_s)->status, QuestionReport::SENT);
        const auto sent = g.device.net.sent_to(Reports::SEND);
        QCOMPARE(sent.size(), 1);
        const QJsonObject args = sent.first().json();
        // The service gets the id made on the device, which lets a repeated send be recognised as
        // the same report.
        QCOMPARE(args.value(u"p_report"_s).toString(), report_id(g, u"q1"_s));
        QCOMPARE(args.value(u"p_question"_s).toString(), u"q1"_s);
        QCOMPARE(args.value(u"p_reason"_s).toString(), u"unclear"_s);
        QCOMPARE(args.value(u"p_note"_s).toString(), u"ما المقصود؟"_s);
        QCOMPARE(args.value(u"p_lang"_s).toString(), u"ar"_s);
        QCOMPARE(g.device.backend->pending_count(), 0);
        // Later syncs send nothing more.
        g.reports.send_kept();
        QCOMPARE(g.device.net.sent_to(Reports::SEND).size(), 1);
    }

    void a_failing_report_does_not_hold_the_others()
    {
        GameDevice g(CONTENT, BackendConfig{});
        for (const QString &id : {u"q1"_s, u"q2"_s, u"q3"_s})
            QCOMPARE(g.reports.report(question(id), u"en"_s, u"wrong"_s, QString()), QString());
        // The next start has a service: the first send fails at the server, then the others pass.
        GameDevice online(CONTENT);
        // QFile::copy() does not overwrite, so a file already at the target has to go first. The
        // set_path() call below then makes the store read the copied reports.
        QFile::remove(online.data_file(ReportStore::FILE_NAME));
        QVERIFY(QFile::copy(g.data_file(ReportStore::FILE_NAME), online.data_file(ReportStore::FILE_NAME)));
        online.reports.store().set_path(online.data_file(ReportStore::FILE_NAME));
        signed_in(online);
        const SendResult failed = ScriptedTransport::json(503, {});
        // The replies are used in order: q1 gets a 503 on each of its attempts, q2 is taken, q3 is
        // refused, and the last reply waits for the retry of q1 by flush_pending().
        QList<SendResult> replies(Backend::ATTEMPTS, failed);
        replies << taken() << refusal(u"unknown_question"_s) << taken();
        online.device.net.script(RPC + Reports::SEND, replies);
        online.reports.send_kept();
        QTRY_COMPARE(online.device.net.sent_to(Reports::SEND).size(), Backend::ATTEMPTS + 2);
        QCOMPARE(online.reports.store().find(u"q1"_s)->status, QuestionReport::KEPT);
        QCOMPARE(online.reports.store().find(u"q2"_s)->status, QuestionReport::SENT);
        // Refused for good: said so, never sent again.
        QCOMPARE(online.reports.store().find(u"q3"_s)->status, QuestionReport::REFUSED);
        // Only q1 is still queued. A refusal for good is an answer, so q3 does not wait for
        // another try.
        QCOMPARE(online.device.backend->pending_count(), 1);

        QCoro::waitFor(online.device.backend->flush_pending());
        QCOMPARE(online.reports.store().find(u"q1"_s)->status, QuestionReport::SENT);
        const auto sent = online.device.net.sent_to(Reports::SEND);
        QCOMPARE(sent.size(), Backend::ATTEMPTS + 3);
        // The retry is the same report: the service recognises it by its id.
        QCOMPARE(sent.last().json(), sent.first().json());
        // The request right after the failed attempts belongs to q2, which shows that the queue
        // moved on and did not simply repeat q1.
        QVERIFY(sent.at(Backend::ATTEMPTS).json() != sent.first().json());
    }

    // Reaching the limit is neither a failure to retry nor a final refusal: the report leaves the
    // backend's queue but stays KEPT in the store. It therefore takes send_kept(), not the queue,
    // to send it again.
    void the_days_limit_keeps_the_report_for_later()
    {
        GameDevice g(CONTENT);
        signed_in(g);
        g.device.net.script(RPC + Reports::SEND, {refusal(u"report_limit"_s), taken()});
        QCOMPARE(g.reports.report(question(u"q1"_s), u"en"_s, u"other"_s, QString()), QString());
        QTRY_COMPARE(g.device.net.sent_to(Reports::SEND).size(), 1);
        QCOMPARE(g.device.backend->pending_count(), 0);
        QCOMPARE(g.reports.store().find(u"q1"_s)->status, QuestionReport::KEPT);
        g.reports.send_kept();
        QTRY_COMPARE(g.reports.store().find(u"q1"_s)->status, QuestionReport::SENT);
        QCOMPARE(g.device.net.sent_to(Reports::SEND).size(), 2);
    }

    void a_verdict_is_announced_once()
    {
        GameDevice g(CONTENT);
        signed_in(g);
        g.device.net.script(RPC + Reports::SEND, {taken()});
        QCOMPARE(g.reports.report(question(u"q1"_s), u"en"_s, u"wrong"_s, QString()), QString());
        QCOMPARE(g.reports.report(question(u"q2"_s), u"en"_s, u"wrong"_s, QString()), QString());
        QTRY_COMPARE(g.reports.store().find(u"q2"_s)->status, QuestionReport::SENT);
        const QJsonObject resolution{
            {u"ar"_s, u"ا"_s}, {u"tr"_s, u"t"_s}, {u"en"_s, u"It reads as meant."_s}};
        // The three entries cover the cases: "open" is no verdict yet and leaves q1 SENT,
        // "not_a_fault" is a verdict to announce, and the unknown id matches no report on this
        // device and must be passed over.
        g.device.net.script(RPC + u"my_reports"_s,
                            {listed({QJsonObject{{u"id"_s, report_id(g, u"q1"_s)}, {u"status"_s, u"open"_s}},
                                     QJsonObject{{u"id"_s, report_id(g, u"q2"_s)},
                                                 {u"status"_s, u"not_a_fault"_s},
                                                 {u"resolution"_s, resolution}},
                                     QJsonObject{{u"id"_s, u"someone-else"_s}, {u"status"_s, u"fixed"_s}}})});
        // The same list is read three times, yet one toast may appear: a verdict already stored is
        // not announced again.
        for (int i = 0; i < 3; ++i)
            QCoro::waitFor(g.reports.read_verdicts());
        QCOMPARE(g.toasts, QStringList{u"About ‘Question q2’: It reads as meant."_s});
        QCOMPARE(g.reports.store().find(u"q1"_s)->status, QuestionReport::SENT);
        QCOMPARE(g.reports.store().find(u"q2"_s)->status, QuestionReport::NOT_A_FAULT);
        // Read back after a restart, the verdict stays shown.
        g.toasts.clear();
        // Setting the same path again reads the file afresh, so the silence that follows rests on
        // what was saved and not on memory.
        g.reports.store().set_path(g.data_file(ReportStore::FILE_NAME));
        QCoro::waitFor(g.reports.read_verdicts());
        QVERIFY(g.toasts.isEmpty());
        QCOMPARE(g.reports.store().find(u"q2"_s)->resolution, resolution);
    }

    // Both places are checked, because a report left in the file would come back at the next start
    // even with the store in memory emptied.
    void deleting_everything_takes_the_reports()
    {
        GameDevice g(CONTENT, BackendConfig{});
        QCOMPARE(g.reports.report(question(u"q1"_s), u"en"_s, u"wrong"_s, QString()), QString());
        QCOMPARE(QCoro::waitFor(g.game.delete_everything()), QString());
        QVERIFY(g.reports.store().reports().isEmpty());
        QVERIFY(ReportStore(g.data_file(ReportStore::FILE_NAME)).reports().isEmpty());
    }
};

// A core application is enough: the tests need an event loop for the sends, but no window.
QTEST_GUILESS_MAIN(TestReports)
#include "test_reports.moc"
