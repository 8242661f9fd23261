#include "ui/ButtonBox.h"

#include "ui/LayoutScale.h"
#include "ui/UITokens.h"

#include <QPainter>
#include <QPainterPath>

ButtonBox ButtonBox::button_box(const QColor &face, const QColor &edge, bool pressed)
{
    ButtonBox box;
    box.face = face;
    box.edge = edge;
    // Whole pixels, so that a pressed box sinks its content by exactly what its edge lost.
    const qreal full = LayoutScale::px(UITokens::BUTTON_DEPTH);
    box.radius = LayoutScale::pxf(UITokens::RADIUS);
    box.depth = pressed ? LayoutScale::px(2) : full;
    const qreal sink = full - box.depth;
    const qreal pad_x = LayoutScale::px(UITokens::BUTTON_PAD_X);
    const qreal pad_y = LayoutScale::px(UITokens::BUTTON_PAD_Y);
    box.content = QMarginsF(pad_x, pad_y + sink, pad_x, pad_y + box.depth);
    return box;
}

void ButtonBox::paint(QPainter &p, const QRectF &rect) const
{
    if (rect.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal r = std::min({radius, rect.width() / 2, rect.height() / 2});
    // The edge is the whole rounded box in the edge colour; the face covers it except for the
    // bottom band, whose height is the depth. Only the bottom border therefore shows. A box without
    // an edge paints its face alone, so that a see-through face (the toast's) is not laid twice.
    if (depth > 0) {
        p.setBrush(edge);
        p.drawRoundedRect(rect, r, r);
    }
    QRectF face_rect = rect.adjusted(0, 0, 0, -depth);
    const qreal fr = std::min({r, face_rect.width() / 2, face_rect.height() / 2});
    p.setBrush(face);
    p.drawRoundedRect(face_rect, fr, fr);
    p.restore();
}

void ButtonBox::paint_focus_ring(QPainter &p, const QRectF &rect, qreal radius)
{
    if (rect.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const qreal r = std::min({radius, rect.width() / 2, rect.height() / 2});
    const QRectF band = rect.adjusted(FOCUS_RING / 2, FOCUS_RING / 2, -FOCUS_RING / 2, -FOCUS_RING / 2);
    p.setPen(QPen(UITokens::INK, FOCUS_RING));
    p.drawRoundedRect(band, std::max<qreal>(0, r - FOCUS_RING / 2), std::max<qreal>(0, r - FOCUS_RING / 2));
    const qreal in = FOCUS_RING + 1;
    p.setPen(QPen(Qt::white, 2));
    p.drawRoundedRect(rect.adjusted(in, in, -in, -in), std::max<qreal>(0, r - in),
                      std::max<qreal>(0, r - in));
    p.restore();
}

QColor ButtonBox::lightened(const QColor &c, qreal amount)
{
    return QColor::fromRgbF(c.redF() + (1 - c.redF()) * amount, c.greenF() + (1 - c.greenF()) * amount,
                            c.blueF() + (1 - c.blueF()) * amount, c.alphaF());
}

QColor ButtonBox::darkened(const QColor &c, qreal amount)
{
    return QColor::fromRgbF(c.redF() * (1 - amount), c.greenF() * (1 - amount), c.blueF() * (1 - amount),
                            c.alphaF());
}
