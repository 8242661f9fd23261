#pragma once

#include <QCoroTask>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

class Clock;

// The input of an outside driver, delivered as the events a player's pointer and keyboard make, to
// the element itself as the test library sends them: whatever the element does with them is what
// the player would see, and an element that takes no input (a disabled button) ignores them.
class DriverInput {
public:
    // A press and release at the element's centre.
    static void click(QWidget *element);
    // A press and release at a point in the element's own coordinates.
    static void tap(QWidget *element, QPointF at);
    // A press at the element's centre, moves downward by dy in all (upward when negative) spread over
    // ms milliseconds of the clock, then the release there. False when the element went away before
    // the release. The clock outlives every drag.
    static QCoro::Task<bool> drag(Clock &clock, QPointer<QWidget> element, double dy, int ms);
    // Focuses the element and types the text key by key.
    static void type(QWidget *element, const QString &text);
    // Focuses the element and presses and releases one key written as QKeySequence text ("Return",
    // "Backspace", "3", "Ctrl+A"); false when the text names no single key.
    static bool key(QWidget *element, const QString &sequence);
    // The platform's back request: the back key reaches the window.
    static void back(QWidget *window);

    static constexpr int DRAG_STEP_MS = 16; // one move a frame

private:
    static void mouse(QWidget *element, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons buttons);
    static void key_click(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text);
};
