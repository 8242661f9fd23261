/*
 * Pins how AnswerChecker cleans up texts, judges responses, and finds the accepted answers and the
 * text shown as correct. Most tables hold questions and responses as JSON text, which the two
 * helpers below parse before the checker sees them, so a row can tell the number 2 from the text
 * "2". Judging and the correct text are tried with the language passed in and again with the
 * current language of Locale. That language is shared state, put back after each row.
 */
#include "core/AnswerChecker.h"
#include "core/Locale.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Text that does not parse gives an empty object and no error, so a typing slip in a row yields an
// empty question.
Question question_from(const char *json)
{
    return Question(QJsonDocument::fromJson(json).object());
}

// QJsonDocument::fromJson takes only an object or an array at the top level. Wrapping makes a bare
// value readable: 2 becomes [2], and its first element is the number.
QJsonValue value_from(const char *json)
{
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
}

} // namespace

class TestAnswerChecker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each data row, even a failed one, so a language set by one row
    // cannot leak into the next.
    void cleanup() { Locale::set_current(Locale::DEFAULT); }

    void normalizes_the_shared_vectors_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QFile file(QStringLiteral(ZENTORRA_SOURCE_ROOT "/tests/vectors/normalize.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray vectors = QJsonDocument::fromJson(file.readAll()).array();
        // A minimum count keeps a shortened or unreadable list from passing with few rows or none.
        QVERIFY(vectors.size() >= 20);
        for (const QJsonValue &value : vectors) {
            const QJsonObject vector = value.toObject();
            // toString() would turn a missing or non-text field into an empty string, and the row
            // could then pass by comparing empty with empty.
            QVERIFY(vector.value(u"input").isString() && vector.value(u"expected").isString());
            // The row is named by its note, or by the input itself where there is no note.
            const QString name = vector.value(u"note").toString(vector.value(u"input").toString());
            QTest::newRow(qPrintable(name))
                << vector.value(u"input").toString() << vector.value(u"expected").toString();
        }
    }

    void normalizes_the_shared_vectors()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(AnswerChecker::normalize(input), expected);
    }

    // Kept out of the shared vectors: the service's database cannot hold a U+0000 in a text.
    void control_characters_inside_are_kept_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The _s literal carries its length, so the text keeps all three characters; building it
        // from a bare pointer would stop at the NUL.
        QTest::newRow("nul") << u"a\0b"_s << u"a\0b"_s;
        // The leading space, the vowel mark U+064E and the stretching mark U+0640 go, Z is
        // lowered, and the NUL stays in front: two characters remain.
        QTest::newRow("nul next to dropped marks") << u"\x20\u064E\0Z\u0640"_s << u"\0z"_s;
        // The letter after the escape is z because a hex escape takes in every hex digit that
        // follows: \x01b would be one character.
        QTest::newRow("start of heading") << u"a\x01z"_s << u"a\x01z"_s;
    }

    void control_characters_inside_are_kept()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(AnswerChecker::normalize(input), expected);
    }

    // A NUL between letters makes a different text, so "a\0b" must not pass for "ab".
    void a_nul_inside_a_response_still_counts()
    {
        const Question word(QJsonObject{{u"type"_s, u"input"_s}, {u"answer"_s, QJsonArray{u"ab"_s}}});
        QVERIFY(!AnswerChecker::is_correct(word, u"a\0b"_s, u"en"_s));
        QVERIFY(AnswerChecker::is_correct(word, u" AB\0"_s, u"en"_s)); // trimmed at the end
    }

    // The index of a digit in each constant is its value: index 7 holds U+0667 in one and U+06F7
    // in the other. Reordering either string would break a lookup by position.
    void digit_constants_are_in_value_order()
    {
        QCOMPARE(AnswerChecker::AR_DIGITS.size(), 10);
        QCOMPARE(AnswerChecker::FA_DIGITS.size(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(AnswerChecker::AR_DIGITS.at(i).unicode(), char16_t(0x0660 + i));
            QCOMPARE(AnswerChecker::FA_DIGITS.at(i).unicode(), char16_t(0x06F0 + i));
        }
    }

    void judges_by_type_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("response");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("correct");
        const QString choice = uR"({"type":"choice","options":["a","b","c"],"answer":2})"_s;
        QTest::newRow("choice whole number") << choice << "2"
                                             << "en" << true;
        QTest::newRow("choice real number") << choice << "2.0"
                                            << "en" << true;
        QTest::newRow("choice real answer") << uR"({"type":"choice","answer":2.0})"_s << "2"
                                            << "en" << true;
        // The fraction is cut, not rounded: 2.7 counts as 2 and matches, where rounding would give
        // 3.
        QTest::newRow("choice real response cut") << choice << "2.7"
                                                  << "en" << true;
        QTest::newRow("choice wrong index") << choice << "1"
                                            << "en" << false;
        QTest::newRow("choice digit as text") << choice << "\"2\""
                                              << "en" << false;
        QTest::newRow("choice null") << choice << "null"
                                     << "en" << false;
        // Only a missing type falls back to choice. The next two rows show that a type which is
        // present must be exactly the text "choice", in lower case.
        QTest::newRow("missing type is choice") << uR"({"answer":1})"_s << "1"
                                                << "en" << true;
        QTest::newRow("a type that is no text is not choice") << uR"({"type":1,"answer":1})"_s << "1"
                                                              << "en" << false;
        QTest::newRow("an unknown type is not choice") << uR"({"type":"Choice","answer":1})"_s << "1"
                                                       << "en" << false;
        // A missing answer must not be read as 0, or the first option would count as right.
        QTest::newRow("choice without answer") << uR"({"type":"choice"})"_s << "0"
                                               << "en" << false;

        // The lists are tried in the order own language, "all", "en", and the first one present is
        // the only one used. Turkish has no list here, so it takes "Kedi" and refuses "cat", while
        // English takes its own "cat".
        const QString input =
            uR"({"type":"input","answer":{"ar":["قطة","هر"],"all":["Kedi"],"en":["cat"]}})"_s;
        // The outer spaces and the vowel marks are dropped, which leaves the second accepted word.
        QTest::newRow("input own language") << input << "\" هِرّ \""
                                            << "ar" << true;
        QTest::newRow("input all before en") << input << "\"KEDİ\""
                                             << "tr" << true;
        QTest::newRow("input en not used when all") << input << "\"cat\""
                                                    << "tr" << false;
        QTest::newRow("input en own") << input << "\"Cat\""
                                      << "en" << true;
        QTest::newRow("input teh marbuta vs heh") << input << "\"قطه\""
                                                  << "ar" << true;
        QTest::newRow("input null") << input << "null"
                                    << "ar" << false;
        // With neither "ar" nor "all", the English list serves, and the Arabic digits ١٢ are read
        // as 12.
        QTest::newRow("input falls to en")
            << uR"({"type":"input","answer":{"en":["twelve","12"]}})"_s << "\"١٢\""
            << "ar" << true;
        // A list for some other language is never borrowed, so nothing can be right here.
        QTest::newRow("input no entry for any")
            << uR"({"type":"input","answer":{"tr":["bir"]}})"_s << "\"bir\""
            << "ar" << false;
        QTest::newRow("input one list for all") << uR"({"type":"input","answer":["One","1"]})"_s << "\"one\""
                                                << "tr" << true;
        QTest::newRow("input one text") << uR"({"type":"input","answer":"Ankara"})"_s << "\"ankara\""
                                        << "ar" << true;
        // Numbers in the answer list and in the response are both accepted, and 12 matches 12.
        QTest::newRow("input number answer and response") << uR"({"type":"input","answer":[12]})"_s << "12"
                                                          << "en" << true;
        QTest::newRow("input alef forms reversed")
            << uR"({"type":"input","answer":{"all":["أحمد"]}})"_s << "\"احمد\""
            << "ar" << true;
        // A tab within the text does not stand for a space, so the two texts differ.
        QTest::newRow("input tab is not a space") << uR"({"type":"input","answer":["a b"]})"_s << "\"a\\tb\""
                                                  << "en" << false;

        // A letters answer is a map from language to one word, with "all" serving a language that
        // has no entry.
        const QString letters = uR"({"type":"letters","answer":{"ar":"مصطفى","all":"KALEM"}})"_s;
        QTest::newRow("letters own language") << letters << "\"مصطفي\""
                                              << "ar" << true;
        QTest::newRow("letters all") << letters << "\"kalem\""
                                     << "en" << true;
        QTest::newRow("letters wrong word") << letters << "\"kalam\""
                                            << "tr" << false;
        // With no word to spell, even an empty response is wrong, though the two would be equal as
        // texts.
        QTest::newRow("letters without answer") << uR"({"type":"letters"})"_s << "\"\""
                                                << "en" << false;
        // Unlike an input question, a letters question does not take a plain text as its answer.
        QTest::newRow("letters plain text answer is no map")
            << uR"({"type":"letters","answer":"ab"})"_s << "\"ab\""
            << "en" << false;

        // Both sides are compared as sorted lists of whole numbers, so order does not matter but
        // count does. [2.0,0.5] is cut to 2 and 0 and matches [0,2], while [0,0,2] has one entry
        // too many.
        const QString difference = uR"({"type":"difference","answer":[0,2]})"_s;
        QTest::newRow("difference any order") << difference << "[2,0]"
                                              << "en" << true;
        QTest::newRow("difference reals") << difference << "[2.0,0.5]"
                                          << "en" << true;
        QTest::newRow("difference multiplicity") << difference << "[0,0,2]"
                                                 << "en" << false;
        QTest::newRow("difference missing one") << difference << "[2]"
                                                << "en" << false;
        QTest::newRow("difference not a list") << difference << "2"
                                               << "en" << false;
        // Two empty lists are equal, so finding nothing is right where there is nothing to find.
        QTest::newRow("difference empty answer and response")
            << uR"({"type":"difference","answer":[]})"_s << "[]"
            << "en" << true;
        QTest::newRow("unknown type") << uR"({"type":"riddle","answer":1})"_s << "1"
                                      << "en" << false;
    }

    void judges_by_type()
    {
        QFETCH(QString, question);
        QFETCH(QString, response);
        QFETCH(QString, lang);
        QFETCH(bool, correct);
        const Question record = question_from(question.toUtf8());
        // Guards the rows that expect false: a question that failed to parse would be judged wrong
        // as well and hide the slip.
        QVERIFY(!record.is_empty());
        const QJsonValue given = value_from(response.toUtf8());
        QCOMPARE(AnswerChecker::is_correct(record, given, lang), correct);
        // Without a language the current one judges.
        Locale::set_current(lang);
        QCOMPARE(AnswerChecker::is_correct(record, given), correct);
    }

    // Shows the same search order on the lists themselves: own language, "all", then "en". The
    // texts come back as written and in their order, and a single text becomes a list of one.
    void accepted_answers_by_form_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("expected");
        const QString map = uR"({"answer":{"tr":["bir","1"],"all":["x"],"en":["one"]}})"_s;
        QTest::newRow("own") << map << "tr" << QStringList{u"bir"_s, u"1"_s};
        QTest::newRow("all") << map << "ar" << QStringList{u"x"_s};
        QTest::newRow("en") << uR"({"answer":{"en":["one"]}})"_s << "ar" << QStringList{u"one"_s};
        QTest::newRow("none") << uR"({"answer":{"tr":["bir"]}})"_s << "en" << QStringList{};
        // A language that is present with an empty list ends the search, so "one" is not offered
        // in its place.
        QTest::newRow("present empty list decides")
            << uR"({"answer":{"ar":[],"en":["one"]}})"_s << "ar" << QStringList{};
        QTest::newRow("list") << uR"({"answer":["a","b"]})"_s << "ar" << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("single text") << uR"({"answer":"a"})"_s << "en" << QStringList{u"a"_s};
        QTest::newRow("single text under language")
            << uR"({"answer":{"en":"a"}})"_s << "en" << QStringList{u"a"_s};
        QTest::newRow("no answer") << u"{}"_s << "en" << QStringList{};
    }

    void accepted_answers_by_form()
    {
        QFETCH(QString, question);
        QFETCH(QString, lang);
        QFETCH(QStringList, expected);
        QCOMPARE(AnswerChecker::accepted_answers(question_from(question.toUtf8()), lang), expected);
    }

    void correct_text_by_type_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        // An option may be a plain text, a map by language or a figure; the answer index picks the
        // map here.
        const QString choice =
            uR"({"type":"choice","options":["a",{"tr":"iki","en":"two"},{"figure":{"items":[]}}],"answer":1})"_s;
        QTest::newRow("choice text option") << choice << "tr"
                                            << "iki";
        QTest::newRow("choice falls to en") << choice << "ar"
                                            << "two";
        // A figure has no wording, so the result is empty, as it is for an index past the last
        // option.
        QTest::newRow("choice figure option")
            << uR"({"type":"choice","options":["a","b",{"figure":{}}],"answer":2})"_s << "en"
            << "";
        QTest::newRow("choice index out of range")
            << uR"({"type":"choice","options":["a"],"answer":4})"_s << "en"
            << "";
        // Returns the first accepted text with its capitals, not the lowered form used for
        // comparing.
        QTest::newRow("input first accepted")
            << uR"({"type":"input","answer":{"all":["Ankara","ankara"]}})"_s << "tr"
            << "Ankara";
        QTest::newRow("input none") << uR"({"type":"input","answer":{"tr":["x"]}})"_s << "en"
                                    << "";
        QTest::newRow("letters") << uR"({"type":"letters","answer":{"all":"KALEM"}})"_s << "ar"
                                 << "KALEM";
        QTest::newRow("difference") << uR"({"type":"difference","answer":[1]})"_s << "en"
                                    << "";
    }

    void correct_text_by_type()
    {
        QFETCH(QString, question);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        const Question record = question_from(question.toUtf8());
        QCOMPARE(AnswerChecker::correct_text(record, lang), expected);
        Locale::set_current(lang);
        QCOMPARE(AnswerChecker::correct_text(record), expected);
    }

    // Numbers are cut toward zero and then sorted: 3, 1.9, 2, 1, -0.5 become 3, 1, 2, 1, 0 and end
    // as 0, 1, 1, 2, 3. Rounding down would have made -0.5 into -1.
    void int_list_cuts_and_sorts_keeping_duplicates()
    {
        QCOMPARE(AnswerChecker::int_list(value_from("[3, 1.9, 2, 1, -0.5]")), (QList<int>{0, 1, 1, 2, 3}));
        // Entries that are not numbers count as 0, even the text "2", and keep their place in the
        // count.
        QCOMPARE(AnswerChecker::int_list(value_from("[\"2\", null, 4]")), (QList<int>{0, 0, 4}));
        // A value that is not a list gives an empty list.
        QCOMPARE(AnswerChecker::int_list(value_from("7")), QList<int>{});
    }

    // The emoji takes two UTF-16 units, so the string has size 4 but must split into 3 characters.
    void characters_are_code_points()
    {
        QCOMPARE(AnswerChecker::characters(u"kedi"_s), (QStringList{u"k"_s, u"e"_s, u"d"_s, u"i"_s}));
        QCOMPARE(AnswerChecker::characters(QString::fromUcs4(U"a\U0001F600b")).size(), 3);
        QVERIFY(AnswerChecker::characters(QString()).isEmpty());
    }
};

QTEST_MAIN(TestAnswerChecker)
#include "test_answer_checker.moc"
