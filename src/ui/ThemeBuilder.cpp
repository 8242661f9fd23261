/*
 * Builds the application's style and palette and works out the colours, fonts and boxes of its
 * buttons, labels and panels. Button faces pass through the contrast arithmetic once, when their
 * table is first used, and the state functions then derive the hovered, pressed and disabled boxes
 * from the finished look. Looks are found by variation name, and an unknown name falls back to the
 * primary button, to plain body text or to no panel at all. Panels are described in canvas pixels
 * and scaled on request.
 */
#include "ui/ThemeBuilder.h"

#include "ui/Contrast.h"
#include "ui/GameFonts.h"
#include "ui/GameStyle.h"
#include "ui/LayoutScale.h"
#include "ui/UITokens.h"

#include <QApplication>
#include <QHash>
#include <QPalette>

using namespace Qt::StringLiterals;
using namespace UITokens;

QStyle *ThemeBuilder::build()
{
    return new GameStyle();
}

void ThemeBuilder::install(QApplication &app)
{
    // setStyle takes ownership of the new style, so nothing here deletes it.
    app.setStyle(build());
    app.setPalette(palette());
    app.setFont(GameFonts::regular(FONT_BODY));
}

QPalette ThemeBuilder::palette()
{
    QPalette pal;
    // The three groups get the same colours, so text does not change when its window loses the
    // focus; the greyed look of a disabled button comes from button_state_box instead.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, BG_MAIN);
        pal.setColor(group, QPalette::WindowText, INK);
        pal.setColor(group, QPalette::Base, SURFACE);
        pal.setColor(group, QPalette::AlternateBase, SURFACE_ALT);
        pal.setColor(group, QPalette::Text, INK);
        pal.setColor(group, QPalette::PlaceholderText, INK_SOFT);
        pal.setColor(group, QPalette::Button, PRIMARY);
        pal.setColor(group, QPalette::ButtonText, Qt::white);
        pal.setColor(group, QPalette::Highlight, PRIMARY);
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
        pal.setColor(group, QPalette::ToolTipBase, INK);
        pal.setColor(group, QPalette::ToolTipText, Qt::white);
    }
    return pal;
}

namespace {

// A button of the palette's colour, darkened with its edge just enough for its bold label to
// stand out even under the pointer.
ThemeBuilder::ButtonLook readable(const QColor &face, const QColor &edge, const QColor &text)
{
    const double darken = Contrast::fill_darkening(face, text, Contrast::needed(FONT_BUTTON, true),
                                                   ThemeBuilder::HOVER_LIGHTEN);
    // One share darkens both face and edge, so they stay in step, while the text colour is kept as
    // given.
    return {ButtonBox::darkened(face, darken), ButtonBox::darkened(edge, darken), text};
}

} // namespace

QStringList ThemeBuilder::button_variations()
{
    // A name added here needs an entry in button_look too, or it silently takes the primary look.
    return {QString(),         u"AccentButton"_s, u"TealButton"_s,  u"SuccessButton"_s,
            u"DangerButton"_s, u"GhostButton"_s,  u"AnswerButton"_s};
}

QStringList ThemeBuilder::label_variations()
{
    return {QString(),       u"TitleLabel"_s,     u"SubtitleLabel"_s, u"SmallLabel"_s,
            u"ToastLabel"_s, u"CardTitleLabel"_s, u"CardInfoLabel"_s};
}

QList<QColor> ThemeBuilder::light_grounds()
{
    // BG_MAIN is the one text_on_light measures against, so a darker ground added here would have
    // to be used there as well.
    return {SURFACE, SURFACE_ALT, BG_MAIN};
}

ThemeBuilder::ButtonLook ThemeBuilder::button_look(const QString &variation)
{
    // Static, so the contrast arithmetic runs on the first call only and later calls are a plain
    // lookup.
    static const QHash<QString, ButtonLook> looks{
        {u"AccentButton"_s, readable(ACCENT, ACCENT_DARK, INK)},
        {u"TealButton"_s, readable(TEAL, TEAL_DARK, Qt::white)},
        {u"SuccessButton"_s, readable(SUCCESS, SUCCESS_DARK, Qt::white)},
        {u"DangerButton"_s, readable(DANGER, DANGER_DARK, Qt::white)},
        {u"GhostButton"_s, readable(SURFACE, SURFACE_EDGE, PRIMARY)},
        {u"AnswerButton"_s, readable(SURFACE, SURFACE_EDGE, INK)},
    };
    static const ButtonLook plain = readable(PRIMARY, PRIMARY_DARK, Qt::white);
    return looks.value(variation, plain);
}

