/*
 * Dresses and paints widgets on top of the Fusion style. Polishing gives a widget its font, text
 * colour or margins by class and variation, and remembers the font and colour so that a later
 * polish can replace them without touching values set elsewhere. Qt then asks for metrics, sizes
 * and sub-rectangles, and for the drawing itself; the overrides answer for the restyled elements
 * and pass the rest to the base. Measuring and drawing both draw on ThemeBuilder, ButtonBox,
 * ScrollBarLook and LayoutScale, so a change on one side has to be matched on the other.
 */
#include "ui/GameStyle.h"
#include "ui/TextFit.h"

#include "ui/GameFonts.h"
#include "ui/LayoutScale.h"
#include "ui/OutlinedLabel.h"
#include "ui/ScrollBarLook.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QStyleOption>

using namespace Qt::StringLiterals;
using namespace UITokens;

namespace {

// The last font and colour the style gave an element, so that a later polish (a variation change,
// the first show) can tell a value set by the screen's code from one the style set itself.
const char *THEME_FONT = "_theme_font";
const char *THEME_COLOR = "_theme_color";

} // namespace

// The proxy takes ownership of the Fusion style, which handles whatever the overrides below pass
// on.
GameStyle::GameStyle() : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}

void GameStyle::polish(QPalette &palette)
{
    // The incoming palette is replaced whole, so nothing of the desktop's own colours is merged
    // in.
    palette = ThemeBuilder::palette();
}

// The casts run from the special to the general: a QPushButton is also a QAbstractButton, so
// testing the base class first would give push buttons the look of toggles.
void GameStyle::polish(QWidget *widget)
{
    // The base goes first so that the settings below have the last word.
    QProxyStyle::polish(widget);
    const QString variation = Variation::of(widget);
    if (qobject_cast<QPushButton *>(widget)) {
        // With this attribute Qt repaints the button when the mouse enters or leaves;
        // button_state() could otherwise report a hover that no repaint shows.
        widget->setAttribute(Qt::WA_Hover);
        polish_font(widget, GameFonts::bold(LayoutScale::text_px(FONT_BUTTON)));
    } else if (qobject_cast<QAbstractButton *>(widget)) {
        // Switch-style toggles: regular body text on no box.
        widget->setAttribute(Qt::WA_Hover);
        polish_font(widget, GameFonts::regular(LayoutScale::text_px(FONT_BODY)));
        polish_color(widget, QPalette::ButtonText, INK);
        polish_color(widget, QPalette::WindowText, INK);
    } else if (qobject_cast<QLabel *>(widget)) {
        const auto look = ThemeBuilder::label_look(variation);
        polish_font(widget, GameFonts::make(look.weight, LayoutScale::text_px(look.size)));
        polish_color(widget, QPalette::WindowText, look.color);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        polish_font(widget, GameFonts::regular(LayoutScale::text_px(FONT_BUTTON)));
        const int inner = LayoutScale::px(LINE_EDIT_PAD);
        // These margins keep the text off the border that drawPrimitive() strokes inside the same
        // rectangle.
        edit->setTextMargins(inner, inner, inner, inner);
    } else if (auto *area = qobject_cast<QAbstractScrollArea *>(widget)) {
        area->setFrameShape(QFrame::NoFrame);
        area->setAutoFillBackground(false);
        // The viewport is a widget of its own with its own background fill, so clearing the flag
        // on the area alone would leave it opaque.
        area->viewport()->setAutoFillBackground(false);
        // A page is no stop for the keyboard: the focus moves through its elements, and the area
        // scrolls the focused one into view by itself.
        if (qobject_cast<QScrollArea *>(area))
            area->setFocusPolicy(Qt::NoFocus);
    }
    // A scroll area paints the page it holds with the window colour; the game's pages are see-through.
    if (widget->parentWidget() && qobject_cast<QAbstractScrollArea *>(widget->parentWidget()->parentWidget()))
        widget->setAutoFillBackground(false);
}

// Gives the font unless code outside the style chose one. WA_SetFont is raised by every setFont(),
// the one below included, so the attribute alone proves nothing; the font counts as foreign only
// if it also differs from the remembered one. A label that got its font here and then changes
// variation still matches the property and takes the new font.
void GameStyle::polish_font(QWidget *widget, const QFont &font) const
{
    const QVariant mine = widget->property(THEME_FONT);
    const bool set_by_code =
        widget->testAttribute(Qt::WA_SetFont) && !(mine.isValid() && mine.value<QFont>() == widget->font());
    if (set_by_code)
        return;
    widget->setFont(font);
    // Must hold exactly the font just set: with a stale value the next polish would take the
    // style's own font for a foreign one and leave it.
    widget->setProperty(THEME_FONT, font);
}

