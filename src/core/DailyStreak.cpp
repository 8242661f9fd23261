/*
 * Walks the calendar once from the first valid played day to today, marking the days and keeping
 * the running length and savers. Missed days collect in a gap, which close_gap settles when the
 * next played day or the end of the walk shows its full size. The constructor does all the
 * counting.
 */
#include "core/DailyStreak.h"

#include <algorithm>

DailyStreak::DailyStreak(const QSet<QDate> &played, const QSet<int> &rest_weekdays, const QDate &today)
    : _rest(rest_weekdays), _today(today)
{
    QList<QDate> days;
    for (const QDate &day : played) {
        if (day.isValid())
            days.append(day);
    }
    if (days.isEmpty())
        return;
    std::sort(days.begin(), days.end());
    if (!_today.isValid() || _today < days.last())
        _today = days.last();

    QList<QDate> gap;
    for (QDate day = days.first(); day <= _today; day = day.addDays(1)) {
        if (played.contains(day)) {
            // Settled before this day is counted, so that after a broken streak the length starts
            // again at 1 here.
            close_gap(gap);
            gap.clear();
            _marks.insert(day, Mark::Played);
            ++_length;
            ++_counted;
            if (_counted % SAVER_EVERY == 0)
                _savers = std::min(_savers + 1, SAVERS_KEPT);
        } else if (day == _today) {
            _marks.insert(day, Mark::Open);
        } else if (_rest.contains(day.dayOfWeek())) {
            _marks.insert(day, Mark::Rest);
        } else {
            gap.append(day);
        }
    }
    // Missed days before today weigh now already: a saver covers yesterday even while today is open.
    close_gap(gap);
}

void DailyStreak::close_gap(const QList<QDate> &gap)
{
    if (gap.isEmpty())
        return;
    if (gap.size() == 1 && _savers > 0) {
        --_savers;
        _marks.insert(gap.first(), Mark::Saved);
        return;
    }
    for (const QDate &day : gap)
        _marks.insert(day, Mark::Missed);
    _length = 0;
    _counted = 0;
}
