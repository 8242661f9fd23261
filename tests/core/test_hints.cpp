/*
 * Checks the hints worked out from a question record, a state of what is already revealed or
 * found, and a language. Questions are built from short JSON texts, and the shape of the hint
 * depends on the type: options to remove, a letter with its position, or the number of a
 * difference. The recurring rule is that a hint helps without giving the whole answer away, and
 * that state outside the expected range is tolerated.
 */
#include "core/Hints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

Question question_from(const char *json)
{
    return Question(QJsonDocument::fromJson(json).object());
}

// An item that is not a whole number becomes -1, which the range check on the indices then
// catches.
QList<int> ints(const QJsonValue &list)
{
    QList<int> out;
    const QJsonArray items = list.toArray();
    for (const QJsonValue &item : items)
        out.append(item.toInt(-1));
    return out;
}

} // namespace

class TestHints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choice_removes_wrong_options_only_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("right");
        // Four options lose two and three lose one, so both leave the right option beside a single
        // wrong one.
        QTest::newRow("four options lose two")
            << uR"({"type":"choice","options":["a","b","c","d"],"answer":2})"_s << 2 << 2;
        QTest::newRow("three options lose one")
            << uR"({"type":"choice","options":["a","b","c"],"answer":0})"_s << 1 << 0;
        QTest::newRow("real answer index")
            << uR"({"type":"choice","options":["a","b","c","d"],"answer":3.0})"_s << 2 << 3;
    }

    void choice_removes_wrong_options_only()
    {
        QFETCH(QString, question);
        QFETCH(int, removed);
        QFETCH(int, right);
        const Question record = question_from(question.toUtf8());
        const int options = int(record.options().size());
        // Holds lists rather than sets, so the same two options in another order count as a
        // different draw.
        QSet<QList<int>> seen;
        // Many draws: never the right option, never twice the same, always in range, and not one fixed order.
        for (int draw = 0; draw < 200; ++draw) {
            const QList<int> remove = ints(Hints::local_hint(record, HintState(), u"en"_s).value(u"remove"));
            QCOMPARE(remove.size(), removed);
            QVERIFY(!remove.contains(right));
            QCOMPARE(QSet<int>(remove.cbegin(), remove.cend()).size(), removed);
            for (int index : remove)
                QVERIFY(index >= 0 && index < options);
            seen.insert(remove);
        }
        // With three options only two different lists are possible; if both are equally likely,
        // 200 equal draws have a chance of 1 in 2 to the power of 199.
        QVERIFY2(seen.size() > 1, "the options taken away never vary");
    }

    void choice_without_wrong_options_gives_nothing()
    {
        // The only option is the right one, so nothing may be removed and the hint is empty.
        QVERIFY(
            Hints::local_hint(question_from(R"({"type":"choice","options":["a"],"answer":0})"), {}, u"en"_s)
                .isEmpty());
    }

    void letters_reveal_one_position_after_another_data()
    {
        QTest::addColumn<int>("revealed");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("letter");
        QTest::newRow("first") << 0 << 0 << "K";
        QTest::newRow("second") << 1 << 1 << "A";
        QTest::newRow("fourth") << 3 << 3 << "E";
        // KALEM has positions 0 to 4. With four letters revealed the next would be the final M, so
        // the hint stays at position 3.
        QTest::newRow("never the last") << 4 << 3 << "E";
        QTest::newRow("far beyond") << 40 << 3 << "E";
        // A count below zero is treated as none revealed.
        QTest::newRow("negative state") << -3 << 0 << "K";
    }

    void letters_reveal_one_position_after_another()
    {
        QFETCH(int, revealed);
        QFETCH(int, position);
        QFETCH(QString, letter);
        const Question word = question_from(R"({"type":"letters","answer":{"all":"KALEM","ar":"قلم"}})");
        const HintData hint = Hints::local_hint(word, HintState{{u"letters"_s, revealed}}, u"tr"_s);
        // The fallback -99 matches no expected position, so a missing entry cannot pass as
        // position 0.
        QCOMPARE(hint.value(u"position").toInt(-99), position);
        QCOMPARE(hint.value(u"letter").toString(), letter);
    }

    void letters_in_the_named_language()
    {
        const Question word = question_from(R"({"type":"letters","answer":{"all":"KALEM","ar":"قلم"}})");
        // The Arabic word is taken instead of "all", and position 1 is its second letter in
        // reading order.
        const HintData hint = Hints::local_hint(word, HintState{{u"letters"_s, 1}}, u"ar"_s);
        QCOMPARE(hint.value(u"position").toInt(), 1);
        QCOMPARE(hint.value(u"letter").toString(), u"ل"_s);
    }

    void input_gets_its_first_letter()
    {
        const Question input = question_from(R"({"type":"input","answer":{"all":["Paris","paris"]}})");
        const HintData hint = Hints::local_hint(input, HintState{{u"letters"_s, 0}}, u"en"_s);
        QCOMPARE(hint.value(u"position").toInt(-1), 0);
        // Of several accepted answers the first one supplies the letter, with its capital kept.
        QCOMPARE(hint.value(u"letter").toString(), u"P"_s);
        // A state without "letters" counts as none revealed.
        QCOMPARE(Hints::local_hint(input, HintState(), u"en"_s), hint);
    }

    void a_one_character_answer_gives_an_empty_letter()
    {
        // The first letter of "7" would be the whole answer, so it is withheld: the letter is
        // empty and the position negative.
        const Question input = question_from(R"({"type":"input","answer":["7"]})");
        const HintData hint = Hints::local_hint(input, HintState{{u"letters"_s, 0}}, u"en"_s);
        // An absent key would also read as an empty string, so its presence is checked separately.
        QVERIFY(hint.contains(u"letter"));
        QCOMPARE(hint.value(u"letter").toString(), QString());
        QVERIFY(hint.value(u"position").toInt() < 0);
        // The answer exists only in Turkish and there is no "all" to fall back on, so English gets
        // an empty letter too.
        const HintData none = Hints::local_hint(question_from(R"({"type":"input","answer":{"tr":["x"]}})"),
                                                HintState(), u"en"_s);
        QCOMPARE(none.value(u"letter").toString(), QString());
    }

    void difference_reveals_the_lowest_unfound_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<int>("reveal");
        QTest::newRow("one found") << "[1]" << 4;
        QTest::newRow("none found") << "[]" << 1;
        QTest::newRow("no state") << "" << 1;
        QTest::newRow("two found") << "[4, 1]" << 7;
        // Here -1 is a marker of the test itself: it stands for an empty hint, not for a revealed
        // number.
        QTest::newRow("everything found") << "[7, 4, 1]" << -1;
    }

    void difference_reveals_the_lowest_unfound()
    {
        QFETCH(QString, found);
        QFETCH(int, reveal);
        // The answer is deliberately unsorted: with 1 found the hint must be 4, and with none
        // found 1 rather than the 4 listed first.
        const Question difference = question_from(R"({"type":"difference","answer":[4, 1, 7]})");
        HintState state;
        // The empty row leaves "found" out of the state altogether, which must give the same hint
        // as an empty list.
        if (!found.isEmpty())
            state.insert(u"found"_s, QJsonDocument::fromJson(found.toUtf8()).array());
        const HintData hint = Hints::local_hint(difference, state, u"en"_s);
        if (reveal < 0)
            QVERIFY(hint.isEmpty());
        else
            QCOMPARE(hint, (HintData{{u"reveal"_s, reveal}}));
    }

    void other_types_give_nothing()
    {
        QVERIFY(Hints::local_hint(question_from(R"({"type":"riddle","answer":1})"), {}, u"en"_s).isEmpty());
        // Options and an answer are not enough: without a type the record is not treated as a
        // choice question.
        QVERIFY(Hints::local_hint(question_from(R"({"answer":1,"options":["a","b","c"]})"), {}, u"en"_s)
                    .isEmpty());
    }
};

QTEST_MAIN(TestHints)
#include "test_hints.moc"
