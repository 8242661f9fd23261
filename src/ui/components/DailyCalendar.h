#pragma once

#include "core/DailyStreak.h"

#include <QDate>
#include <QMap>
#include <QStringList>
#include <QWidget>

class QPainter;

// One month of the daily puzzle: its name, the weekdays and every day as a mark in the colour and
// shape of how it stands (played, rest, saved, missed, today still open): the shape tells the marks
// apart for a player who cannot tell their colours. Weeks start on the language's own first
// day and read in its direction, since their order carries meaning; the digits are the game's.
class DailyCalendar : public QWidget {
    Q_OBJECT
public:
    explicit DailyCalendar(QWidget *parent = nullptr);

    // The first day of the month; the marks of its days; the short weekday names from Monday to
    // Sunday; the first day of a week (Qt::DayOfWeek).
    void set_month(const QDate &first, const QMap<QDate, DailyStreak::Mark> &marks, const QString &title,
                   const QStringList &weekdays, int week_start);

    const QDate &month() const { return _first; }
    DailyStreak::Mark mark(int day) const
    {
        return _marks.value(_first.addDays(day - 1), DailyStreak::Mark::None);
    }
    // Where a day of the month stands, in this widget (its row and column follow the week's start).
    QRectF day_rect(int day) const;
    int rows() const;

    static QColor colour_of(DailyStreak::Mark mark);
    // The character that stands for a mark's shape in a line of text (the calendar's key).
    static QChar glyph_of(DailyStreak::Mark mark);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int CELL = 64;
    // A narrow window may squeeze the days to three quarters of their room, no further.
    static constexpr int NARROWEST = 7 * CELL * 3 / 4;
    static constexpr int TITLE_HEIGHT = 52;
    static constexpr int WEEKDAY_HEIGHT = 40;
    static constexpr int DAY_FONT = 24;
    static constexpr int WEEKDAY_FONT = 20;
    static constexpr int TITLE_FONT = 28;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paint_mark(QPainter &p, const QRectF &box, DailyStreak::Mark how) const;
    int column_of(const QDate &day) const;
    qreal cell() const;
    qreal left() const;

    QDate _first = QDate(2000, 1, 1);
    QMap<QDate, DailyStreak::Mark> _marks;
    QString _title;
    QStringList _weekdays;
    int _week_start = Qt::Monday;
};
