/*
 * Checks how the question files of all sections are loaded into one bank and asked for by section
 * and stage. The bank is shared by the whole process and loads at the first query, then keeps what
 * it has until a reload or reset. A typical test therefore writes its files through
 * ContentFixture, chooses whether drafts count, announces the log messages that damaged files will
 * cause, and only then asks. Questions handed out are handles on the bank's own records, so a
 * write through one shows in later answers until the bank is reloaded.
 */
#include "ContentFixture.h"
#include "core/Locale.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Keeps order and repeats, so comparing the result with a list checks the sorting as well as the
// content.
QStringList ids_of(const QList<Question> &questions)
{
    QStringList ids;
    for (const Question &question : questions)
        ids.append(question.id());
    return ids;
}

// The bank fixture: a good file, a truncated one, a section without file and one full of wrong kinds.
void write_bank(ContentFixture &content)
{
    content.copy_fixture(u"bank/sections.json"_s, SectionCatalog::PATH);
    for (const QString &id : {u"logic"_s, u"broken"_s, u"odd"_s})
        content.copy_fixture(u"bank/"_s + id + u".json"_s, QuestionBank::DIR + id + u".json"_s);
}

QString broken_path(const ContentFixture &content)
{
    return content.path() + u"/data/questions/broken.json"_s;
}

// Call this before the first query, since that is when the files are read. Qt Test drops one
// matching message for each call to ignoreMessage and fails the test if an announced message never
// comes, so this also proves that the damage is reported.
void expect_load_messages(const ContentFixture &content)
{
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(u"QuestionBank: invalid JSON in "_s + broken_path(content)));
    // Three records of the odd file are skipped, with one warning each. The pattern matches the
    // start of the message and leaves the rest open.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^QuestionBank: skipped a record"_s));
}

} // namespace