// Applies the test of polish_font() to a palette colour, comparing the remembered colour with the
// one the widget now shows in this role.
void GameStyle::polish_color(QWidget *widget, QPalette::ColorRole role, const QColor &color) const
{
    const QVariant mine = widget->property(THEME_COLOR);
    const bool set_by_code = widget->testAttribute(Qt::WA_SetPalette) &&
                             !(mine.isValid() && mine.value<QColor>() == widget->palette().color(role));
    if (set_by_code)
        return;
    // Works on a copy of the current palette, so the other roles keep their colours.
    QPalette pal = widget->palette();
    pal.setColor(role, color);
    widget->setPalette(pal);
    widget->setProperty(THEME_COLOR, color);
}

// The order of the tests is the precedence: a held button under the mouse has both Sunken and
// MouseOver and must come out as Pressed. State_On gives a checked button the pressed look for as
// long as it stays checked.
ThemeBuilder::ButtonState GameStyle::button_state(const QStyleOption &option)
{
    if (!(option.state & State_Enabled))
        return ThemeBuilder::ButtonState::Disabled;
    if (option.state & (State_Sunken | State_On))
        return ThemeBuilder::ButtonState::Pressed;
    if (option.state & State_MouseOver)
        return ThemeBuilder::ButtonState::Hovered;
    return ThemeBuilder::ButtonState::Normal;
}

QFont GameStyle::fitted_font(QFont font, const QString &text, qreal room)
{
    const qreal wide = QFontMetricsF(font).horizontalAdvance(text);
    // Beyond this test wide > room > 0 holds, so the division below is sound. Without any room the
    // font comes back as it was.
    if (text.isEmpty() || wide <= room || room <= 0)
        return font;
    // pixelSize() is -1 for a font set in points; the size is then read, and below written, in
    // points.
    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    // Advances grow a little less than linearly with the size (hinting), so step down until it fits.
    for (qreal scaled = std::floor(size * room / wide); scaled >= 1; scaled -= 1) {
        if (font.pixelSize() > 0)
            font.setPixelSize(int(scaled));
        else
            font.setPointSizeF(scaled);
        if (QFontMetricsF(font).horizontalAdvance(text) <= room)
            break;
    }
    return font;
}

