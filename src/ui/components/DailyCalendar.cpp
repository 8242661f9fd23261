/*
 * Paints one month as a title, a line of weekday names and a grid of day numbers on coloured
 * marks. set_month() stores the data, and the geometry is worked out afresh from it and the
 * widget's width whenever it is needed. column_of() is the base of both rows() and day_rect(), so
 * the height asked for and the cells painted agree.
 */
#include "ui/components/DailyCalendar.h"

#include "core/Locale.h"
#include "ui/GameFonts.h"
#include "ui/LayoutScale.h"
#include "ui/UITokens.h"

#include <QPainter>

DailyCalendar::DailyCalendar(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DailyCalendar::set_month(const QDate &first, const QMap<QDate, DailyStreak::Mark> &marks,
                              const QString &title, const QStringList &weekdays, int week_start)
{
    // Any day of the month may be passed; the grid arithmetic needs the first.
    _first = QDate(first.year(), first.month(), 1);
    _marks = marks;
    _title = title;
    _weekdays = weekdays;
    _week_start = std::clamp(week_start, int(Qt::Monday), int(Qt::Sunday));
    // Months differ in their number of rows, so the layout must ask for the height again.
    updateGeometry();
    update();
}

QColor DailyCalendar::colour_of(DailyStreak::Mark mark)
{
    switch (mark) {
    case DailyStreak::Mark::Played:
        return UITokens::SUCCESS;
    case DailyStreak::Mark::Rest:
        return UITokens::TEAL;
    case DailyStreak::Mark::Saved:
        return UITokens::ACCENT;
    case DailyStreak::Mark::Missed:
        return UITokens::DISABLED;
    case DailyStreak::Mark::Open:
        return UITokens::PRIMARY;
    case DailyStreak::Mark::None:
        break;
    }
    return UITokens::SURFACE_ALT;
}

QChar DailyCalendar::glyph_of(DailyStreak::Mark mark)
{
    switch (mark) {
    case DailyStreak::Mark::Played:
        return QChar(0x25CF); // a full circle
    case DailyStreak::Mark::Rest:
        return QChar(0x25A0); // a square
    case DailyStreak::Mark::Saved:
        return QChar(0x2605); // a star
    case DailyStreak::Mark::Missed:
        return QChar(0x2298); // a struck-through circle
    case DailyStreak::Mark::Open:
    case DailyStreak::Mark::None:
        break;
    }
    // Open and None share the ring, so the glyph alone does not tell them apart.
    return QChar(0x25CB); // a ring
}

int DailyCalendar::column_of(const QDate &day) const
{
    // Adding 7 keeps the remainder from going negative. In a week that starts on Sunday (7),
    // Monday gives (1 - 7 + 7) % 7 = 1 and Sunday gives 0.
    return (day.dayOfWeek() - _week_start + 7) % 7;
}

int DailyCalendar::rows() const
{
    // Adding 6 rounds up to whole weeks: 31 days starting in column 6 need 43 / 7 = 6 rows, and 28
    // days starting in column 0 need 34 / 7 = 4.
    return (column_of(_first) + _first.daysInMonth() + 6) / 7;
}

qreal DailyCalendar::cell() const
{
    // Cells shrink to share a narrow widget but do not grow past CELL on a wide one; left()
    // centres what remains.
    return std::min<qreal>(LayoutScale::pxf(CELL), width() / 7.0);
}

qreal DailyCalendar::left() const
{
    return (width() - 7 * cell()) / 2;
}

QRectF DailyCalendar::day_rect(int day) const
{
    // With the first in column 3, day 10 has index 12: row 1, column 5, or column 1 when mirrored.
    // Painting is not mirrored by Qt, so the column is turned round by hand.
    const int index = column_of(_first) + day - 1;
    int column = index % 7;
    if (layoutDirection() == Qt::RightToLeft)
        column = 6 - column;
    const int row = index / 7;
    const qreal top = LayoutScale::pxf(TITLE_HEIGHT + WEEKDAY_HEIGHT) + row * cell();
    return QRectF(left() + column * cell(), top, cell(), cell());
}

QSize DailyCalendar::sizeHint() const
{
    return QSize(LayoutScale::px(7 * CELL), LayoutScale::px(TITLE_HEIGHT + WEEKDAY_HEIGHT + rows() * CELL));
}

QSize DailyCalendar::minimumSizeHint() const
{
    // The height does not shrink with the width, so a narrow calendar has smaller cells and some
    // room below them.
    return QSize(LayoutScale::px(NARROWEST), sizeHint().height());
}

void DailyCalendar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = cell();
    const qreal title_h = LayoutScale::pxf(TITLE_HEIGHT);
    p.setPen(UITokens::INK);
    p.setFont(GameFonts::bold(LayoutScale::text_px(TITLE_FONT)));
    p.drawText(QRectF(0, 0, width(), title_h), Qt::AlignCenter, _title);

    p.setPen(UITokens::INK_SOFT);
    p.setFont(GameFonts::regular(LayoutScale::text_px(WEEKDAY_FONT)));
    // The names are drawn only when there are exactly seven.
    for (int i = 0; i < 7 && _weekdays.size() == 7; ++i) {
        // The list must begin with Monday whatever the week start is: for a start on Sunday (7)
        // the first column takes index 6 and the next index 0.
        const int weekday = (_week_start - 1 + i) % 7; // 0 is Monday
        const int column = layoutDirection() == Qt::RightToLeft ? 6 - i : i;
        p.drawText(QRectF(left() + column * side, title_h, side, LayoutScale::pxf(WEEKDAY_HEIGHT)),
                   Qt::AlignCenter, _weekdays.at(weekday));
    }

    p.setFont(GameFonts::bold(LayoutScale::text_px(DAY_FONT)));
    // Before set_month() the date is invalid and has 0 days, so no day is drawn.
    for (int day = 1; day <= _first.daysInMonth(); ++day) {
        const QRectF box = day_rect(day);
        const DailyStreak::Mark how = mark(day);
        paint_mark(p, box, how);
        // Together with the check below, only Played and Rest keep the SURFACE colour for their
        // number; the others use INK.
        p.setPen(how == DailyStreak::Mark::None || how == DailyStreak::Mark::Open ? UITokens::INK
                                                                                  : UITokens::SURFACE);
        if (how == DailyStreak::Mark::Missed || how == DailyStreak::Mark::Saved)
            p.setPen(UITokens::INK);
        p.drawText(box, Qt::AlignCenter, Locale::format_number(day));
    }
}

