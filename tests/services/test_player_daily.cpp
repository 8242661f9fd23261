/*
 * Drives a Player over a configuration file in a temporary directory, checking its record of daily
 * rounds and its rest days. Days enter through apply_round, record_daily or merge_daily_days, or
 * from the file itself, and are read back as a score, a map or JSON. Tests share no state: each
 * makes its own directory and Player. Slots ending in _data supply the rows for the slot of the
 * same name without that ending.
 */
#include "core/RoundSummary.h"
#include "services/ConfigFile.h"
#include "services/Player.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The fixed 20 points make a payment visible: a caller that pays for the round raises points() by
// 20.
RoundSummary daily(const QString &day, int correct)
{
    RoundSummary summary;
    summary.daily_date = day;
    summary.correct = correct;
    summary.total_points = 20;
    return summary;
}

} // namespace

// Test columns carry values as meta types, so the days column below needs QSet<int> to be one.
Q_DECLARE_METATYPE(QSet<int>)

class TestPlayerDaily : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void days_and_rest_days_survive_a_restart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(Player::FILE_NAME);
        {
            // This player is destroyed before the next one opens the same path, so the values
            // checked below can only come from the file.
            Player player(path);
            player.apply_round(daily(u"2027-01-04"_s, 3));
            QVERIFY(player.record_daily(daily(u"2027-01-05"_s, 5)));
            QVERIFY(player.set_rest_days({Qt::Friday, Qt::Sunday}));
        }
        Player player(path);
        QCOMPARE(player.daily_score(QDate(2027, 1, 4)), std::optional<int>(3));
        QCOMPARE(player.daily_score(QDate(2027, 1, 5)), std::optional<int>(5));
        QCOMPARE(player.rest_days(), (QSet<int>{Qt::Friday, Qt::Sunday}));
        QCOMPARE(player.points(), 20); // only the round paid; recording a day pays nothing
    }

    // The record already holds 2 and 5 January. The 3rd was never played, yet it is refused
    // because it lies before the latest day, the 5th.
    void a_day_is_refused_when_played_or_earlier_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the next day") << u"2027-01-06"_s << QString();
        QTest::newRow("a week later") << u"2027-01-12"_s << QString();
        QTest::newRow("the same day") << u"2027-01-05"_s << u"DAILY_DONE"_s;
        QTest::newRow("a day skipped before") << u"2027-01-03"_s << u"DAILY_EARLIER_DATE"_s;
        // This text does not fit yyyy-MM-dd, so QDate::fromString gives an invalid date, which is
        // refused like an earlier one.
        QTest::newRow("no date") << u"05/01/2027"_s << u"DAILY_EARLIER_DATE"_s;
    }

    void a_day_is_refused_when_played_or_earlier()
    {
        QFETCH(QString, day);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        Player player(dir.filePath(Player::FILE_NAME));
        QVERIFY(player.record_daily(daily(u"2027-01-02"_s, 1)));
        QVERIFY(player.record_daily(daily(u"2027-01-05"_s, 2)));
        const QMap<QDate, int> before = player.daily_days();
        // Ask for the refusal before recording: once a day is recorded, the same question would
        // answer DAILY_DONE.
        QCOMPARE(player.daily_refusal(QDate::fromString(day, u"yyyy-MM-dd"_s)), refusal);
        QCOMPARE(player.record_daily(daily(day, 4)), refusal.isEmpty());
        if (!refusal.isEmpty())
            QCOMPARE(player.daily_days(), before);
    }

    void rest_days_are_at_most_two_weekdays_data()
    {
        QTest::addColumn<QSet<int>>("days");
        QTest::addColumn<bool>("taken");
        QTest::newRow("none") << QSet<int>{} << true;
        QTest::newRow("two") << QSet<int>{Qt::Saturday, Qt::Sunday} << true;
        QTest::newRow("three") << QSet<int>{Qt::Monday, Qt::Saturday, Qt::Sunday} << false;
        // Qt numbers weekdays from 1 (Monday) to 7 (Sunday), so 0 and 8 lie just outside.
        QTest::newRow("no weekday") << QSet<int>{0} << false;
        QTest::newRow("past Sunday") << QSet<int>{8} << false;
    }

    void rest_days_are_at_most_two_weekdays()
    {
        QFETCH(QSet<int>, days);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        Player player(dir.filePath(Player::FILE_NAME));
        // A starting choice lets the last check tell a refused set, which leaves Wednesday, from
        // an accepted empty one, which clears it.
        QVERIFY(player.set_rest_days({Qt::Wednesday}));
        QCOMPARE(player.set_rest_days(days), taken);
        QCOMPARE(player.rest_days(), taken ? days : QSet<int>{Qt::Wednesday});
    }

    // A hand-edited or damaged file loses its bad entries only.
    void damaged_daily_entries_are_skipped()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(Player::FILE_NAME);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two keys are no dates, "yesterday" and 30 February, and are dropped. The score "x" and
        // the score -4 keep their days but count as 0, so three of five entries remain.
        file.write("[daily]\ndays={\"2027-01-04\":3,\"yesterday\":2,\"2027-02-30\":1,\"2027-01-05\":\"x\","
                   "\"2027-01-06\":-4}\nrest=[6,7,1]\n");
        file.close();
        Player player(path);
        QCOMPARE(player.daily_days().size(), 3);
        QCOMPARE(player.daily_score(QDate(2027, 1, 4)), std::optional<int>(3));
        QCOMPARE(player.daily_score(QDate(2027, 1, 5)), std::optional<int>(0));
        QCOMPARE(player.daily_score(QDate(2027, 1, 6)), std::optional<int>(0));
        QVERIFY(player.rest_days().isEmpty()); // three rest days are more than a week allows
    }

    // Merging keeps the higher score: 2 against 4 gives 4, 5 against 3 stays 5. It also fills in 5
    // January although the 6th is already recorded, which record_daily would refuse.
    void another_copys_days_join_never_fewer()
    {
        QTemporaryDir dir;
        Player player(dir.filePath(Player::FILE_NAME));
        QVERIFY(player.record_daily(daily(u"2027-01-04"_s, 2)));
        QVERIFY(player.record_daily(daily(u"2027-01-06"_s, 5)));
        player.merge_daily_days({{u"2027-01-04"_s, 4}, {u"2027-01-05"_s, 1}, {u"2027-01-06"_s, 3}});
        QCOMPARE(player.daily_days(),
                 (QMap<QDate, int>{{QDate(2027, 1, 4), 4}, {QDate(2027, 1, 5), 1}, {QDate(2027, 1, 6), 5}}));
        QCOMPARE(player.daily_days_json(),
                 (QJsonObject{{u"2027-01-04"_s, 4}, {u"2027-01-05"_s, 1}, {u"2027-01-06"_s, 5}}));
    }
};

QTEST_GUILESS_MAIN(TestPlayerDaily)
#include "test_player_daily.moc"
