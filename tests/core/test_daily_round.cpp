/*
 * Checks how the five questions of a day are picked from a date, a content version and a list of
 * questions. One group of tests compares the picks with vectors read from a JSON file in the
 * source tree, another uses small made-up input, and the last plays the game's own content through
 * QuestionBank. Together they pin the pick down as a pure result of its input: the same ids in the
 * same order, whatever order the questions come in.
 */
#include "ContentFixture.h"
#include "core/DailyRound.h"
#include "core/QuestionBank.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty object when the file is missing or not valid JSON. The tests do not pass silently
// then, because the data function asks for at least five cases.
QJsonObject shared_vectors()
{
    QFile file(QStringLiteral(ZENTORRA_SOURCE_ROOT "/tests/vectors/daily_round.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QList<Question> vector_questions()
{
    QList<Question> questions;
    for (const QJsonValue &record : shared_vectors().value(u"questions"_s).toArray())
        questions.append(Question(record.toObject()));
    return questions;
}

// Reads whatever content QuestionBank currently sees, so callers first link the source tree's data
// into a ContentFixture and keep that fixture alive.
QList<Question> playable_content()
{
    QList<Question> playable;
    const QList<Question> all = QuestionBank::all_questions();
    for (const Question &question : all) {
        if (QuestionBank::is_playable(question))
            playable.append(question);
    }
    return playable;
}

} // namespace

class TestDailyRound : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picks_the_shared_vectors_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("ids");
        const QJsonArray cases = shared_vectors().value(u"cases"_s).toArray();
        QVERIFY(cases.size() >= 5);
        for (const QJsonValue &value : cases) {
            const QJsonObject vector = value.toObject();
            QStringList ids;
            for (const QJsonValue &id : vector.value(u"ids"_s).toArray())
                ids << id.toString();
            const QString date = vector.value(u"date"_s).toString();
            const int version = vector.value(u"version"_s).toInt();
            QTest::newRow(qPrintable(date + u" v"_s + QString::number(version))) << date << version << ids;
        }
    }

    void picks_the_shared_vectors()
    {
        QFETCH(QString, date);
        QFETCH(int, version);
        QFETCH(QStringList, ids);
        // Compares whole lists, so the order within the round counts as well as the choice of
        // questions.
        QCOMPARE(DailyRound::pick(DailyRound::parse_date(date), version, vector_questions()), ids);
    }

    // Two devices that read their questions in different orders still play the same round.
    void the_order_of_the_content_does_not_matter()
    {
        QList<Question> questions = vector_questions();
        const QDate day(2027, 1, 4);
        const QStringList first = DailyRound::pick(day, 1, questions);
        std::reverse(questions.begin(), questions.end());
        QCOMPARE(DailyRound::pick(day, 1, questions), first);
    }

    void fewer_than_five_sections_give_no_round()
    {
        QList<Question> questions;
        // Four sections with one question each: one section short of a round, and the result is
        // empty rather than a shorter round.
        for (const QString &section : {u"a"_s, u"b"_s, u"c"_s, u"d"_s})
            questions.append(
                Question(QJsonObject{{u"id"_s, QString(section + u"1"_s)}, {u"section"_s, section}}));
        QVERIFY(DailyRound::pick(QDate(2027, 1, 4), 1, questions).isEmpty());
        // An invalid date gives no round either, so callers can pass on what parse_date returns
        // without checking it first.
        QVERIFY(DailyRound::pick(QDate(), 1, vector_questions()).isEmpty());
    }

    void dates_are_read_only_in_their_one_form_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << u"2027-01-04"_s << QDate(2027, 1, 4);
        QTest::newRow("leap day") << u"2024-02-29"_s << QDate(2024, 2, 29);
        // 2023 is not a leap year, so the key has the right form but names no day.
        QTest::newRow("no leap day") << u"2023-02-29"_s << QDate();
        QTest::newRow("short month") << u"2027-1-04"_s << QDate();
        QTest::newRow("long year") << u"02027-01-04"_s << QDate();
        QTest::newRow("time attached") << u"2027-01-04T10:00"_s << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }

    void dates_are_read_only_in_their_one_form()
    {
        QFETCH(QString, key);
        QFETCH(QDate, date);
        QCOMPARE(DailyRound::parse_date(key), date);
        // Only valid dates can be turned back into their key; the rejected keys all end up as the
        // same null date.
        if (date.isValid())
            QCOMPARE(DailyRound::date_key(date), key);
    }

    // On the game's own content: five sections, easy to hard, and a month without a question twice.
    void the_content_plays_a_month_without_repeats()
    {
        ContentFixture content;
        content.link_from_source(u"data"_s);
        const QList<Question> playable = playable_content();
        QHash<QString, Question> by_id;
        for (const Question &question : playable)
            by_id.insert(question.id(), question);
        // Turns difficulty into a number that can be compared. An unknown difficulty would read as
        // 0, the same as easy.
        const QHash<QString, int> rank{{u"easy"_s, 0}, {u"medium"_s, 1}, {u"hard"_s, 2}};
        QSet<QString> seen;
        const QDate first(2027, 1, 4);
        for (int offset = 0; offset < 30; ++offset) {
            const QStringList ids = DailyRound::pick(first.addDays(offset), 1, playable);
            QCOMPARE(ids.size(), DailyRound::QUESTIONS);
            QSet<QString> sections;
            int last_rank = 0;
            for (const QString &id : ids) {
                // The set lives across all thirty days, so the content must supply 30 times 5, or
                // 150, different questions.
                QVERIFY2(!seen.contains(id),
                         qPrintable(id + u" came back on day "_s + QString::number(offset)));
                seen.insert(id);
                const Question question = by_id.value(id);
                sections.insert(question.section());
                // Equal ranks may follow each other, but a drop, such as medium 1 after hard 2,
                // fails.
                QVERIFY(rank.value(question.difficulty()) >= last_rank);
                last_rank = rank.value(question.difficulty());
            }
            QCOMPARE(sections.size(), DailyRound::QUESTIONS);
            // After the loop this is the rank of the last question, so each round must end on a
            // hard one.
            QCOMPARE(last_rank, 2);
        }
    }

    void another_content_version_picks_another_round()
    {
        ContentFixture content;
        content.link_from_source(u"data"_s);
        const QList<Question> playable = playable_content();
        const QDate day(2027, 1, 4);
        QVERIFY(DailyRound::pick(day, 1, playable) != DailyRound::pick(day, 2, playable));
        // Here the round comes straight from the linked content, without a list or version being
        // passed.
        QCOMPARE(DailyRound::questions_for(day).size(), DailyRound::QUESTIONS);
    }
};

QTEST_GUILESS_MAIN(TestDailyRound)
#include "test_daily_round.moc"