// Paints the box for the current state, then centres icon, gap and caption as one block inside the
// box's content margins.
void GameStyle::draw_push_button(const QStyleOptionButton &option, QPainter &p, const QWidget *widget) const
{
    const auto look = ThemeBuilder::button_look(Variation::of(widget));
    // An unavailable widget gets the disabled look even when its option says it is enabled, and
    // hover or press no longer show.
    const auto state =
        Variation::is_unavailable(widget) ? ThemeBuilder::ButtonState::Disabled : button_state(option);
    const ButtonBox box = ThemeBuilder::button_state_box(look, state);
    box.paint(p, option.rect);
    // Only a player moving by keys sees where the focus is; a tap moves it without a ring.
    if ((option.state & State_HasFocus) && (option.state & State_KeyboardFocusChange))
        ButtonBox::paint_focus_ring(p, option.rect, box.radius);

    // The margins belong to the state's own box, so the caption moves along when a state has
    // different ones.
    const QRectF content = QRectF(option.rect).marginsRemoved(box.content);
    const QColor color = ThemeBuilder::button_text(look, state);
    QPixmap icon;
    if (!option.icon.isNull()) {
        // The icon is requested at the screen's pixel ratio to stay sharp; without a widget the
        // paint device supplies the ratio.
        const qreal dpr = widget ? widget->devicePixelRatio() : p.device()->devicePixelRatioF();
        icon = option.icon.pixmap(option.iconSize, dpr, QIcon::Normal);
    }
    // Layout counts in logical pixels: a pixmap 48 pixels wide at ratio 2 takes 24 here.
    const QSizeF icon_size = icon.isNull() ? QSizeF() : icon.deviceIndependentSize();
    // The gap counts only between an icon and a caption; otherwise a lone one would sit off
    // centre.
    const qreal gap =
        (!icon.isNull() && !option.text.isEmpty()) ? LayoutScale::pxf(ThemeBuilder::ICON_GAP) : 0;
    const qreal room = std::max<qreal>(0, content.width() - icon_size.width() - gap);
    // A caption never loses letters: one too wide for its button is set smaller until it fits.
    const QFont font = fitted_font(widget ? widget->font() : p.font(), option.text, room);
    p.setFont(font);
    const QString &text = option.text;
    const qreal text_w = text.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(text);
    const qreal total = icon_size.width() + gap + text_w;
    const bool rtl = option.direction == Qt::RightToLeft;
    // With content from 10 and 200 wide, a 24 icon, a gap of 8 and 100 of text make 132, so x
    // starts at 10 + 68 / 2 = 44.
    qreal x = content.left() + (content.width() - total) / 2;
    // Both lambdas draw at the shared x and move it past what they drew, so the order of the calls
    // is the order from left to right.
    const auto place_icon = [&] {
        if (icon.isNull())
            return;
        // Icons take the text colour: they are drawn as masks, like the theme's font colour.
        QPixmap tinted(icon.size());
        // The ratio has to be set before the painter opens, so that the icon, which has the same
        // ratio, covers the pixmap exactly.
        tinted.setDevicePixelRatio(icon.devicePixelRatio());
        tinted.fill(Qt::transparent);
        QPainter tp(&tinted);
        tp.drawPixmap(0, 0, icon);
        // SourceIn keeps the alpha already drawn and swaps the colour; a plain fill would leave a
        // solid rectangle.
        tp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tp.fillRect(tinted.rect(), color);
        // Painting on the pixmap has to end before the pixmap serves as a source.
        tp.end();
        p.drawPixmap(QPointF(x, content.center().y() - icon_size.height() / 2), tinted);
        x += icon_size.width() + gap;
    };
    const auto place_text = [&] {
        if (text.isEmpty())
            return;
        p.setPen(color);
        // The extra pixel of width keeps rounding from clipping the last glyph.
        p.drawText(QRectF(x, content.top(), text_w + 1, content.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   text);
        x += text_w + gap;
    };
    // Right-to-left swaps the calls, which puts the icon to the right of its caption.
    if (rtl) {
        place_text();
        place_icon();
    } else {
        place_icon();
        place_text();
    }
}

// Paints track, fill and text in that order, each over the one before.
void GameStyle::draw_progress_bar(const QStyleOption *option, QPainter &p, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
    if (!bar)
        return;
    const bool on_color = Variation::of(widget) == u"OnColorProgressBar"_s;
    const QColor track = on_color ? QColor::fromRgbF(0, 0, 0, 0.2f) : SURFACE_EDGE;
    // A countdown in its last stretch turns the danger colour (no flashing: it just stays so).
    const bool warning = Variation::of(widget) == u"WarningProgressBar"_s;
    const QColor fill = on_color ? QColor(Qt::white) : warning ? DANGER_DARK : PRIMARY;
    const QRectF r = option->rect;
    const qreal radius = LayoutScale::pxf(10);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(track);
    // Capping the radius at half the height turns a low bar into a pill.
    p.drawRoundedRect(r, std::min(radius, r.height() / 2), std::min(radius, r.height() / 2));
    // The span is taken in 64 bits because maximum minus minimum can exceed an int. An empty range
    // gives ratio 0 and shows the bare track, and the clamp catches a progress below the minimum,
    // as in a bar that has no value yet.
    const qint64 span = qint64(bar->maximum) - bar->minimum;
    const qreal ratio = span > 0 ? std::clamp(qreal(bar->progress - bar->minimum) / span, 0.0, 1.0) : 0.0;
    if (ratio > 0) {
        QRectF f = r;
        // The fill is at least two corner radii wide so that its ends stay round: on a 300 by 20
        // bar with radius 10, 2 % would be 6 wide and becomes 20. The inner minimum keeps it
        // within the bar.
        f.setWidth(std::max(r.width() * ratio, std::min(r.width(), 2 * std::min(radius, r.height() / 2))));
        if (option->direction == Qt::RightToLeft)
            f.moveRight(r.right());
        p.setBrush(fill);
        p.drawRoundedRect(f, std::min(radius, f.height() / 2), std::min(radius, f.height() / 2));
    }
    if (bar->textVisible && !bar->text.isEmpty()) {
        p.setPen(on_color ? QColor(Qt::white) : INK);
        p.drawText(r, Qt::AlignCenter, bar->text);
    }
    p.restore();
}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        return; // the button painter draws its own focus ring
    case PE_PanelLineEdit: {
        const bool focused = option->state & State_HasFocus;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const qreal line = LayoutScale::pxf(3);
        QPen pen(focused ? PRIMARY : SURFACE_EDGE, line);
        painter->setPen(pen);
        painter->setBrush(SURFACE);
        const qreal radius = LayoutScale::pxf(RADIUS);
        // A pen is centred on its path, so the rectangle shrinks by half the line on each side;
        // otherwise the outer half of the border would fall outside.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(line / 2, line / 2, -line / 2, -line / 2),
                                 radius, radius);
        painter->restore();
        return;
    }
    // The panel above already includes the border; the base would add a second one.
    case PE_FrameLineEdit:
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void GameStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    switch (element) {
    // Handling the whole control here keeps the base from splitting it into bevel, label and focus
    // frame.
    case CE_PushButton:
        if (const auto *b = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            draw_push_button(*b, *painter, widget);
            return;
        }
        break;
    case CE_ShapedFrame:
        // A variation without a panel look falls through to the base's ordinary frame.
        if (const auto panel = ThemeBuilder::panel_look(Variation::of(widget))) {
            panel->box.paint(*painter, option->rect);
            return;
        }
        break;
    case CE_ProgressBar:
        draw_progress_bar(option, *painter, widget);
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// For push buttons the size passed in is ignored and rebuilt from caption, icon and box margins.
// The metrics are those of the unshrunk font, so the hint asks for room at full size and
// fitted_font() acts only when the layout grants less.
QSize GameStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                  const QWidget *widget) const
{
    if (type == CT_PushButton) {
        if (const auto *b = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            const QFontMetrics &fm = b->fontMetrics;
            const int text_w = b->text.isEmpty() ? 0 : fm.horizontalAdvance(b->text);
            QSize icon;
            if (!b->icon.isNull())
                icon = b->icon.actualSize(b->iconSize);
            const int gap = (!icon.isEmpty() && text_w > 0) ? LayoutScale::px(ThemeBuilder::ICON_GAP) : 0;
            const int w = icon.width() + gap + text_w;
            const int h = std::max(b->text.isEmpty() ? 0 : fm.height(), icon.height());
            // Only the margins of this box are used; the colours have no effect.
            const ButtonBox box = ButtonBox::button_box(Qt::black, Qt::black, false);
            return QSize(w + int(box.content.left() + box.content.right()),
                         h + int(box.content.top() + box.content.bottom()));
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect GameStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (element == SE_ShapedFrameContents) {
        // A frame takes its inner margins from here, so the panels' margins hold for any layout.
        if (const auto panel = ThemeBuilder::panel_look(Variation::of(widget)))
            return option->rect.marginsRemoved(panel->margins);
    }
    if (element == SE_PushButtonFocusRect || element == SE_PushButtonContents) {
        const ButtonBox box = ThemeBuilder::button_state_box({}, button_state(*option));
        return option->rect.marginsRemoved(box.content.toMargins());
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

int GameStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
        return LayoutScale::px(GAP);
    // Layouts get no outer margin unless code sets one.
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
        return 0;
    // Buttons without an icon size of their own take this one, which then reaches drawing and
    // measuring as option.iconSize.
    case PM_ButtonIconSize:
        return LayoutScale::px(ThemeBuilder::ICON_MAX);
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 0; // the box itself moves the content when pressed
    case PM_ScrollBarExtent:
        return LayoutScale::px(ScrollBarLook::EXTENT);
    case PM_ScrollBarSliderMin:
        return LayoutScale::px(ScrollBarLook::MIN_THUMB);
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void GameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (control == CC_ScrollBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            ScrollBarLook::paint(*painter, *bar);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// Qt uses these rectangles for hit tests and dragging, so they have to agree with what
// drawComplexControl() paints.
QRect GameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                                const QWidget *widget) const
{
    if (control == CC_ScrollBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option))
            return ScrollBarLook::sub_control_rect(*bar, sub);
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

void GameStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal,
                             bool enabled, const QString &text, QPalette::ColorRole role) const
{
    // Qt passes no widget to this call, so the label is recovered from the paint device; that
    // class is no QObject, hence the dynamic_cast.
    auto *widget = dynamic_cast<QWidget *>(painter->device());
    if (!widget || !qobject_cast<QLabel *>(widget)) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, role);
        return;
    }
    // A label never loses letters: a word too long for its line, or a text too tall for its box,
    // is set smaller instead of being cut.
    const QFont font = TextFit::fitted(painter->font(), text, rect.size(), flags, LayoutScale::text_factor());
    // An outline set on the label wins over the variation's, even when it is 0: the optional then
    // holds a value, and the text is drawn plain.
    const qreal width = OutlinedLabel::explicit_outline(widget).value_or(
        ThemeBuilder::label_look(Variation::of(widget)).outline);
    if (width > 0) {
        OutlinedLabel::draw(*painter, rect, flags, text, font, pal.color(role),
                            OutlinedLabel::outline_color(widget), LayoutScale::pxf(width));
        return;
    }
    // The painter belongs to the caller, so the fitted font must not outlast this call.
    painter->save();
    painter->setFont(font);
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, role);
    painter->restore();
}
