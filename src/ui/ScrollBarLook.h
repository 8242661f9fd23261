#pragma once

#include <QRect>
#include <QStyle>

class QPainter;
class QStyleOptionSlider;

// The game's scroll bar: a slim rounded thumb on a faint track, no arrow buttons. The geometry is
// the style's for hit tests and dragging as well as for painting, so what is drawn is what is grabbed.
class ScrollBarLook {
public:
    static constexpr int EXTENT = 10;
    static constexpr int MIN_THUMB = 48;

    static QRect sub_control_rect(const QStyleOptionSlider &bar, QStyle::SubControl control);
    static void paint(QPainter &p, const QStyleOptionSlider &bar);
};
