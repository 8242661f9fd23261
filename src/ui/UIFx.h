#pragma once

#include <QList>
#include <QString>

class FxEffect;
class QObject;
class QWidget;

// The game's small set of motions. Each animates one element through its FxEffect; the animations
// are owned by that effect, which the element owns, so removing the element stops them.
class UIFx {
public:
    static void press(QWidget *element);
    static void pop_in(QWidget *element, double delay = 0);
    // Entries that are not widgets take no slot in the sequence.
    static void stagger_in(const QList<QObject *> &elements, double step = 0.035);
    static void shake(QWidget *element);
    // property: "scale", "rotation", "opacity", "offset_x"/"position:x" or "offset_y"/"position:y".
    static void float_idle(QWidget *element, const QString &property, double amount = 8, double period = 1.6);

    // The element's effect, made on first use. Null when the element already carries an effect of
    // another kind, which the motions then leave alone.
    static FxEffect *effect(QWidget *element);

    static constexpr int PRESS_DOWN_MS = 60;
    static constexpr int PRESS_UP_MS = 180;
    static constexpr double PRESS_SCALE = 0.93;
    static constexpr int POP_SCALE_MS = 350;
    static constexpr int POP_FADE_MS = 200;
    static constexpr double POP_FROM = 0.7;
    static constexpr int SHAKE_STEP_MS = 50;
};
