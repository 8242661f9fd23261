#include "ContentFixture.h"
#include "core/Scoring.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QJsonObject tiers(std::initializer_list<std::pair<double, int>> list)
{
    QJsonArray speed;
    for (const auto &[within, points] : list)
        speed.append(QJsonObject{{u"within_seconds"_s, within}, {u"points"_s, points}});
    return QJsonObject{{u"speed_bonus"_s, speed}};
}

} // namespace

class TestScoring : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void without_rules_every_rule_takes_its_fallback()
    {
        ContentFixture content; // no rules file at all
        QVERIFY(Scoring::rules().isEmpty());
        QCOMPARE(Scoring::points_correct(), 5);
        QCOMPARE(Scoring::wrong_penalty(), 2);
        QCOMPARE(Scoring::pass_min_correct(), 3);
        QCOMPARE(Scoring::hint_price(), 15);
        QCOMPARE(Scoring::starting_hints(), 3);
        QCOMPARE(Scoring::difference_max_mistakes(), 3);
        QCOMPARE(Scoring::stage_bonus_per_new_star(), 5);
        QCOMPARE(Scoring::answer_points(true, 1.0, 1, false).total, 5);
        QCOMPARE(Scoring::answer_points(false, 1.0, 0, false).total, -2);
        QVERIFY(Scoring::passed(3));
        QVERIFY(!Scoring::passed(2));
        QCOMPARE(Scoring::stars_for(5), 0);
        QCOMPARE(Scoring::unlock_at(u"bilo"_s), 9999);
        QCOMPARE(Scoring::unlock_at(u"bilo"_s, 0), 0);
        QCOMPARE(Scoring::rule(u"nothing"_s), QJsonValue(0));
        QCOMPARE(Scoring::rule(u"nothing"_s, u"x"_s), QJsonValue(u"x"_s));
    }

    void damaged_rules_file_is_silent_and_falls_back_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("points_correct = 9");
        QTest::newRow("list") << QByteArray("[1,2]");
        QTest::newRow("wrong kinds") << QByteArray(
            R"({"points_correct":"9","wrong_penalty":[3],"hint_price":null,
            "speed_bonus":{"within_seconds":3},"stars_by_correct":[1,2,3],"combo_max":true})");
    }

    void damaged_rules_file_is_silent_and_falls_back()
    {
        QFETCH(QByteArray, bytes);
        ContentFixture content;
        content.write_file(Scoring::PATH, bytes);
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        QCOMPARE(Scoring::points_correct(), 5);
        QCOMPARE(Scoring::wrong_penalty(), 2);
        QCOMPARE(Scoring::hint_price(), 15);
        QCOMPARE(Scoring::speed_bonus(1.0), 0);
        QCOMPARE(Scoring::stars_for(3), 0);
        QCOMPARE(Scoring::combo_bonus(10), 5);
    }

    void rules_are_read_as_whole_numbers()
    {
        ContentFixture content;
        content.write_rules({{u"points_correct"_s, 7.9},
                             {u"wrong_penalty"_s, 3.5},
                             {u"hint_price"_s, -1.5},
                             {u"characters_unlock_at_completed_stages"_s, QJsonObject{{u"zed"_s, 12.7}}}});
        QCOMPARE(Scoring::points_correct(), 7);
        QCOMPARE(Scoring::wrong_penalty(), 3);
        QCOMPARE(Scoring::hint_price(), -1);
        QCOMPARE(Scoring::unlock_at(u"zed"_s), 12);
        QCOMPARE(Scoring::rule(u"points_correct"_s), QJsonValue(7.9)); // stored form
    }

    void combo_bonus_data()
    {
        QTest::addColumn<QJsonObject>("rules");
        QTest::addColumn<QList<int>>("by_streak"); // bonus for streaks 0, 1, 2, ...
        QTest::newRow("fallbacks") << QJsonObject() << QList<int>{0, 0, 1, 2, 3, 4, 5, 5, 5};
        QTest::newRow("start 3 step 2 cap 5")
            << QJsonObject{{u"combo_start"_s, 3}, {u"combo_step"_s, 2}, {u"combo_max"_s, 5}}
            << QList<int>{0, 0, 0, 2, 4, 5, 5};
        QTest::newRow("cap 0") << QJsonObject{{u"combo_max"_s, 0}} << QList<int>{0, 0, 0, 0};
    }

    void combo_bonus()
    {
        QFETCH(QJsonObject, rules);
        QFETCH(QList<int>, by_streak);
        ContentFixture content;
        content.write_rules(rules);
        for (int streak = 0; streak < by_streak.size(); ++streak)
            QCOMPARE(Scoring::combo_bonus(streak), by_streak.at(streak));
    }

    void huge_combo_step_is_capped_without_overflow()
    {
        ContentFixture content;
        content.write_rules({{u"combo_step"_s, 2.0e9}, {u"combo_max"_s, 5}});
        QCOMPARE(Scoring::combo_bonus(100), 5);
    }

    void absurd_numbers_saturate_instead_of_wrapping_data()
    {
        QTest::addColumn<QJsonObject>("rules");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<int>("total");
        const QJsonObject huge_reward{
            {u"points_correct"_s, 2.0e9},
            {u"combo_step"_s, 2.0e9},
            {u"speed_bonus"_s, QJsonArray{QJsonObject{{u"within_seconds"_s, 10}, {u"points"_s, 2.0e9}}}}};
        QTest::newRow("base, speed and combo beyond the range") << huge_reward << true << INT_MAX;
        QTest::newRow("a penalty written as the most negative number")
            << QJsonObject{{u"wrong_penalty"_s, -1.0e300}} << false << INT_MAX;
        QTest::newRow("a penalty beyond the range")
            << QJsonObject{{u"wrong_penalty"_s, 1.0e300}} << false << -INT_MAX;
    }

    void absurd_numbers_saturate_instead_of_wrapping()
    {
        QFETCH(QJsonObject, rules);
        QFETCH(bool, correct);
        QFETCH(int, total);
        ContentFixture content;
        content.write_rules(rules);
        QCOMPARE(Scoring::answer_points(correct, 1.0, 3, false).total, total);
    }

    void combo_with_a_start_below_the_range_saturates()
    {
        ContentFixture content;
        content.write_rules({{u"combo_start"_s, -1.0e300}, {u"combo_max"_s, 1.0e300}});
        QCOMPARE(Scoring::combo_bonus(1), INT_MAX);
    }

    void speed_tiers_in_file_order_data()
    {
        QTest::addColumn<QJsonObject>("rules");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("bonus");
        const QJsonObject ordered = tiers({{3, 3}, {6, 1}});
        const QJsonObject reversed = tiers({{6, 1}, {3, 3}});
        QTest::newRow("2.5 s") << ordered << 2.5 << 3;
        QTest::newRow("exactly 3 s") << ordered << 3.0 << 3;
        QTest::newRow("3.01 s") << ordered << 3.01 << 1;
        QTest::newRow("3.004 s is more than 3") << ordered << 3.004 << 1;
        QTest::newRow("6 s") << ordered << 6.0 << 1;
        QTest::newRow("7 s") << ordered << 7.0 << 0;
        QTest::newRow("reversed 1 s") << reversed << 1.0 << 1;
        QTest::newRow("reversed 5.9 s") << reversed << 5.9 << 1;
        QTest::newRow("reversed 7 s") << reversed << 7.0 << 0;
        QTest::newRow("no tiers") << QJsonObject() << 0.1 << 0;
        QTest::newRow("real points cut") << tiers({{3, 2.9}}) << 1.0 << 2;
        QTest::newRow("malformed tier skipped")
            << QJsonObject{{u"speed_bonus"_s,
                            QJsonArray{QJsonObject{{u"points"_s, 9}}, 4,
                                       QJsonObject{{u"within_seconds"_s, 5}, {u"points"_s, 2}}}}}
            << 1.0 << 2;
    }

    void speed_tiers_in_file_order()
    {
        QFETCH(QJsonObject, rules);
        QFETCH(double, seconds);
        QFETCH(int, bonus);
        ContentFixture content;
        content.write_rules(rules);
        QCOMPARE(Scoring::speed_bonus(seconds), bonus);
    }

    void answer_points_data()
    {
        QTest::addColumn<bool>("correct");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("streak");
        QTest::addColumn<bool>("already_scored");
        QTest::addColumn<QList<int>>("expected"); // base, speed, combo, penalty, total
        QTest::newRow("fast correct with combo") << true << 2.0 << 3 << false << QList<int>{5, 3, 2, 0, 10};
        QTest::newRow("slow first correct") << true << 10.0 << 1 << false << QList<int>{5, 0, 0, 0, 5};
        QTest::newRow("wrong") << false << 1.0 << 0 << false << QList<int>{0, 0, 0, -2, -2};
        QTest::newRow("wrong but already scored") << false << 1.0 << 0 << true << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("correct but already scored") << true << 1.0 << 4 << true << QList<int>{0, 0, 0, 0, 0};
    }

    void answer_points()
    {
        QFETCH(bool, correct);
        QFETCH(double, seconds);
        QFETCH(int, streak);
        QFETCH(bool, already_scored);
        QFETCH(QList<int>, expected);
        ContentFixture content;
        content.write_rules(tiers({{3, 3}, {6, 1}}));
        const PointsBreakdown points = Scoring::answer_points(correct, seconds, streak, already_scored);
        QCOMPARE((QList<int>{points.base, points.speed, points.combo, points.penalty, points.total}),
                 expected);
    }

    void stars_by_count_as_text()
    {
        ContentFixture content;
        content.write_rules({{u"stars_by_correct"_s, QJsonObject{{u"3"_s, 1}, {u"4"_s, 2}, {u"5"_s, 3.0}}},
                             {u"pass_min_correct"_s, 4}});
        QCOMPARE(Scoring::stars_for(3), 1);
        QCOMPARE(Scoring::stars_for(4), 2);
        QCOMPARE(Scoring::stars_for(5), 3);
        QCOMPARE(Scoring::stars_for(2), 0);
        QVERIFY(!Scoring::passed(3));
        QVERIFY(Scoring::passed(4));
    }

    void stars_show_from_none_to_three_data()
    {
        QTest::addColumn<int>("stars");
        QTest::addColumn<int>("shown");
        QTest::newRow("below none") << -1 << 0;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("three") << 3 << 3;
        // A rules table (or a stored profile) may give more than a stage can show.
        QTest::newRow("four") << 4 << 3;
        QTest::newRow("the largest whole number") << INT_MAX << 3;
        QTest::newRow("the smallest whole number") << INT_MIN << 0;
    }

    void stars_show_from_none_to_three()
    {
        QFETCH(int, stars);
        QFETCH(int, shown);
        QCOMPARE(Scoring::capped_stars(stars), shown);
    }

    void stage_bonus_data()
    {
        QTest::addColumn<int>("old_stars");
        QTest::addColumn<int>("new_stars");
        QTest::addColumn<int>("bonus");
        QTest::newRow("2 to 3") << 2 << 3 << 5;
        QTest::newRow("3 to 1") << 3 << 1 << 0;
        QTest::newRow("0 to 3") << 0 << 3 << 15;
        QTest::newRow("equal") << 2 << 2 << 0;
        // Stars read from a damaged store can be any whole number; the difference must not wrap.
        QTest::newRow("old stars at the bottom of the range") << INT_MIN << 3 << INT_MAX;
        QTest::newRow("new stars at the top of the range") << -1 << INT_MAX << INT_MAX;
        QTest::newRow("old stars at the top of the range") << INT_MAX << INT_MIN << 0;
    }

    void stage_bonus()
    {
        QFETCH(int, old_stars);
        QFETCH(int, new_stars);
        QFETCH(int, bonus);
        ContentFixture content;
        QCOMPARE(Scoring::stage_bonus(old_stars, new_stars), bonus);
    }
};

QTEST_MAIN(TestScoring)
#include "test_scoring.moc"
