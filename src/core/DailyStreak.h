#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QSet>

// The daily streak, counted from the days on which the player finished the daily round and nothing
// else: the clock only says which day is today, so a clock moved back or forth never adds a day or
// removes one. Counted again whenever asked, so that the days alone are what is stored and synced.
//
// - A day with a finished round counts. A rest day (one of the player's chosen weekdays) without one
//   neither counts nor breaks the streak; rest days inside a gap are passed over.
// - Every seventh counted day of a streak earns a saver, two at most kept. A gap of one missed day
//   spends a saver and the streak goes on; a longer gap, or one without a saver, ends the streak.
// - Today is open until it is played, so the streak shown in the morning is yesterday's. A today
//   earlier than the last played day (a clock set back, a flight west) is read as that day.
class DailyStreak {
public:
    static constexpr int SAVER_EVERY = 7;
    static constexpr int SAVERS_KEPT = 2;
    static constexpr int REST_DAYS_MAX = 2;

    enum class Mark { None, Played, Rest, Saved, Missed, Open };

    DailyStreak(const QSet<QDate> &played, const QSet<int> &rest_weekdays, const QDate &today);

    int length() const { return _length; }
    int savers() const { return _savers; }
    // How a day stands: None before the first played day and after today.
    Mark mark(const QDate &day) const { return _marks.value(day, Mark::None); }
    // The day the streak is read on: today, or the last played day when today lies before it.
    QDate today() const { return _today; }

private:
    void close_gap(const QList<QDate> &gap);

    QSet<int> _rest;
    QDate _today;
    QMap<QDate, Mark> _marks;
    int _length = 0;
    int _counted = 0; // counted days since the streak began, for the savers
    int _savers = 0;
};
