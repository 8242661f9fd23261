#pragma once

#include "ui/ButtonBox.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <optional>

class QApplication;
class QPalette;
class QStyle;

// The tables of the game's look: which face, edge and text colour each button variation has, how each
// label variation is set, and which box each panel variation draws. The application style reads
// them; nothing else decides a look.
class ThemeBuilder {
public:
    struct ButtonLook {
        QColor face;
        QColor edge;
        QColor text;
    };
    enum class ButtonState { Normal, Hovered, Pressed, Disabled };

    struct LabelLook {
        int weight;
        int size;
        QColor color;
        qreal outline = 0; // width of a white outline; 0 for none
    };

    struct PanelLook {
        ButtonBox box;
        QMargins margins;
    };

    // A new application style carrying the whole theme; the caller owns it.
    static QStyle *build();
    // Puts the theme in force for the whole application: style, palette and default font.
    static void install(QApplication &app);
    static QPalette palette();

    static QStringList button_variations();
    static QStringList label_variations();
    // The surfaces and the background that plain and small labels stand on.
    static QList<QColor> light_grounds();

    // Every look's face is darkened, as little as it takes, for its text to be readable.
    static ButtonLook button_look(const QString &variation);
    // The face of a button coloured after its section (cards, stages), under white bold text.
    static QColor colour_face(const QColor &colour);
    // A coloured text on the light grounds, darkened until it is readable there.
    static QColor text_on_light(const QColor &colour, int pixel_size, bool bold);
    static QColor verdict_text(bool correct);
    static QColor bonus_text();
    static ButtonBox button_state_box(const ButtonLook &look, ButtonState state);
    static QColor button_text(const ButtonLook &look, ButtonState state);

    static LabelLook label_look(const QString &variation);
    // The panel at the window's layout scale, as it is drawn.
    static std::optional<PanelLook> panel_look(const QString &variation);
    // The panel in canvas pixels, for code that records sizes to follow the scale itself.
    static std::optional<PanelLook> canvas_panel_look(const QString &variation);

    static constexpr qreal HOVER_LIGHTEN = 0.08;
    static constexpr qreal PRESS_DARKEN = 0.05;
    static constexpr qreal HOVER_LIGHTEN_COLOURED = 0.06; // section cards and stage buttons
    static constexpr int ICON_MAX = 34;
    static constexpr int ICON_GAP = 10;
};
