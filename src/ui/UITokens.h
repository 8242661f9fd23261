/*
 * Constants for colours, fonts, sizes and spacing, from which the theme tables and the drawing
 * code take their values. Being inline, each has a single definition however many source files
 * include it. The _DARK colours serve as the edges of buttons and as the starting shade for
 * coloured text.
 */
#pragma once

#include <QColor>
#include <QStringList>

// The game's one look in numbers. Every widget reads its colours and sizes from here by name, so
// that a change of palette or spacing is one edit.
namespace UITokens {

inline const QColor PRIMARY{0x7B, 0x5C, 0xFF};
inline const QColor PRIMARY_DARK{0x52, 0x36, 0xD6};
inline const QColor ACCENT{0xFF, 0xC2, 0x33};
inline const QColor ACCENT_DARK{0xE0, 0x9A, 0x00};
inline const QColor TEAL{0x2E, 0xC4, 0xB6};
inline const QColor TEAL_DARK{0x1E, 0x94, 0x88};
inline const QColor SUCCESS{0x3D, 0xDC, 0x84};
inline const QColor SUCCESS_DARK{0x24, 0xB0, 0x67};
// UIDraw::missed_mark compares against exactly this colour, so its callers must pass the token
// itself.
inline const QColor DANGER{0xFF, 0x5A, 0x6E};
inline const QColor DANGER_DARK{0xD6, 0x36, 0x50};
inline const QColor DISABLED{0xC9, 0xC4, 0xDD};
inline const QColor DISABLED_DARK{0xA4, 0x9E, 0xBD};
inline const QColor INK{0x2B, 0x22, 0x50};
inline const QColor INK_SOFT{0x6B, 0x63, 0x90};
inline const QColor SURFACE{0xFF, 0xFF, 0xFF};
inline const QColor SURFACE_ALT{0xF2, 0xEE, 0xFF};
inline const QColor SURFACE_EDGE{0xD9, 0xD2, 0xF5};
// text_on_light measures contrast against this one, so it must stay the darkest of the light
// grounds.
inline const QColor BG_MAIN{0xBF, 0xE8, 0xFF};

inline const QStringList FONT_NAMES{
    QStringLiteral("Cairo"),     QStringLiteral("Tajawal"),  QStringLiteral("Noto Sans Arabic UI"),
    QStringLiteral("Noto Sans"), QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"),
    QStringLiteral("sans-serif")};

// Font sizes are in pixels, not points, and also decide how much contrast a text needs.
inline constexpr int FONT_SMALL = 22;
inline constexpr int FONT_BODY = 28;
inline constexpr int FONT_BUTTON = 30;
inline constexpr int FONT_SUBTITLE = 32;
inline constexpr int FONT_TITLE = 56;

inline constexpr int RADIUS = 22;
inline constexpr int RADIUS_CARD = 28;
inline constexpr int BUTTON_DEPTH = 8;
inline constexpr int BUTTON_PAD_X = 28;
inline constexpr int BUTTON_PAD_Y = 16;
inline constexpr int GAP = 16;
inline constexpr int MARGIN = 32;
inline constexpr double MAX_CONTENT_WIDTH = 680.0;

inline constexpr int WEIGHT_REGULAR = 500;
inline constexpr int WEIGHT_BOLD = 800;

} // namespace UITokens
