/*
 * Checks that the type text of a question is turned into a kind, or into none when the text is not
 * exactly a known name. The parser is tried on bare texts first, then through a question that
 * reads the text from its JSON record. Both tables hold the kind as a plain number, with number_of
 * mapping the optional result to the same form.
 */
#include "core/Question.h"
#include "core/QuestionKind.h"

#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The kind as a number for the tables, -1 for none.
int number_of(std::optional<QuestionKind> kind)
{
    // -1 cannot be mistaken for a kind, because the kinds count up from 0.
    return kind ? int(*kind) : -1;
}

} // namespace

class TestQuestionKind : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void type_text_names_one_kind_exactly_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind");
        QTest::newRow("choice") << u"choice"_s << int(QuestionKind::Choice);
        QTest::newRow("input") << u"input"_s << int(QuestionKind::Input);
        QTest::newRow("letters") << u"letters"_s << int(QuestionKind::Letters);
        QTest::newRow("difference") << u"difference"_s << int(QuestionKind::Difference);
        QTest::newRow("empty") << QString() << -1;
        // The match is exact: case, surrounding blanks and shortened names are not forgiven.
        QTest::newRow("capitals") << u"Choice"_s << -1;
        QTest::newRow("leading space") << u" input"_s << -1;
        QTest::newRow("trailing space") << u"letters "_s << -1;
        QTest::newRow("a part of a name") << u"diff"_s << -1;
        QTest::newRow("another word") << u"riddle"_s << -1;
    }

    void type_text_names_one_kind_exactly()
    {
        QFETCH(QString, type);
        QFETCH(int, kind);
        QCOMPARE(number_of(QuestionKinds::parse(type)), kind);
    }

    void every_kind_reads_back_from_its_own_text()
    {
        // The names and the enum are kept in one order; a kind added to one alone shows here.
        QCOMPARE(QuestionKinds::TYPES.size(), int(QuestionKind::Difference) + 1);
        // The position in the list must equal the number of the kind: "letters" stands at index 2
        // and has to parse to the kind numbered 2.
        for (qsizetype i = 0; i < QuestionKinds::TYPES.size(); ++i)
            QCOMPARE(number_of(QuestionKinds::parse(QuestionKinds::TYPES.at(i))), int(i));
    }

    void question_reads_its_kind_from_the_record_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("kind");
        QTest::newRow("letters") << uR"({"type":"letters"})"_s << int(QuestionKind::Letters);
        QTest::newRow("difference") << uR"({"type":"difference"})"_s << int(QuestionKind::Difference);
        QTest::newRow("absent") << u"{}"_s << -1;
        QTest::newRow("null") << uR"({"type":null})"_s << -1;
        // 1 is also the number of the input kind, but a number in the record is not taken as a
        // kind; the type has to be a text.
        QTest::newRow("a number") << uR"({"type":1})"_s << -1;
        // The list is not opened to look for a name inside it.
        QTest::newRow("a list holding a name") << uR"({"type":["choice"]})"_s << -1;
        QTest::newRow("unknown text") << uR"({"type":"photo"})"_s << -1;
    }

    void question_reads_its_kind_from_the_record()
    {
        QFETCH(QString, json);
        QFETCH(int, kind);
        const Question question(QJsonDocument::fromJson(json.toUtf8()).object());
        QCOMPARE(number_of(question.kind()), kind);
    }
};

// Parsing texts and JSON needs no application object, so none is created.
QTEST_APPLESS_MAIN(TestQuestionKind)
#include "test_question_kind.moc"
