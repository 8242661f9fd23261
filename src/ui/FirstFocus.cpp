/*
 * Waits as an event filter for the screen's first Show, sets the focus, then removes and deletes
 * itself. The screen is its parent and so frees it even if it is never shown.
 */
#include "ui/FirstFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

FirstFocus::FirstFocus(QWidget *screen, Pick pick) : QObject(screen), _screen(screen), _pick(std::move(pick))
{
    screen->installEventFilter(this);
}

void FirstFocus::set(QWidget *screen, QWidget *element)
{
    // The guarded pointer yields null if the element has died by then, and the focus stays put.
    if (element)
        set(screen, [alive = QPointer<QWidget>(element)]() -> QWidget * { return alive; });
}

void FirstFocus::set(QWidget *screen, Pick pick)
{
    if (screen && pick)
        new FirstFocus(screen, std::move(pick));
}

bool FirstFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _screen || event->type() != QEvent::Show)
        return false;
    QWidget *focus = QApplication::focusWidget();
    QWidget *element = _pick();
    if (element && !(focus && _screen->isAncestorOf(focus)))
        element->setFocus(Qt::OtherFocusReason);
    _screen->removeEventFilter(this);
    // Deleted later, because this object is still inside its own event handler.
    deleteLater();
    return false;
}
