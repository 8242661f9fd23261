/*
 * Plays the daily round through the app's screens and checks what the player service keeps and
 * what the menu, result and calendar then show. Tests that need services build them with device(),
 * on a clock the test moves by hand, then either click through a round or write finished days
 * straight into the player. Expected texts are looked up by translation key with their numbers, so
 * a test pins the message chosen and not its wording. The test of mark shapes needs no services
 * and paints the calendar component alone.
 */
#include "ManualClock.h"
#include "RoundFixture.h"
#include "TestServices.h"
#include "core/DailyRound.h"
#include "core/Locale.h"
#include "screens/DailyScreen.h"
#include "screens/QuestionScreen.h"
#include "screens/ResultScreen.h"
#include "services/Game.h"
#include "services/Player.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/AutoText.h"
#include "ui/ThemeBuilder.h"
#include "ui/components/DailyCalendar.h"
#include "ui/components/Toast.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Keeps the services and the clock they run on together. Ownership of the clock goes into the
// setup that builds s, so the plain pointer is good only as long as s lives.
struct Device {
    std::unique_ptr<TestServices> s;
    ManualClock *clock = nullptr;
    // The first star unwraps the unique_ptr, the second is the operator of TestServices that
    // yields its Services.
    Services &services() { return **s; }
};

// The game's own content (five sections are needed) on a clock that stands still.
Device device(const QString &language = u"en"_s)
{
    Device d;
    auto clock = std::make_unique<ManualClock>();
    // The address is taken before the move below, which leaves the unique_ptr empty.
    d.clock = clock.get();
    TestServices::Setup setup = RoundFixture::setup(std::move(clock));
    setup.repository_data = true;
    setup.system_language = language;
    d.s = std::make_unique<TestServices>(std::move(setup));
    d.services().player.set_nickname(u"Zeynep"_s);
    d.s->show_stage();
    return d;
}

// A missing label gives a marker text with its name instead of a null dereference, so the
// comparison fails and shows which label was not found.
QString text_of(QWidget *root, const QString &name)
{
    auto *label = root->findChild<QLabel *>(name);
    return label ? label->text() : u"<no %1>"_s.arg(name);
}

// Fills in just the date key and the count of right answers for record_daily; the other fields
// keep their defaults.
RoundSummary played(const QDate &day, int correct)
{
    RoundSummary summary;
    summary.daily_date = DailyRound::date_key(day);
    summary.correct = correct;
    return summary;
}

} // namespace

class TestDailyScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    // From the menu to the day's round and its result, and back to the calendar, which then shows
    // the day played and no way to play it again.
    void the_days_round_is_played_once_from_the_menu()
    {
        Device d = device();
        Services &s = d.services();
        const QDate today = s.game.today();
        QVERIFY(d.s->open(u"main_menu"_s));
        auto *entry = s.router.screen()->findChild<QPushButton *>(u"Daily"_s);
        QVERIFY(entry);
        QCOMPARE(entry->text(), Translations::text(u"MENU_DAILY_NEW"_s));
        QTest::mouseClick(entry, Qt::LeftButton);
        QVERIFY(d.s->settle());
        QCOMPARE(s.router.current(), u"daily"_s);
        auto *play = s.router.screen()->findChild<QPushButton *>(u"Play"_s);
        QVERIFY(play && play->isVisible());
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(d.s->settle());
        QCOMPARE(s.router.current(), u"question"_s);

        QVERIFY(RoundFixture::wait_answerable(*d.s));
        QuestionScreen *round = RoundFixture::question_screen(*d.s);
        QVERIFY(round->session && round->session->is_daily());
        QStringList ids;
        for (const Question &question : round->session->questions())
            ids << question.id();
        // Lists compare item by item, so the round must hold the same questions in the same order
        // as DailyRound gives for the date.
        QStringList expected;
        for (const Question &question : DailyRound::questions_for(today))
            expected << question.id();
        QCOMPARE(ids, expected);
        for (int i = 0; i < DailyRound::QUESTIONS; ++i) {
            // A memorise phase ends as the clock moves on.
            auto answerable = [&d] {
                QuestionScreen *screen = RoundFixture::question_screen(*d.s);
                return screen && screen->is_waiting() && screen->widget();
            };
            // Each failed try waits up to 200 ms of real time and then moves the clock one second,
            // so a memorise phase gets at most 20 clock seconds before the check below fails with
            // the question's index.
            for (int wait = 0; wait < 20 && !QTest::qWaitFor(answerable, 200); ++wait)
                d.clock->advance(1);
            QVERIFY2(RoundFixture::wait_answerable(*d.s), qPrintable(QString::number(i)));
            // The flag is true for questions 0, 1 and 2 and false from 3 on, so the round mixes
            // both kinds of answer.
            RoundFixture::answer(RoundFixture::question_screen(*d.s), i < 3);
            // The clock stands still by itself, so the feedback time has to be moved on by hand;
            // the wrong-answer time is used after either kind of answer.
            d.clock->advance(QuestionScreen::FEEDBACK_WRONG_S);
            QCoreApplication::processEvents();
        }
        QVERIFY(QTest::qWaitFor([&s] { return s.router.current() == u"result"; }, 3000));
        QVERIFY(d.s->settle());
        QWidget *result = s.router.screen();
        QCOMPARE(text_of(result, u"Title"_s), Translations::text(u"DAILY_RESULT_TITLE"_s));
        // A daily result has no stars, no next stage and no replay, unlike what these names offer
        // elsewhere.
        QVERIFY(!result->findChild<QWidget *>(u"Stars"_s));
        QVERIFY(!result->findChild<QPushButton *>(u"Next"_s));
        QVERIFY(!result->findChild<QPushButton *>(u"Replay"_s));
        QCOMPARE(text_of(result, u"ComeBack"_s), Translations::text(u"DAILY_COME_BACK"_s));
        // The test has not moved the clock since the last answer, so the hours worked out here and
        // those on the screen start from the same moment.
        const QString hours = Locale::format_number(DailyRound::hours_to_next_day(s.clock.local_time()));
        QCOMPARE(text_of(result, u"NextIn"_s), Translations::text(u"DAILY_NEXT_IN"_s, {{u"n"_s, hours}}));
        QVERIFY(s.player.daily_score(today).has_value());
        // The round is kept as the day's score and must not earn stage stars.
        QVERIFY(s.player.stars_map().isEmpty());

        QTest::mouseClick(result->findChild<QPushButton *>(u"Calendar"_s), Qt::LeftButton);
        QVERIFY(d.s->settle());
        QCOMPARE(s.router.current(), u"daily"_s);
        QWidget *daily = s.router.screen();
        // The button stays in the widget tree and is only hidden, which is why it can be looked up
        // and asked.
        QVERIFY(!daily->findChild<QPushButton *>(u"Play"_s)->isVisible());
        const QString score = Locale::format_number(*s.player.daily_score(today));
        QCOMPARE(text_of(daily, u"DailyState"_s),
                 Translations::text(u"DAILY_STATE_DONE"_s, {{u"n"_s, score}, {u"total"_s, u"5"_s}}));
        QCOMPARE(daily->findChild<DailyCalendar *>(u"ThisMonth"_s)->mark(today.day()),
                 DailyStreak::Mark::Played);
    }

    void the_calendar_shows_this_month_and_the_last()
    {
        Device d = device(u"ar"_s);
        Services &s = d.services();
        const QDate today = s.game.today();
        // Days 3 and 1 back are played and day 2 back is left as a gap. No rest days are chosen,
        // so the gap counts as missed and cuts the streak to 1; today is still open and adds
        // nothing.
        QVERIFY(s.player.record_daily(played(today.addDays(-3), 5)));
        QVERIFY(s.player.record_daily(played(today.addDays(-1), 2)));
        QVERIFY(d.s->open(u"daily"_s));
        QWidget *daily = s.router.screen();
        auto *last = daily->findChild<DailyCalendar *>(u"LastMonth"_s);
        auto *now = daily->findChild<DailyCalendar *>(u"ThisMonth"_s);
        QVERIFY(last && now);
        QCOMPARE(now->month(), QDate(today.year(), today.month(), 1));
        QCOMPARE(last->month(), now->month().addMonths(-1));
        // Near the start of a month the days looked at fall into two calendars: with today on the
        // 2nd, yesterday is in this month but 3 days back is in the last.
        auto mark_of = [&](const QDate &day) {
            return (day.month() == today.month() ? now : last)->mark(day.day());
        };
        QCOMPARE(mark_of(today.addDays(-3)), DailyStreak::Mark::Played);
        QCOMPARE(mark_of(today.addDays(-2)), DailyStreak::Mark::Missed);
        QCOMPARE(mark_of(today.addDays(-1)), DailyStreak::Mark::Played);
        QCOMPARE(mark_of(today), DailyStreak::Mark::Open);
        QCOMPARE(text_of(daily, u"Streak"_s), Translations::text(u"DAILY_STREAK"_s, {{u"n"_s, u"1"_s}}));
        // Heard as counts: the days played and missed that fall in this month.
        auto in_month = [&today](const QList<int> &back) {
            // With today on the 2nd, the offsets 1 and 3 count as 1 and the offset 2 counts as 0,
            // because the day two back is the last of the month before.
            return QString::number(std::count_if(back.cbegin(), back.cend(), [&today](int days) {
                return today.addDays(-days).month() == today.month();
            }));
        };
        // The month takes its standalone Arabic name, while QString::number writes the year in
        // plain digits whatever the locale.
        const QString month =
            QLocale(u"ar"_s).standaloneMonthName(today.month()) + u' ' + QString::number(today.year());
        const QVariantMap counts{{u"month"_s, month},
                                 {u"played"_s, in_month({1, 3})},
                                 {u"rest"_s, u"0"_s},
                                 {u"saved"_s, u"0"_s},
                                 {u"missed"_s, in_month({2})}};
        QCOMPARE(now->accessibleName(), Translations::text(u"A11Y_CALENDAR_MONTH"_s, counts));
        // Weeks read right to left in Arabic: the next day of the same week stands to the left.
        const int day = now->day_rect(1).top() == now->day_rect(2).top() ? 1 : 2;
        QCOMPARE(now->day_rect(day + 1).top(), now->day_rect(day).top());
        QVERIFY(now->day_rect(day + 1).center().x() < now->day_rect(day).center().x());
    }

    // Two rest days at most, kept with the player; a third is refused with a word why.
    // Told apart without colour: the same day under each mark, drawn in grey, has a shape of its own.
    void the_marks_differ_in_shape_as_well_as_colour()
    {
        using Mark = DailyStreak::Mark;
        const QList<Mark> marks{Mark::Played, Mark::Rest, Mark::Saved, Mark::Missed, Mark::Open};
        // A fixed date keeps the picture the same on whatever day the test runs. It is a Monday
        // and the week starts on Monday, so day 1 takes the first column.
        const QDate first(2027, 3, 1);
        // Where the first day's cell is darker than the page, whatever its colour.
        const auto shape = [&first](Mark mark) {
            DailyCalendar calendar;
            calendar.set_month(first, {{first, mark}}, u"March"_s, QStringList(7, u"x"_s), Qt::Monday);
            calendar.resize(calendar.sizeHint());
            QImage shot(calendar.size(), QImage::Format_ARGB32);
            // A new QImage holds undefined pixels; the white ground gives the grey threshold below
            // something known to compare with.
            shot.fill(Qt::white);
            calendar.render(&shot);
            // The cell is widened to whole pixels, so its border is included. The two lists
            // compared later must be equally long, as they are read index by index.
            const QRect cell = calendar.day_rect(1).toAlignedRect();
            QList<bool> inked;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    inked << (qGray(shot.pixel(x, y)) < 200);
            return inked;
        };
        for (int a = 0; a < marks.size(); ++a) {
            for (int b = a + 1; b < marks.size(); ++b) {
                const QList<bool> one = shape(marks.at(a)), other = shape(marks.at(b));
                QCOMPARE(one.size(), other.size());
                int differing = 0;
                for (qsizetype i = 0; i < one.size(); ++i)
                    differing += one.at(i) != other.at(i);
                // More than a fiftieth of the cell has to differ: a cell of 40 by 40 pixels has
                // 1600, so at least 33 must.
                QVERIFY2(differing > one.size() / 50, qPrintable(u"marks %1 and %2"_s.arg(a).arg(b)));
            }
        }
    }

    void rest_days_are_chosen_in_the_settings()
    {
        Device d = device();
        Services &s = d.services();
        QVERIFY(d.s->open(u"settings"_s));
        QWidget *settings = s.router.screen();
        // QVERIFY returns from the lambda only, so after a failed press the test itself carries on
        // to its next check.
        auto press = [settings](int weekday) {
            auto *button = settings->findChild<QPushButton *>(u"Rest_%1"_s.arg(weekday));
            QVERIFY(button);
            button->click();
        };
        press(Qt::Saturday);
        press(Qt::Sunday);
        QCOMPARE(s.player.rest_days(), (QSet<int>{Qt::Saturday, Qt::Sunday}));
        QVERIFY(!s.router.current_toast());
        // With two days already chosen, the third must leave the stored set alone, put its own
        // button back to unchecked and raise a toast.
        press(Qt::Monday);
        QCOMPARE(s.player.rest_days(), (QSet<int>{Qt::Saturday, Qt::Sunday}));
        QVERIFY(!settings->findChild<QPushButton *>(u"Rest_1"_s)->isChecked());
        QVERIFY(s.router.current_toast());
        QCOMPARE(AutoText::key_of(s.router.current_toast()->label()), u"DAILY_REST_MAX"_s);
        press(Qt::Sunday);
        QCOMPARE(s.player.rest_days(), QSet<int>{Qt::Saturday});
        QVERIFY(settings->findChild<QPushButton *>(u"Rest_6"_s)->isChecked());
        // A second Player on the same file shows that the choice was written to storage and not
        // just held in memory.
        Player again(s.player.storage_path());
        QCOMPARE(again.rest_days(), QSet<int>{Qt::Saturday});
    }

    // The clock set back below the last played day: the screen says why there is nothing to play.
    void a_clock_set_back_offers_no_round()
    {
        Device d = device();
        Services &s = d.services();
        const QDate today = s.game.today();
        // A round recorded two days ahead of the clock looks the same as a clock set back after
        // playing.
        QVERIFY(s.player.record_daily(played(today.addDays(2), 4)));
        QVERIFY(d.s->open(u"daily"_s));
        QWidget *daily = s.router.screen();
        QVERIFY(!daily->findChild<QPushButton *>(u"Play"_s)->isVisible());
        QCOMPARE(text_of(daily, u"DailyState"_s), Translations::text(u"DAILY_EARLIER_DATE"_s));
        QCOMPARE(s.player.daily_days().size(), 1);
    }

    void the_menu_shows_the_days_score_and_streak()
    {
        Device d = device();
        Services &s = d.services();
        const QDate today = s.game.today();
        QVERIFY(s.player.record_daily(played(today.addDays(-1), 5)));
        QVERIFY(d.s->open(u"main_menu"_s));
        QWidget *menu = s.router.screen();
        QCOMPARE(text_of(menu, u"DailyStreak"_s), Translations::text(u"DAILY_STREAK"_s, {{u"n"_s, u"1"_s}}));
        // The menu is already open when today's round is recorded, so its button and streak must
        // update in place. Yesterday and today together make a streak of 2.
        QVERIFY(s.player.record_daily(played(today, 3)));
        QCOMPARE(menu->findChild<QPushButton *>(u"Daily"_s)->text(),
                 Translations::text(u"MENU_DAILY_DONE"_s, {{u"n"_s, u"3"_s}, {u"total"_s, u"5"_s}}));
        QCOMPARE(text_of(menu, u"DailyStreak"_s), Translations::text(u"DAILY_STREAK"_s, {{u"n"_s, u"2"_s}}));
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in this .cpp and not in a
// header.
QTEST_MAIN(TestDailyScreen)
#include "test_daily_screen.moc"