class TestQuestionBank : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void constants()
    {
        QCOMPARE(QuestionBank::DIR, u"data/questions/"_s);
        QCOMPARE(QuestionKinds::TYPES, (QStringList{u"choice"_s, u"input"_s, u"letters"_s, u"difference"_s}));
        QCOMPARE(QuestionBank::DIFFICULTIES, (QStringList{u"easy"_s, u"medium"_s, u"hard"_s}));
    }

    void loads_in_catalog_then_file_order_and_goes_on_past_damage()
    {
        ContentFixture content;
        write_bank(content);
        expect_load_messages(content);
        const QList<Question> all = QuestionBank::all_questions();
        // 12 from logic, none from the truncated file or the missing one, 6 records from odd.
        QCOMPARE(all.size(), 18);
        QCOMPARE(all.first().id(), u"l-10"_s);
        // Index 11 is the last of the twelve from logic and index 12 the first from odd, so this
        // pair checks the seam between two files.
        QCOMPARE(all.at(11).id(), u"l-beyond"_s);
        QCOMPARE(all.at(12).id(), u"o-1"_s);
        QCOMPARE(QuestionBank::invalid_files(), QStringList{broken_path(content)});
        const QString odd = content.path() + u"/data/questions/odd.json"_s;
        // A file is listed once for each record skipped in it, so one path stands here three
        // times.
        QCOMPARE(QuestionBank::skipped_records(), (QStringList{odd, odd, odd}));
    }

    void questions_read_ahead_are_the_files_and_a_reload_replaces_them()
    {
        ContentFixture content;
        write_bank(content);
        expect_load_messages(content);
        // The files may be read by a worker from here on. The query after it must give the same
        // questions and the same list of invalid files as a plain load.
        QuestionBank::load_ahead();
        const QList<Question> ahead = QuestionBank::all_questions();
        QCOMPARE(ahead.size(), 18);
        QCOMPARE(ahead.first().id(), u"l-10"_s);
        QCOMPARE(QuestionBank::invalid_files(), QStringList{broken_path(content)});

        // Read ahead while the files change (which version the worker saw is left open): a reload
        // reads them as they are now.
        QuestionBank::load_ahead();
        content.write_questions(u"odd"_s, QJsonArray{});
        QuestionBank::reload();
        // The six records of odd are gone, 18 - 6 = 12. The list of skipped records is renewed
        // too, or it would still name the old odd file.
        QCOMPARE(QuestionBank::all_questions().size(), 12);
        QVERIFY(QuestionBank::skipped_records().isEmpty());
    }

    void the_bank_writes_the_section_of_every_record()
    {
        ContentFixture content;
        write_bank(content);
        expect_load_messages(content);
        const QList<Question> all = QuestionBank::all_questions();
        const auto elsewhere = std::find_if(all.cbegin(), all.cend(),
                                            [](const Question &q) { return q.id() == u"l-approved-2"; });
        // Must hold before the iterator is read, as the end iterator points to no question.
        QVERIFY(elsewhere != all.cend());
        QCOMPARE(elsewhere->section(), u"logic"_s);
        // The section is that of the file a record was read from; the last record of all comes
        // from odd.
        QCOMPARE(all.last().section(), u"odd"_s);
    }

    void stage_questions_are_playable_and_ordered_data()
    {
        QTest::addColumn<bool>("drafts");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QStringList>("expected");
        // l-10 stands first in the file and would also sort before l-9 as text, yet it comes last
        // here. The sorting follows the order field, not the file and not the id.
        QTest::newRow("debug stage 1")
            << true << 1 << QStringList{u"l-1"_s, u"l-draft"_s, u"l-nostatus"_s, u"l-9"_s, u"l-10"_s};
        // Without drafts, l-draft drops out and so does l-nostatus, because a missing status reads
        // as "draft".
        QTest::newRow("release stage 1") << false << 1 << QStringList{u"l-1"_s, u"l-9"_s, u"l-10"_s};
        QTest::newRow("debug stage 2, real stage cut")
            << true << 2
            << QStringList{u"l-approved-2"_s, u"l-approved-2b"_s, u"l-approved-2c"_s, u"l-approved-2d"_s,
                           u"l-draft-2"_s};
        QTest::newRow("release stage 2")
            << false << 2
            << QStringList{u"l-approved-2"_s, u"l-approved-2b"_s, u"l-approved-2c"_s, u"l-approved-2d"_s};
        QTest::newRow("beyond the stage count: indexed but never asked") << true << 3 << QStringList{};
        QTest::newRow("stage 31 answers if asked") << true << 31 << QStringList{u"l-beyond"_s};
    }

    void stage_questions_are_playable_and_ordered()
    {
        QFETCH(bool, drafts);
        QFETCH(int, stage);
        QFETCH(QStringList, expected);
        ContentFixture content;
        write_bank(content);
        // Comes after the files are written: reset() brings back the build's own default, so a
        // reset after this line would undo the row's choice.
        QuestionBank::set_include_drafts(drafts);
        expect_load_messages(content);
        QCOMPARE(ids_of(QuestionBank::stage_questions(u"logic"_s, stage)), expected);
    }

    void readiness_needs_questions_per_stage_data()
    {
        QTest::addColumn<bool>("drafts");
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("ready");
        // Stage 2 has four approved questions and one draft. With drafts that makes five, which is
        // enough; the next row has the same stage without drafts, and four are too few.
        QTest::newRow("four approved and a draft, debug") << true << 2 << true;
        QTest::newRow("four approved and a draft, release") << false << 2 << false;
        QTest::newRow("three approved, two drafts, release") << false << 1 << false;
        QTest::newRow("empty stage") << true << 3 << false;
    }

    void readiness_needs_questions_per_stage()
    {
        QFETCH(bool, drafts);
        QFETCH(int, stage);
        QFETCH(bool, ready);
        ContentFixture content;
        write_bank(content);
        QuestionBank::set_include_drafts(drafts);
        expect_load_messages(content);
        QCOMPARE(QuestionBank::stage_ready(u"logic"_s, stage), ready);
        // A section the bank does not know and one whose file cannot be parsed are both just not
        // ready. By now the bank is loaded, so these calls add no messages.
        QVERIFY(!QuestionBank::stage_ready(u"missing"_s, 1));
        QVERIFY(!QuestionBank::stage_ready(u"broken"_s, 1));
    }

    void playability_by_status_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("release");
        QTest::newRow("approved") << QJsonObject{{u"status"_s, u"approved"_s}} << true << true;
        QTest::newRow("draft") << QJsonObject{{u"status"_s, u"draft"_s}} << true << false;
        QTest::newRow("no status") << QJsonObject() << true << false;
        // A status other than "approved" or "draft" keeps a question out under both settings.
        QTest::newRow("retired") << QJsonObject{{u"status"_s, u"retired"_s}} << false << false;
        QTest::newRow("case matters") << QJsonObject{{u"status"_s, u"Approved"_s}} << false << false;
        // A status that is not a text reads as empty, not as "draft". So this record is shut out
        // even with drafts, unlike the one with no status.
        QTest::newRow("not a text") << QJsonObject{{u"status"_s, 1}} << false << false;
    }

    void playability_by_status()
    {
        QFETCH(QJsonObject, record);
        QFETCH(bool, debug);
        QFETCH(bool, release);
        const Question question(record);
        // No files are needed, since the answer depends on the record and this setting alone. Both
        // values are tried on the same question to show that the setting is read at each call.
        QuestionBank::set_include_drafts(true);
        QCOMPARE(QuestionBank::is_playable(question), debug);
        QuestionBank::set_include_drafts(false);
        QCOMPARE(QuestionBank::is_playable(question), release);
        // There is no fixture in this test, so the setting is put back by hand for the tests that
        // follow.
        QuestionBank::reset();
    }

    void drafts_follow_the_build_kind()
    {
        // Turns the setting to the opposite of its present value first, so that the check below
        // can pass only if reset() really restores it.
        QuestionBank::set_include_drafts(!QuestionBank::include_drafts());
        QuestionBank::reset();
#if !defined(NDEBUG) || defined(QT_DEBUG)
        // Either sign of a debug build is enough. Drafts are left out just where NDEBUG is defined
        // and QT_DEBUG is not.
        QVERIFY(QuestionBank::include_drafts());
#else
        QVERIFY(!QuestionBank::include_drafts());
#endif
    }

    void one_shared_record_for_every_holder()
    {
        ContentFixture content;
        write_bank(content);
        expect_load_messages(content);
        Question first = QuestionBank::stage_questions(u"logic"_s, 1).first();
        // A second query gives a new list, but its handles must point to the same records as the
        // first.
        const Question again = QuestionBank::stage_questions(u"logic"_s, 1).first();
        first.set_answer(QJsonArray{3, 1});
        QVERIFY(first.same_record(again));
        QCOMPARE(again.answer(), QJsonValue(QJsonArray{3, 1}));
        const QList<Question> all = QuestionBank::all_questions();
        // The list of all questions and the lists by stage share their records too, so the answer
        // written through a stage list shows here.
        const auto held =
            std::find_if(all.cbegin(), all.cend(), [](const Question &q) { return q.id() == u"l-1"; });
        QVERIFY(held != all.cend());
        QCOMPARE(held->answer(), QJsonValue(QJsonArray{3, 1}));
    }

    void reload_reads_the_files_anew()
    {
        ContentFixture content;
        content.write_sections(ContentFixture::sections_of({u"logic"_s}));
        content.write_questions(u"logic"_s,
                                {QJsonObject{{u"id"_s, u"a"_s}, {u"stage"_s, 1}, {u"order"_s, 1}}});
        QCOMPARE(QuestionBank::all_questions().size(), 1);
        QFile file(content.path() + u"/data/questions/logic.json"_s);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written straight to disk so that the bank is not told of the change. The new records
        // have no stage or status, which does not keep them out of the list of all questions.
        file.write(R"({"questions":[{"id":"a"},{"id":"b"}]})");
        file.close();
        QCOMPARE(QuestionBank::all_questions().size(), 1); // kept until a reload
        QuestionBank::reload();
        QCOMPARE(QuestionBank::all_questions().size(), 2);
    }

    // A reload of a file that did not change reuses what its last reading found: a change that keeps
    // the size, or a write through a handle, must not slip past it.
    void reload_sees_a_change_of_the_same_size_and_not_what_handles_wrote()
    {
        ContentFixture content;
        // Two sections cover two cases: logic changes on disk between reloads, while maths stays
        // as it is and can be reused.
        content.write_sections(ContentFixture::sections_of({u"logic"_s, u"maths"_s}));
        const auto write = [&content](const QString &section, const QString &id) {
            content.write_questions(section, {QJsonObject{{u"id"_s, id},
                                                          {u"stage"_s, 1},
                                                          {u"order"_s, 1},
                                                          {u"status"_s, u"approved"_s},
                                                          {u"answer"_s, 1}}});
        };
        write(u"logic"_s, u"a"_s);
        write(u"maths"_s, u"m"_s);
        QuestionBank::reload();
        Question held = QuestionBank::stage_questions(u"logic"_s, 1).first();
        held.set_answer(2);

        // Written past the fixture, which would reset the bank: the same number of bytes.
        QFile file(content.path() + u"/data/questions/logic.json"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QByteArray after = before;
        // The pattern has to match the file's spacing exactly, with a blank after the colon. If it
        // matched nothing the text would stay the same, which the next check catches.
        after.replace(R"("id": "a")", R"("id": "b")");
        QVERIFY(after != before);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Swapping one letter keeps the length, so a reload that compared sizes alone would still
        // return "a".
        QCOMPARE(file.write(after), before.size());
        file.close();
        QuestionBank::reload();
        QCOMPARE(ids_of(QuestionBank::all_questions()), (QStringList{u"b"_s, u"m"_s}));
        QCOMPARE(held.answer(), QJsonValue(2)); // the handle keeps its own record

        Question maths = QuestionBank::stage_questions(u"maths"_s, 1).first();
        maths.set_answer(3);
        QuestionBank::reload(); // nothing changed on disk
        const Question again = QuestionBank::stage_questions(u"maths"_s, 1).first();
        // Even for an unchanged file a reload has to hand out new records. The answer goes back to
        // the stored 1 instead of the 3 written above, and the section is filled in again.
        QVERIFY(!again.same_record(maths));
        QCOMPARE(again.answer(), QJsonValue(1));
        QCOMPARE(again.section(), u"maths"_s);
    }

    // The files are read side by side; what the bank holds is in the catalog's order all the same,
    // with a long first file that is read last.
    void many_files_join_in_catalog_order()
    {
        ContentFixture content;
        QStringList sections;
        // The names are padded to two digits, s00 to s11.
        for (int s = 0; s < 12; ++s)
            sections.append(u"s%1"_s.arg(s, 2, 10, QChar(u'0')));
        content.write_sections(ContentFixture::sections_of(sections));
        QStringList expected;
        for (int s = 0; s < sections.size(); ++s) {
            QJsonArray questions;
            // The first file is far longer than the rest, so it is likely to finish late. Joining
            // files as they finish would then move s00 behind the others.
            const int count = s == 0 ? 3000 : 2;
            for (int n = 0; n < count; ++n) {
                const QString id = sections.at(s) + u'-' + QString::number(n);
                // The stages go round 1, 2, 3, and the order falls as n grows, so within a stage
                // the sorting is the reverse of the file.
                questions.append(QJsonObject{{u"id"_s, id}, {u"stage"_s, 1 + n % 3}, {u"order"_s, -n}});
                expected.append(id);
            }
            content.write_questions(sections.at(s), questions);
        }
        QuestionBank::reload();
        QCOMPARE(ids_of(QuestionBank::all_questions()), expected);
        // For n = 2999 the stage is 1 + 2999 % 3 = 3 and the order is -2999, the lowest of all, so
        // the last record of the file comes first.
        QCOMPARE(ids_of(QuestionBank::stage_questions(u"s00"_s, 3)).first(), u"s00-2999"_s);
        // s11 holds n = 0 in stage 1 and n = 1 in stage 2, so one question is left here.
        QCOMPARE(ids_of(QuestionBank::stage_questions(u"s11"_s, 2)), QStringList{u"s11-1"_s});
    }

    void while_nothing_is_loaded_every_use_reads_again()
    {
        ContentFixture content;
        content.write_sections(ContentFixture::sections_of({u"logic"_s}));
        // The section is in the catalog but has no file yet. This empty result must not be kept as
        // a finished load: the query at the end finds the new file without a reload.
        QVERIFY(QuestionBank::all_questions().isEmpty());
        QFile file(content.path() + u"/data/questions/logic.json"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"questions":[{"id":"a","stage":2,"order":1,"status":"approved"}]})");
        file.close();
        QCOMPARE(ids_of(QuestionBank::stage_questions(u"logic"_s, 2)), QStringList{u"a"_s});
    }

    void questions_not_a_list_loads_nothing()
    {
        ContentFixture content;
        content.write_sections(ContentFixture::sections_of({u"logic"_s}));
        content.write_file(u"data/questions/logic.json"_s, R"({"questions":{"id":"a"}})");
        QVERIFY(QuestionBank::all_questions().isEmpty());
        // The file is valid JSON and merely has an object where the list belongs. It gives no
        // questions, but it is not counted among the files that cannot be parsed.
        QVERIFY(QuestionBank::invalid_files().isEmpty());
    }
};

QTEST_MAIN(TestQuestionBank)
#include "test_question_bank.moc"
