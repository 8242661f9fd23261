/*
 * Checks how a streak is worked out from the set of played days, the weekly rest days and today's
 * date. Patterns of letters become dates counted from one Monday, and the mark of each day is
 * turned back into a letter, so a table row shows input and expected calendar side by side. Each
 * row compares length, savers left and marks together, since a missed day can change all three.
 */
#include "core/DailyStreak.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A fortnight's pattern from Monday 2027-01-04: one letter a day, P played, . not played.
QSet<QDate> played_days(const QString &pattern)
{
    QSet<QDate> days;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == u'P')
            days.insert(QDate(2027, 1, 4).addDays(i));
    }
    return days;
}

// Writes one letter a day from the same Monday as played_days, so position i means the same date
// in both strings. A space is a day without a mark, as those after today are.
QString marks(const DailyStreak &streak, int days)
{
    QString out;
    for (int i = 0; i < days; ++i) {
        switch (streak.mark(QDate(2027, 1, 4).addDays(i))) {
        case DailyStreak::Mark::None:
            out += u' ';
            break;
        case DailyStreak::Mark::Played:
            out += u'P';
            break;
        case DailyStreak::Mark::Rest:
            out += u'r';
            break;
        case DailyStreak::Mark::Saved:
            out += u's';
            break;
        case DailyStreak::Mark::Missed:
            out += u'x';
            break;
        case DailyStreak::Mark::Open:
            out += u'o';
            break;
        }
    }
    return out;
}

} // namespace

// Lets a set of weekdays be a column in the test data.
Q_DECLARE_METATYPE(QSet<int>)

class TestDailyStreak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void counts_days_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QSet<int>>("rest");
        QTest::addColumn<int>("today"); // days after Monday 2027-01-04
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("savers");
        QTest::addColumn<QString>("calendar");
        const QSet<int> none;
        const QSet<int> weekend{Qt::Saturday, Qt::Sunday};
        QTest::newRow("nothing played") << u""_s << none << 3 << 0 << 0 << u"     "_s;
        QTest::newRow("three days, today played") << u"PPP"_s << none << 2 << 3 << 0 << u"PPP  "_s;
        // A day that is not over does not break the streak: it is marked open and the length stays
        // 3.
        QTest::newRow("today still open") << u"PPP"_s << none << 3 << 3 << 0 << u"PPPo "_s;
        QTest::newRow("missed without a saver") << u"PP.P"_s << none << 3 << 1 << 0 << u"PPxP "_s;
        QTest::newRow("yesterday missed, no saver") << u"PP"_s << none << 3 << 0 << 0 << u"PPxo "_s;
        // Rest days neither break the streak nor add to it: five days and the next Monday make 6.
        QTest::newRow("rest weekend kept") << u"PPPPP..P"_s << weekend << 7 << 6 << 0 << u"PPPPPrrP"_s;
        QTest::newRow("rest days played count") << u"PPPPPPP"_s << weekend << 6 << 7 << 1 << u"PPPPPPP"_s;
        // The saved day keeps the streak alive but is not counted: 7 played days before it and 1
        // after make 8.
        QTest::newRow("seven earn a saver, one missed day spends it")
            << u"PPPPPPP.P"_s << none << 8 << 8 << 0 << u"PPPPPPPsP"_s;
        QTest::newRow("saver covers yesterday while today is open")
            << u"PPPPPPP"_s << none << 8 << 7 << 0 << u"PPPPPPPso"_s;
        // One saver cannot bridge two days, so it is not spent: the streak restarts at 1 and the
        // saver remains.
        QTest::newRow("two missed days end the streak even with a saver")
            << u"PPPPPPP..P"_s << none << 9 << 1 << 1 << u"PPPPPPPxxP"_s;
        // The missed day is a Friday and the rest day the Saturday after it, so one saver is
        // enough: 11 and 1 make 12.
        QTest::newRow("rest beside a missed day, saver spent")
            << u"PPPPPPPPPPP..P"_s << QSet<int>{Qt::Saturday} << 13 << 12 << 0 << u"PPPPPPPPPPPsrP"_s;
        // Friday and Sunday count as two missed days in a row despite the Saturday between them,
        // so the saver stays unspent.
        QTest::newRow("rest between two missed days is passed over")
            << u"PPPPPPPPPPP...P"_s << QSet<int>{Qt::Saturday} << 14 << 1 << 1 << u"PPPPPPPPPPPxrxP"_s;
        // Twenty-one days would earn three savers at one for seven days; no more than two are
        // held.
        QTest::newRow("fourteen days keep two savers")
            << u"PPPPPPPPPPPPPPPPPPPPP"_s << none << 20 << 21 << 2 << u"PPPPPPPPPPPPPPPPPPPPP"_s;
    }

    void counts_days()
    {
        QFETCH(QString, pattern);
        QFETCH(QSet<int>, rest);
        QFETCH(int, today);
        QFETCH(int, length);
        QFETCH(int, savers);
        QFETCH(QString, calendar);
        const DailyStreak streak(played_days(pattern), rest, QDate(2027, 1, 4).addDays(today));
        QCOMPARE(streak.length(), length);
        QCOMPARE(streak.savers(), savers);
        QCOMPARE(marks(streak, int(calendar.size())), calendar);
    }

    // The clock set a week back, or a flight west across midnight after today's round: the streak
    // reads as on the last played day rather than breaking or counting days that never came.
    void a_today_before_the_last_played_day_reads_as_that_day()
    {
        const QSet<QDate> days = played_days(u"PPPP"_s);
        const DailyStreak ahead(days, {}, QDate(2027, 1, 7));
        const DailyStreak back(days, {}, QDate(2026, 12, 31));
        const DailyStreak west(days, {}, QDate(2027, 1, 6));
        QCOMPARE(back.length(), 4);
        QCOMPARE(west.length(), 4);
        // The streak moves its own today up to the last played day, which is why the marks also
        // agree.
        QCOMPARE(back.today(), QDate(2027, 1, 7));
        QCOMPARE(marks(back, 5), marks(ahead, 5));
    }

    // Read on a clock set forward, the streak shows the gap; nothing is stored, so the true date
    // reads as before.
    void a_clock_set_forward_changes_no_day()
    {
        const QSet<QDate> days = played_days(u"PPP"_s);
        // Three played days earn no saver, so the missed days from the 7th on end the streak.
        QCOMPARE(DailyStreak(days, {}, QDate(2027, 1, 20)).length(), 0);
        QCOMPARE(DailyStreak(days, {}, QDate(2027, 1, 7)).length(), 3);
    }
};

QTEST_GUILESS_MAIN(TestDailyStreak)
#include "test_daily_streak.moc"
