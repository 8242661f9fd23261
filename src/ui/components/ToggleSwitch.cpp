#include "ui/components/ToggleSwitch.h"

#include "services/Translations.h"
#include "ui/ButtonBox.h"
#include "ui/LayoutScale.h"
#include "ui/Spoken.h"
#include "ui/TextFit.h"
#include "ui/UITokens.h"

#include <QPainter>

using namespace Qt::StringLiterals;

using namespace UITokens;

ToggleSwitch::ToggleSwitch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::toggled, this, qOverload<>(&QWidget::update));
    // The name is the caption; the state is said after it.
    const auto state = [this] { return Translations::text(isChecked() ? u"A11Y_ON"_s : u"A11Y_OFF"_s); };
    Spoken::description(this, state);
    connect(this, &QAbstractButton::toggled, this, [this, state] { Spoken::description(this, state); });
}

QSize ToggleSwitch::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const QSize track = LayoutScale::size(TRACK);
    const int pad_x = LayoutScale::px(PAD_X);
    const int text_w = text().isEmpty() ? 0 : fm.horizontalAdvance(text()) + LayoutScale::px(GAP);
    return QSize(pad_x + text_w + track.width() + pad_x,
                 std::max(fm.height(), track.height()) + 2 * LayoutScale::px(PAD_Y));
}

QSize ToggleSwitch::minimumSizeHint() const
{
    const QSize track = LayoutScale::size(TRACK);
    return QSize(track.width() + 2 * LayoutScale::px(PAD_X), track.height() + 2 * LayoutScale::px(PAD_Y));
}

QRectF ToggleSwitch::track_rect(const QSizeF &size, Qt::LayoutDirection direction)
{
    const QSizeF track = QSizeF(TRACK) * LayoutScale::factor();
    const qreal pad = LayoutScale::pxf(PAD_X);
    const qreal y = (size.height() - track.height()) / 2;
    const qreal x = direction == Qt::RightToLeft ? pad : size.width() - track.width() - pad;
    return QRectF(QPointF(x, y), track);
}

QPointF ToggleSwitch::knob_centre(const QRectF &track, bool on)
{
    return QPointF(track.left() + LayoutScale::pxf(on ? 63 : 25), track.center().y());
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = track_rect(size(), layoutDirection());
    const bool on = isChecked();

    // The text fills the room before the track, starting on the reading side. The painter mirrors
    // horizontal alignment in a right-to-left layout, so "leading" is the right edge there.
    const qreal pad_x = LayoutScale::pxf(PAD_X);
    const qreal pad_y = LayoutScale::pxf(PAD_Y);
    QRectF text_box = rect().adjusted(pad_x, pad_y, -pad_x, -pad_y);
    if (layoutDirection() == Qt::RightToLeft)
        text_box.setLeft(track.right() + LayoutScale::pxf(GAP));
    else
        text_box.setRight(track.left() - LayoutScale::pxf(GAP));
    // The caption never loses letters: it wraps between words, and is set smaller where it would not fit.
    constexpr int flags = Qt::AlignVCenter | Qt::AlignLeading | Qt::TextWordWrap;
    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(TextFit::fitted(font(), text(), text_box.size(), flags, LayoutScale::text_factor()));
    p.drawText(text_box, flags, text());

    // Track: the edge colour as the whole pill, the face lifted off its bottom 4 px.
    const qreal r = track.height() / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(on ? SUCCESS_DARK : DISABLED_DARK);
    p.drawRoundedRect(track, r, r);
    p.setBrush(on ? SUCCESS : DISABLED);
    p.drawRoundedRect(track.adjusted(0, 0, 0, -LayoutScale::pxf(4)), r, r);

    const QPointF knob = knob_centre(track, on);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.12f));
    const qreal knob_r = LayoutScale::pxf(KNOB_RADIUS);
    p.drawEllipse(knob + QPointF(0, LayoutScale::pxf(2)), knob_r, knob_r);
    p.setBrush(Qt::white);
    p.drawEllipse(knob + QPointF(0, -LayoutScale::pxf(1)), knob_r, knob_r);

    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        const QRectF ring = track.adjusted(-pad_x, -pad_x, pad_x, pad_x);
        ButtonBox::paint_focus_ring(p, ring, ring.height() / 2);
    }
}
