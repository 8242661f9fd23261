#pragma once

#include <QCoroTask>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

class Clock;

// The input of an outside driver, delivered as the events a player's pointer and keyboard make.
// Pointer events go where a finger at that point would land: the topmost element there that takes
// the pointer, normally the named one or one inside it, but a dialog or a fade lying over it takes
// them instead, and one that lets the pointer through (an inert button) is passed over. Keys go to
// the named element, focused first. An element that takes no input (a disabled button) ignores
// them, as it would a player's.
class DriverInput {
public:
    // A press and release at the element's centre.
    static void click(QWidget *element);
    // A press and release at a point in the element's own coordinates (it may lie outside it).
    static void tap(QWidget *element, QPointF at);
    // A press at the element's centre, moves downward by dy in all (upward when negative) spread over
    // ms milliseconds of the clock, then the release there, all to what the press landed on. False
    // when that went away before the release. The clock outlives every drag.
    static QCoro::Task<bool> drag(Clock &clock, QPointer<QWidget> element, double dy, int ms);
    // Focuses the element and types the text key by key.
    static void type(QWidget *element, const QString &text);
    // Focuses the element and presses and releases one key written as QKeySequence text ("Return",
    // "Backspace", "3", "Ctrl+A"); false when the text names no single key.
    static bool key(QWidget *element, const QString &sequence);
    // The platform's back request: the back key reaches the window.
    static void back(QWidget *window);

    // What a finger at that point of the window lands on.
    static QWidget *target_at(QWidget *window, QPointF in_window);

    static constexpr int DRAG_STEP_MS = 16; // one move a frame

private:
    static void mouse(QWidget *target, QEvent::Type type, QPointF in_window, Qt::MouseButton button,
                      Qt::MouseButtons buttons);
    static void key_click(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text);
};
