#pragma once

#include "ui/ButtonBox.h"
#include "ui/ThemeBuilder.h"

#include <QColor>
#include <QPushButton>

// One stage on the stage map: a round button in the section's colour showing its number and stars,
// or a lock. Its whole content is drawn; the button carries no text.
class StageButton : public QPushButton {
    Q_OBJECT
public:
    explicit StageButton(QWidget *parent = nullptr);

    void setup(int stage, bool unlocked, int stars, const QColor &color);
    // The map's own looks: rounder corners than setup's, over a soft shadow the map draws beneath.
    void set_corner_radius(qreal radius);

    int stage() const { return _stage; }
    bool unlocked() const { return _unlocked; }
    int earned_stars() const { return _earned_stars; }

    enum class Look { Normal, Hover, Pressed, HoverPressed };
    const ButtonBox &look(Look look) const { return _looks[int(look)]; }
    Look current_look() const;

    // The shadow under a stage button whose box is at rect, in the painter's coordinates. Every
    // stage button has the same size, so its soft edge is drawn once and then only copied.
    static void paint_shadow(QPainter &p, const QRect &rect, qreal radius);

    static constexpr int SINK = 6;
    static constexpr int NUMBER_SIZE = 36;
    static constexpr int NUMBER_OUTLINE = 8;
    static constexpr qreal EDGE_DARKEN = 0.28;
    static constexpr qreal HOVER_LIGHTEN = ThemeBuilder::HOVER_LIGHTEN_COLOURED;
    static constexpr qreal PRESS_DARKEN = 0.05;
    static constexpr int SHADOW_SIZE = 6;
    static constexpr int SHADOW_OFFSET_Y = 4;
    static constexpr qreal SHADOW_OPACITY = 0.25;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _stage = 0;
    bool _unlocked = false;
    int _earned_stars = 0;
    ButtonBox _looks[4];
};
