/*
 * Computes where the parts of a scroll bar lie and paints them. thumb_of() turns range, page and
 * position into a start and a length along the bar, sub_control_rect() lays these out for either
 * orientation, and paint() takes its thumb from there too.
 */
#include "ui/ScrollBarLook.h"

#include "ui/UITokens.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

namespace {

// Pixels along the bar, counted from its beginning.
struct Thumb {
    int start = 0;
    int length = 0;
};

Thumb thumb_of(const QStyleOptionSlider &bar, int track)
{
    const qint64 range = qint64(bar.maximum) - bar.minimum;
    // With nothing to scroll, the thumb fills the whole track.
    if (range <= 0 || track <= 0)
        return {0, track};
    const qint64 page = std::max(1, bar.pageStep);
    // Range 900, page 100 and track 500 give 500 * 100 / 1000 = 50; a page of 50 would give 26 and
    // is raised to 48 so that it can still be grabbed. The 64-bit product cannot overflow on long
    // pages.
    const int length =
        int(std::clamp<qint64>(track * page / (range + page), ScrollBarLook::MIN_THUMB, track));
    // Only the track left beside the thumb is travelled: halfway through, the thumb of 50 starts
    // at 225 and ends at 275.
    const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                                      track - length, bar.upsideDown);
    return {start, length};
}

} // namespace

QRect ScrollBarLook::sub_control_rect(const QStyleOptionSlider &bar, QStyle::SubControl control)
{
    const QRect r = bar.rect;
    const bool across = bar.orientation == Qt::Horizontal;
    const int track = across ? r.width() : r.height();
    const Thumb thumb = thumb_of(bar, track);
    const auto along = [&](int from, int length) {
        return across ? QRect(r.x() + from, r.y(), length, r.height())
                      : QRect(r.x(), r.y() + from, r.width(), length);
    };
    switch (control) {
    case QStyle::SC_ScrollBarGroove:
        return r;
    case QStyle::SC_ScrollBarSlider:
        return along(thumb.start, thumb.length);
    case QStyle::SC_ScrollBarSubPage:
        return along(0, thumb.start);
    case QStyle::SC_ScrollBarAddPage:
        return along(thumb.start + thumb.length, track - thumb.start - thumb.length);
    default:
        return {}; // no arrow buttons, no first/last buttons
    }
}

void ScrollBarLook::paint(QPainter &p, const QStyleOptionSlider &bar)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Drawn 2 px inside the area that reacts to the mouse, so a bar 10 px thick shows a 6 px track
    // with a radius of 3.
    const QRectF track = QRectF(bar.rect).adjusted(2, 2, -2, -2);
    const qreal round = std::min(track.width(), track.height()) / 2;
    QColor faint = UITokens::PRIMARY;
    faint.setAlphaF(0.12f);
    p.setBrush(faint);
    p.drawRoundedRect(track, round, round);
    QColor thumb = UITokens::PRIMARY;
    thumb.setAlphaF((bar.state & QStyle::State_Sunken) ? 0.85f : 0.55f);
    p.setBrush(thumb);
    p.drawRoundedRect(QRectF(sub_control_rect(bar, QStyle::SC_ScrollBarSlider)).adjusted(2, 2, -2, -2), round,
                      round);
    p.restore();
}
