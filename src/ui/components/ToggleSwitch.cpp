#include "ui/components/ToggleSwitch.h"

#include "services/Translations.h"
#include "ui/ButtonBox.h"
#include "ui/Spoken.h"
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
    const int text_w = text().isEmpty() ? 0 : fm.horizontalAdvance(text()) + GAP;
    return QSize(PAD_X + text_w + TRACK.width() + PAD_X, std::max(fm.height(), TRACK.height()) + 2 * PAD_Y);
}

QSize ToggleSwitch::minimumSizeHint() const
{
    return QSize(TRACK.width() + 2 * PAD_X, TRACK.height() + 2 * PAD_Y);
}

QRectF ToggleSwitch::track_rect(const QSizeF &size, Qt::LayoutDirection direction)
{
    const qreal y = (size.height() - TRACK.height()) / 2;
    const qreal x = direction == Qt::RightToLeft ? PAD_X : size.width() - TRACK.width() - PAD_X;
    return QRectF(QPointF(x, y), QSizeF(TRACK));
}

QPointF ToggleSwitch::knob_centre(const QRectF &track, bool on)
{
    return QPointF(track.left() + (on ? 63 : 25), track.center().y());
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = track_rect(size(), layoutDirection());
    const bool on = isChecked();

    // The text fills the room before the track, starting on the reading side. The painter mirrors
    // horizontal alignment in a right-to-left layout, so "leading" is the right edge there.
    QRectF text_box = rect().adjusted(PAD_X, PAD_Y, -PAD_X, -PAD_Y);
    if (layoutDirection() == Qt::RightToLeft)
        text_box.setLeft(track.right() + GAP);
    else
        text_box.setRight(track.left() - GAP);
    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(font());
    p.drawText(text_box, Qt::AlignVCenter | Qt::AlignLeading,
               fontMetrics().elidedText(text(), Qt::ElideRight, int(text_box.width())));

    // Track: the edge colour as the whole pill, the face lifted off its bottom 4 px.
    const qreal r = TRACK.height() / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(on ? SUCCESS_DARK : DISABLED_DARK);
    p.drawRoundedRect(track, r, r);
    p.setBrush(on ? SUCCESS : DISABLED);
    p.drawRoundedRect(track.adjusted(0, 0, 0, -4), r, r);

    const QPointF knob = knob_centre(track, on);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.12f));
    p.drawEllipse(knob + QPointF(0, 2), KNOB_RADIUS, KNOB_RADIUS);
    p.setBrush(Qt::white);
    p.drawEllipse(knob + QPointF(0, -1), KNOB_RADIUS, KNOB_RADIUS);

    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        const QRectF ring = track.adjusted(-PAD_X, -PAD_X, PAD_X, PAD_X);
        ButtonBox::paint_focus_ring(p, ring, ring.height() / 2);
    }
}