QColor ThemeBuilder::colour_face(const QColor &colour)
{
    // The target is the contrast of large text and the allowance for hover is 0.06, so the result
    // suits buttons with large white text that lighten by no more than that.
    return ButtonBox::darkened(
        colour, Contrast::fill_darkening(colour, Qt::white, Contrast::LARGE_TEXT, HOVER_LIGHTEN_COLOURED));
}

QColor ThemeBuilder::text_on_light(const QColor &colour, int pixel_size, bool bold)
{
    // The darkest of the light grounds decides; the lighter ones then pass as well.
    return Contrast::text_over(colour, BG_MAIN, Contrast::needed(pixel_size, bold));
}

QColor ThemeBuilder::verdict_text(bool correct)
{
    // Worked out for regular text of FONT_SMALL; text set smaller than that should ask
    // text_on_light with its own size.
    return text_on_light(correct ? SUCCESS_DARK : DANGER_DARK, FONT_SMALL, false);
}

QColor ThemeBuilder::bonus_text()
{
    return text_on_light(ACCENT_DARK, FONT_SMALL, false);
}

ButtonBox ThemeBuilder::button_state_box(const ButtonLook &look, ButtonState state)
{
    switch (state) {
    case ButtonState::Hovered:
        return ButtonBox::button_box(ButtonBox::lightened(look.face, HOVER_LIGHTEN), look.edge, false);
    case ButtonState::Pressed:
        return ButtonBox::button_box(ButtonBox::darkened(look.face, PRESS_DARKEN), look.edge, true);
    case ButtonState::Disabled:
        // Takes nothing from the look, so all variations grey alike; button_text turns the label
        // white to match.
        return ButtonBox::button_box(DISABLED, DISABLED_DARK, false);
    case ButtonState::Normal:
        // With no default case, a compiler can warn when a state is added and not handled here.
        // Normal leaves the switch for the return below.
        break;
    }
    return ButtonBox::button_box(look.face, look.edge, false);
}

QColor ThemeBuilder::button_text(const ButtonLook &look, ButtonState state)
{
    return state == ButtonState::Disabled ? QColor(Qt::white) : look.text;
}

ThemeBuilder::LabelLook ThemeBuilder::label_look(const QString &variation)
{
    // Each entry gives weight, pixel size, colour and outline width, so the title is bold, 56
    // pixels high and has a white outline 12 wide.
    static const QHash<QString, LabelLook> looks{
        {u"TitleLabel"_s, {WEIGHT_BOLD, FONT_TITLE, PRIMARY, 12}},
        {u"SubtitleLabel"_s, {WEIGHT_BOLD, FONT_SUBTITLE, INK, 0}},
        {u"SmallLabel"_s, {WEIGHT_REGULAR, FONT_SMALL, text_on_light(INK_SOFT, FONT_SMALL, false), 0}},
        {u"ToastLabel"_s, {WEIGHT_REGULAR, FONT_SMALL + 2, Qt::white, 0}},
        {u"CardTitleLabel"_s, {WEIGHT_BOLD, FONT_BUTTON, Qt::white, 8}},
        // Bold, so that white on a section's colour reads as large text does.
        {u"CardInfoLabel"_s, {WEIGHT_BOLD, FONT_SMALL, Qt::white, 0}},
    };
    return looks.value(variation, LabelLook{WEIGHT_REGULAR, FONT_BODY, INK, 0});
}

std::optional<ThemeBuilder::PanelLook> ThemeBuilder::panel_look(const QString &variation)
{
    std::optional<PanelLook> look = canvas_panel_look(variation);
    if (look) {
        look->box.radius = LayoutScale::pxf(look->box.radius);
        // The cast to int loses nothing, since the depths set in canvas_panel_look are 6, 4 and 0.
        look->box.depth = LayoutScale::px(int(look->box.depth));
        look->margins = LayoutScale::margins(look->margins);
    }
    return look;
}

std::optional<ThemeBuilder::PanelLook> ThemeBuilder::canvas_panel_look(const QString &variation)
{
    // The bottom margin of 30 is the 24 of the other sides plus the card's depth of 6.
    if (variation == u"Card"_s)
        return PanelLook{{SURFACE, SURFACE_EDGE, RADIUS_CARD, 6, {}}, QMargins(24, 24, 24, 30)};
    if (variation == u"Pill"_s)
        return PanelLook{{SURFACE, SURFACE_EDGE, 40, 4, {}}, QMargins(14, 6, 20, 8)};
    if (variation == u"Toast"_s) {
        QColor ink = INK;
        ink.setAlphaF(0.94f);
        return PanelLook{{ink, ink, RADIUS, 0, {}}, QMargins(18, 18, 18, 18)};
    }
    // panel_look passes this on as it is, so callers of either function must check for a value
    // before they read the look.
    return std::nullopt;
}
