/*
 * Plays a short round through RoundSession, turns it into ReviewItem objects and checks what they
 * show of it: the verdict, the answer given, the right answer, the explanation and the figures.
 * The items are built from the session after its answers are in, and texts are asked for by
 * language, so one round can be read in Arabic, Turkish or English. A second path sends the items
 * through JSON text and back. Damaged JSON entries are then read directly, to show that they are
 * dropped or give empty values.
 */
#include "ContentFixture.h"
#include "MemoryProgress.h"
#include "core/Locale.h"
#include "core/ReviewItem.h"
#include "core/RoundSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The two figures differ in position as well as in shape, so a mix-up of the given figure and the
// right one cannot go unnoticed.
const QJsonObject CIRCLE{{u"items"_s, QJsonArray{QJsonObject{{u"x"_s, 0}, {u"y"_s, 0}}}}};
const QJsonObject SQUARE{
    {u"items"_s, QJsonArray{QJsonObject{{u"x"_s, 1}, {u"y"_s, 1}, {u"s"_s, u"square"_s}}}}};

QJsonObject in_three(const QString &ar, const QString &tr, const QString &en)
{
    return QJsonObject{{u"ar"_s, ar}, {u"tr"_s, tr}, {u"en"_s, en}};
}

// A round of four: a text choice answered wrong, an input answered right, a letters question left to
// run out, and a figure choice answered wrong.
QList<Question> round_questions()
{
    // The right options are 1 for sub and 0 for shape, so the tests answer these two wrongly with
    // 0 and 1. The option "9" has only an "all" text.
    return {
        Question(QJsonObject{{u"id"_s, u"sub"_s},
                             {u"type"_s, u"choice"_s},
                             {u"text"_s, in_three(u"كم؟"_s, u"Kaç?"_s, u"How many?"_s)},
                             {u"options"_s, QJsonArray{in_three(u"سبعة"_s, u"yedi"_s, u"seven"_s),
                                                       in_three(u"ثمانية"_s, u"sekiz"_s, u"eight"_s),
                                                       QJsonObject{{u"all"_s, u"9"_s}}}},
                             {u"answer"_s, 1},
                             {u"explain"_s, in_three(QString(QChar(0x2066)) + u"١٤ − ٦ = ٨"_s + QChar(0x2069),
                                                     u"14 − 6 = 8"_s, u"14 − 6 = 8"_s)}}),
        Question(QJsonObject{{u"id"_s, u"cap"_s},
                             {u"type"_s, u"input"_s},
                             {u"answer"_s, QJsonObject{{u"ar"_s, QJsonArray{u"أنقرة"_s}},
                                                       {u"tr"_s, QJsonArray{u"Ankara"_s}},
                                                       {u"en"_s, QJsonArray{u"Ankara"_s}}}}}),
        Question(QJsonObject{{u"id"_s, u"word"_s},
                             {u"type"_s, u"letters"_s},
                             {u"answer"_s, in_three(u"قط"_s, u"kedi"_s, u"cat"_s)}}),
        Question(QJsonObject{{u"id"_s, u"shape"_s},
                             {u"type"_s, u"choice"_s},
                             {u"options"_s, QJsonArray{QJsonObject{{u"figure"_s, CIRCLE}},
                                                       QJsonObject{{u"figure"_s, SQUARE}}, u"none"_s}},
                             {u"answer"_s, 0}}),
    };
}

} // namespace

class TestReviewItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test and each data row. Without it the language set by the
    // Arabic or Turkish row would carry over into the tests that follow.
    void init() { Locale::set_current(u"en"_s); }

    void a_round_reads_back_in_each_language_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QString>("explain");
        // An empty entry stands for the timed-out letters question in the given list, and for the
        // figure choice in both lists, as a figure has no text. U+2066 and U+2069 isolate the sum
        // as left-to-right text, and must come back unchanged.
        QTest::newRow("ar") << u"ar"_s << QStringList{u"سبعة"_s, u"أنقرة"_s, QString(), QString()}
                            << QStringList{u"ثمانية"_s, u"أنقرة"_s, u"قط"_s, QString()}
                            << QString(QString(QChar(0x2066)) + u"١٤ − ٦ = ٨"_s + QChar(0x2069));
        QTest::newRow("tr") << u"tr"_s << QStringList{u"yedi"_s, u"Ankara"_s, QString(), QString()}
                            << QStringList{u"sekiz"_s, u"Ankara"_s, u"kedi"_s, QString()} << u"14 − 6 = 8"_s;
        QTest::newRow("en") << u"en"_s << QStringList{u"seven"_s, u"Ankara"_s, QString(), QString()}
                            << QStringList{u"eight"_s, u"Ankara"_s, u"cat"_s, QString()} << u"14 − 6 = 8"_s;
    }

    void a_round_reads_back_in_each_language()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, given);
        QFETCH(QStringList, right);
        QFETCH(QString, explain);
        ContentFixture content;
        MemoryProgress player;
        Locale::set_current(lang);
        RoundSession session(u"logic"_s, 1, round_questions(), player);
        session.submit(0, 2.0);
        // Typed answers are judged in the current language, so the Arabic row has to enter the
        // Arabic spelling to be right.
        session.submit(lang == u"ar" ? u"أنقرة"_s : u"Ankara"_s, 3.0);
        // The third argument marks the time as run out; "ca" is the unfinished word held at that
        // moment.
        session.submit(u"ca"_s, 20.0, true);
        session.submit(1, 4.0);

        const QList<ReviewItem> items = ReviewItem::of_round(session);
        QCOMPARE(items.size(), 4);
        QList<bool> verdicts;
        QList<bool> answered;
        QStringList given_texts;
        QStringList right_texts;
        for (const ReviewItem &item : items) {
            verdicts << item.correct;
            answered << item.answered();
            given_texts << item.given_text(lang);
            right_texts << item.right_text(lang);
        }
        // In order: option 0 where 1 is right, a correct city, a time-out, and option 1 where 0 is
        // right.
        QCOMPARE(verdicts, (QList<bool>{false, true, false, false}));
        // A time-out keeps nothing of what the tiles held when the clock ran out.
        QCOMPARE(answered, (QList<bool>{true, true, false, true}));
        QCOMPARE(given_texts, given);
        QCOMPARE(right_texts, right);
        QCOMPARE(items.at(0).explain_text(lang), explain);
        QCOMPARE(items.at(1).explain_text(lang), QString());
        // A figure option is shown as its figure, the player's and the right one.
        QCOMPARE(items.at(3).given_figure(), SQUARE);
        QCOMPARE(items.at(3).right_figure(), CIRCLE);
        // A choice between texts has no figure, and an empty object says so.
        QCOMPARE(items.at(0).given_figure(), QJsonObject());
    }

    void survives_the_screen_parameters()
    {
        ContentFixture content;
        MemoryProgress player;
        RoundSession session(u"logic"_s, 1, round_questions(), player);
        session.submit(0, 2.0);
        session.submit(u"Ankara"_s, 3.0);
        // A null response with the time run out must still read as unanswered after the trip
        // through JSON.
        session.submit(QJsonValue(), 20.0, true);
        // Through the text a router's parameters may become, and back.
        const QJsonArray sent =
            QJsonDocument::fromJson(
                QJsonDocument(ReviewItem::to_json(ReviewItem::of_round(session))).toJson())
                .array();
        const QList<ReviewItem> items = ReviewItem::from_json(sent);
        // The round has four questions but only three were answered, so only three items exist.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0).question.id(), u"sub"_s);
        QCOMPARE(items.at(0).given_text(u"en"_s), u"seven"_s);
        QCOMPARE(items.at(0).explain_text(u"tr"_s), u"14 − 6 = 8"_s);
        QVERIFY(items.at(1).correct);
        QVERIFY(!items.at(2).answered());
    }

    void hostile_entries_never_derail_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("kept");
        // Entries that are not objects, or that carry no question, are left out. The kept column
        // counts what remains.
        QTest::newRow("not objects") << QByteArray(R"([1, "x", null, []])") << 0;
        QTest::newRow("no question") << QByteArray(R"([{"response": 1, "correct": true}])") << 0;
        // Both 99 and 7 lie outside the three options. The item is kept, but its given text is
        // empty instead of an option read past the end.
        QTest::newRow("index outside the options")
            << QByteArray(R"([{"question": {"id": "q", "options": ["a", "b", "c"], "answer": 7},
                              "response": 99}])")
            << 1;
        // The text "0" is not taken as option 0, otherwise the given text would be "a".
        QTest::newRow("text index for a choice")
            << QByteArray(R"([{"question": {"id": "q", "options": ["a", "b", "c"], "answer": 0},
                              "response": "0", "explain": 5}])")
            << 1;
        QTest::newRow("explain of the wrong kind")
            << QByteArray(R"([{"question": {"id": "q", "type": "input", "answer": ["x"], "explain": [1]},
                              "response": {"a": 1}}])")
            << 1;
    }

    void hostile_entries_never_derail()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, kept);
        const QList<ReviewItem> items = ReviewItem::from_json(QJsonDocument::fromJson(json).array());
        QCOMPARE(items.size(), kept);
        // For rows with nothing kept the loop body does not run, and the size check above is the
        // whole test.
        for (const ReviewItem &item : items) {
            QCOMPARE(item.given_text(u"en"_s), QString());
            QCOMPARE(item.given_figure(), QJsonObject());
            QCOMPARE(item.explain_text(u"en"_s), QString());
        }
    }
};

// The guiless form starts a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestReviewItem)
#include "test_review_item.moc"