void DailyCalendar::paint_mark(QPainter &p, const QRectF &box, DailyStreak::Mark how) const
{
    const qreal side = box.width();
    // A margin of 8% on each side keeps neighbouring marks apart.
    const QRectF dot = box.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08);
    const QColor colour = colour_of(how);
    p.save();
    if (how == DailyStreak::Mark::Open) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, LayoutScale::pxf(4)));
    } else {
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
    }
    if (how == DailyStreak::Mark::Rest)
        p.drawRoundedRect(dot, side * 0.14, side * 0.14);
    else
        p.drawEllipse(dot);
    if (how == DailyStreak::Mark::Missed) {
        // Struck through, from the end of the reading direction's top to the start's bottom.
        p.setPen(QPen(UITokens::INK_SOFT, LayoutScale::pxf(3), Qt::SolidLine, Qt::RoundCap));
        const qreal inset = side * 0.22;
        p.drawLine(QPointF(dot.right() - inset, dot.top() + inset),
                   QPointF(dot.left() + inset, dot.bottom() - inset));
    } else if (how == DailyStreak::Mark::Saved) {
        // A small star at the top corner, ringed so that it stands off the dot.
        const qreal r = side * 0.17;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The centre lies 0.6 r inside the dot's edges, so the star sticks out by 0.4 r, or 0.068
        // of the side. That is less than the 0.08 margin, so its points stay within the cell.
        const QPointF centre(rtl ? dot.left() + r * 0.6 : dot.right() - r * 0.6, dot.top() + r * 0.6);
        QPolygonF star;
        // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The
        // first is at -90 degrees, which points up because y grows downwards.
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 == 0 ? r : r * 0.45;
            const qreal angle = -M_PI / 2 + i * M_PI / 5;
            star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        }
        p.setPen(QPen(UITokens::SURFACE, LayoutScale::pxf(2)));
        p.setBrush(UITokens::INK);
        p.drawPolygon(star);
    }
    p.restore();
}
