/*
 * Plays a user's pointer and keyboard by sending Qt events straight to widgets. Taps, clicks and
 * drags find their receiver with target_at() and go out through mouse(); typed text, single keys
 * and "back" go through key_click(). sendEvent() runs the game's handlers before it returns, and
 * they may delete the receiver, so a QPointer is checked before each later event of a gesture.
 * Only drag() takes time, waiting on the clock between its moves.
 */
#include "shell/DriverInput.h"

#include "services/Clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <cmath>

using namespace Qt::StringLiterals;

QWidget *DriverInput::target_at(QWidget *window, QPointF in_window)
{
    // The deepest element there that takes the pointer: one that lets it through is passed over.
    QWidget *hit = window->childAt(in_window.toPoint());
    // Where no child lies the window itself takes the event, so the result is not null.
    return hit ? hit : window;
}

// button is the one that changed and buttons those held afterwards: left and left for a press,
// none and left for a move, left and none for a release.
void DriverInput::mouse(QWidget *target, QEvent::Type type, QPointF in_window, Qt::MouseButton button,
                        Qt::MouseButtons buttons)
{
    QWidget *window = target->window();
    QMouseEvent event(type, target->mapFrom(window, in_window), in_window, window->mapToGlobal(in_window),
                      button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// at is in the element's own coordinates. The events go to whatever lies on top at that point, so
// something covering the element gets the tap in its place.
void DriverInput::tap(QWidget *element, QPointF at)
{
    QWidget *window = element->window();
    const QPointF in_window = element->mapTo(window, at);
    QPointer<QWidget> target = target_at(window, in_window);
    mouse(target, QEvent::MouseButtonPress, in_window, Qt::LeftButton, Qt::LeftButton);
    // The press may have closed what held the target (a dialog's button).
    if (target)
        mouse(target, QEvent::MouseButtonRelease, in_window, Qt::LeftButton, Qt::NoButton);
}

void DriverInput::click(QWidget *element)
{
    tap(element, QRectF(element->rect()).center());
}

// Gives false when the element or the touched widget goes away before the end; no release is sent
// then.
QCoro::Task<bool> DriverInput::drag(Clock &clock, QPointer<QWidget> element, double dy, int ms)
{
    if (!element)
        co_return false;
    QWidget *window = element->window();
    const QPointF start = element->mapTo(window, QRectF(element->rect()).center());
    // Like a finger, the gesture stays with what it first touched.
    QPointer<QWidget> target = target_at(window, start);
    mouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // At least one step, so 0 ms makes a single move over the whole distance and the divisions
    // below stay valid.
    const int steps = std::max(1, int(std::ceil(double(ms) / DRAG_STEP_MS)));
    QPointF at = start;
    for (int step = 1; step <= steps; ++step) {
        if (!target)
            co_return false;
        // The clock takes seconds: 300 ms in 10 steps would wait 0.03 each time. The game runs
        // meanwhile, so target is checked again afterwards.
        const bool waited = co_await clock.sleep(double(ms) / steps / 1000.0, *target);
        if (!waited || !target)
            co_return false;
        // Measured from the start each time, so rounding does not add up: dy 100 in 4 steps gives
        // 25, 50, 75 and 100.
        at = start + QPointF(0, dy * step / steps);
        mouse(target, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    if (!target)
        co_return false;
    mouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    co_return true;
}

void DriverInput::key_click(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QPointer<QWidget> alive(target);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    // The press may have closed the target, as Return does in many dialogs.
    if (!alive)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void DriverInput::type(QWidget *element, const QString &text)
{
    QPointer<QWidget> alive(element);
    element->setFocus(Qt::OtherFocusReason);
    // Goes by whole code points, so a character outside the basic plane is one key press and not
    // two halves.
    for (const char32_t c : text.toUcs4()) {
        if (!alive)
            return;
        if (c == U'\n') {
            key_click(element, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
            continue;
        }
        // Keys of printable characters carry the character's upper-case code, as the test library's.
        key_click(element, int(QChar::toUpper(c)), Qt::NoModifier, QString::fromUcs4(&c, 1));
    }
}

bool DriverInput::key(QWidget *element, const QString &sequence)
{
    const QKeySequence keys = QKeySequence::fromString(sequence, QKeySequence::PortableText);
    // Exactly one combination is taken: "Ctrl+S" passes, while "Ctrl+K, Ctrl+C" and an empty
    // string are refused before focus moves.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        return false;
    const Qt::Key key = keys[0].key();
    const Qt::KeyboardModifiers modifiers = keys[0].keyboardModifiers();
    // A printable key types its character unless a command modifier turns it into a shortcut.
    QString text;
    const bool command = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // In this range Qt's key codes equal the Latin-1 characters, so the code converts directly.
    // "A" types "a", "Shift+A" types "A" and "Ctrl+A" carries no text; keys such as Return lie
    // outside it.
    if (key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis && !command) {
        const QChar c(key);
        text = modifiers & Qt::ShiftModifier ? QString(c) : QString(c.toLower());
    }
    element->setFocus(Qt::OtherFocusReason);
    key_click(element, key, modifiers, text);
    return true;
}

void DriverInput::back(QWidget *window)
{
    // Qt reports Android's back button as this key. It goes to the window, whichever widget has
    // the focus.
    key_click(window, Qt::Key_Back, Qt::NoModifier, QString());
}
