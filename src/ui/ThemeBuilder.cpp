#include "ui/ThemeBuilder.h"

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
    app.setStyle(build());
    app.setPalette(palette());
    app.setFont(GameFonts::regular(FONT_BODY));
}

QPalette ThemeBuilder::palette()
{
    QPalette pal;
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

ThemeBuilder::ButtonLook ThemeBuilder::button_look(const QString &variation)
{
    static const QHash<QString, ButtonLook> looks{
        {u"AccentButton"_s, {ACCENT, ACCENT_DARK, INK}},
        {u"TealButton"_s, {TEAL, TEAL_DARK, Qt::white}},
        {u"SuccessButton"_s, {SUCCESS, SUCCESS_DARK, Qt::white}},
        {u"DangerButton"_s, {DANGER, DANGER_DARK, Qt::white}},
        {u"GhostButton"_s, {SURFACE, SURFACE_EDGE, PRIMARY}},
        {u"AnswerButton"_s, {SURFACE, SURFACE_EDGE, INK}},
    };
    return looks.value(variation, ButtonLook{PRIMARY, PRIMARY_DARK, Qt::white});
}

ButtonBox ThemeBuilder::button_state_box(const ButtonLook &look, ButtonState state)
{
    switch (state) {
    case ButtonState::Hovered:
        return ButtonBox::button_box(ButtonBox::lightened(look.face, HOVER_LIGHTEN), look.edge, false);
    case ButtonState::Pressed:
        return ButtonBox::button_box(ButtonBox::darkened(look.face, PRESS_DARKEN), look.edge, true);
    case ButtonState::Disabled:
        return ButtonBox::button_box(DISABLED, DISABLED_DARK, false);
    case ButtonState::Normal:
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
    static const QHash<QString, LabelLook> looks{
        {u"TitleLabel"_s, {WEIGHT_BOLD, FONT_TITLE, PRIMARY, 12}},
        {u"SubtitleLabel"_s, {WEIGHT_BOLD, FONT_SUBTITLE, INK, 0}},
        {u"SmallLabel"_s, {WEIGHT_REGULAR, FONT_SMALL, INK_SOFT, 0}},
        {u"ToastLabel"_s, {WEIGHT_REGULAR, FONT_SMALL + 2, Qt::white, 0}},
        {u"CardTitleLabel"_s, {WEIGHT_BOLD, FONT_BUTTON, Qt::white, 8}},
        {u"CardInfoLabel"_s, {WEIGHT_REGULAR, FONT_SMALL, QColor::fromRgbF(1, 1, 1, 0.95f), 0}},
    };
    return looks.value(variation, LabelLook{WEIGHT_REGULAR, FONT_BODY, INK, 0});
}

std::optional<ThemeBuilder::PanelLook> ThemeBuilder::panel_look(const QString &variation)
{
    std::optional<PanelLook> look = canvas_panel_look(variation);
    if (look) {
        look->box.radius = LayoutScale::pxf(look->box.radius);
        look->box.depth = LayoutScale::px(int(look->box.depth));
        look->margins = LayoutScale::margins(look->margins);
    }
    return look;
}

std::optional<ThemeBuilder::PanelLook> ThemeBuilder::canvas_panel_look(const QString &variation)
{
    if (variation == u"Card"_s)
        return PanelLook{{SURFACE, SURFACE_EDGE, RADIUS_CARD, 6, {}}, QMargins(24, 24, 24, 30)};
    if (variation == u"Pill"_s)
        return PanelLook{{SURFACE, SURFACE_EDGE, 40, 4, {}}, QMargins(14, 6, 20, 8)};
    if (variation == u"Toast"_s) {
        QColor ink = INK;
        ink.setAlphaF(0.94f);
        return PanelLook{{ink, ink, RADIUS, 0, {}}, QMargins(18, 18, 18, 18)};
    }
    return std::nullopt;
}
