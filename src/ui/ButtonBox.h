#pragma once

#include <QColor>
#include <QMarginsF>
#include <QRectF>

class QPainter;

// The chunky box every button of the game stands on: a rounded face over a darker bottom edge.
// Pressing thins the edge and moves the content down by the same amount, so that the box keeps
// its height and the button seems to sink.
struct ButtonBox {
    QColor face;
    QColor edge;
    qreal radius = 0;
    qreal depth = 0;   // height of the bottom edge
    QMarginsF content; // inner margins around text and icon

    static ButtonBox button_box(const QColor &face, const QColor &edge, bool pressed);

    void paint(QPainter &p, const QRectF &rect) const;
    // The keyboard focus, drawn the same on every look: a dark band with a white line inside it, so
    // that it stands out on light and dark faces alike.
    static void paint_focus_ring(QPainter &p, const QRectF &rect, qreal radius);

    static constexpr qreal FOCUS_RING = 4;

    static QColor lightened(const QColor &c, qreal amount);
    static QColor darkened(const QColor &c, qreal amount);
};
