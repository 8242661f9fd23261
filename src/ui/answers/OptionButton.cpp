/*
 * Paints a choice button in layers: the style's box, then a verdict glyph if a mark is set, then
 * the wrapped label. Sizing has two modes. A text option derives its height from its width, while
 * a positive preferred height from set_picture_heights() turns that off and sets the height hint
 * directly.
 */
#include "ui/answers/OptionButton.h"

#include "ui/GameStyle.h"
#include "ui/LayoutScale.h"
#include "ui/Scaled.h"
#include "ui/ThemeBuilder.h"
#include "ui/UIDraw.h"
#include "ui/Variation.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {
constexpr int WRAP = Qt::AlignCenter | Qt::TextWordWrap;
}

OptionButton::OptionButton(QWidget *parent) : QPushButton(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QMarginsF OptionButton::content_margins() const
{
    const auto look = ThemeBuilder::button_look(Variation::of(this));
    // Measured in the normal state whatever the current one, so that a change of state does not
    // alter the size asked for.
    return ThemeBuilder::button_state_box(look, ThemeBuilder::ButtonState::Normal).content;
}

int OptionButton::heightForWidth(int width) const
{
    const QMarginsF m = content_margins();
    // A width smaller than the margins still leaves 1 pixel to wrap in, and the very tall
    // rectangle keeps the height from limiting the text.
    const int room = std::max(1, int(width - m.left() - m.right()));
    const QRect wrapped = fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20), WRAP, text());
    return std::max(minimumHeight(), int(wrapped.height() + m.top() + m.bottom()));
}

void OptionButton::set_picture_heights(int least, int preferred)
{
    _preferred_height = preferred;
    Scaled::set_minimum_height(this, least);
    updateGeometry();
}

QSize OptionButton::sizeHint() const
{
    if (_preferred_height > 0)
        return {minimumSizeHint().width(), std::max(minimumHeight(), LayoutScale::px(_preferred_height))};
    const QMarginsF m = content_margins();
    // A label 900 pixels long asks for 420 plus the margins, and its height then comes from
    // wrapping at that width.
    const int natural = std::min(fontMetrics().horizontalAdvance(text()), WIDEST_TEXT);
    const int width = int(natural + m.left() + m.right());
    return {width, heightForWidth(width)};
}

QSize OptionButton::minimumSizeHint() const
{
    const QMarginsF m = content_margins();
    return {int(m.left() + m.right()) + fontMetrics().averageCharWidth() * 4, minimumHeight()};
}

void OptionButton::set_mark(Mark mark)
{
    _mark = mark;
    update();
}

QPointF OptionButton::mark_centre(const QSizeF &size, Qt::LayoutDirection direction)
{
    const qreal inset = 8 + GLYPH_RADIUS;
    const qreal x = direction == Qt::RightToLeft ? size.width() - inset : inset;
    // With an inset of 8 + 15 = 23, a button 200 wide has its mark at x = 23, or at 177 from right
    // to left. The box's depth is taken off before halving, which lifts the centre by half that
    // depth.
    return {x, (size.height() - ButtonBox::button_box({}, {}, false).depth) / 2};
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString label = option.text;
    // The label is taken out before the style draws, or it would appear twice: once by the style
    // and once wrapped below.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    if (_mark != Mark::None)
        UIDraw::verdict_glyph(painter, mark_centre(size(), layoutDirection()), GLYPH_RADIUS,
                              _mark == Mark::Right);
    if (label.isEmpty())
        return;
    const auto look = ThemeBuilder::button_look(Variation::of(this));
    const auto state = GameStyle::button_state(option);
    // Unlike the measuring, painting uses the current state's box, so the label follows that
    // state's margins.
    const ButtonBox box = ThemeBuilder::button_state_box(look, state);
    painter.setPen(ThemeBuilder::button_text(look, state));
    painter.drawText(QRectF(rect()).marginsRemoved(box.content), WRAP, label);
}
