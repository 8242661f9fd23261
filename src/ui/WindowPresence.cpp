/*
 * Watches a widget and its window through event filters: events on the widget make it look up the
 * window again, and events on the window make it judge whether the player is away.
 */
#include "ui/WindowPresence.h"

#include <QEvent>
#include <QWidget>

WindowPresence::WindowPresence(QWidget *watched) : QObject(watched), _watched(watched)
{
    _watched->installEventFilter(this);
    follow_window();
}

bool WindowPresence::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == _watched && (type == QEvent::ParentChange || type == QEvent::Show))
        follow_window();
    // Both changes are told to the window itself, not to the widgets in it.
    if (watched == _window && (type == QEvent::ActivationChange || type == QEvent::WindowStateChange))
        judge();
    // The base class returns false, so the events still reach their widgets.
    return QObject::eventFilter(watched, event);
}

void WindowPresence::follow_window()
{
    QWidget *window = _watched->window();
    if (window == _window)
        return;
    if (_window)
        _window->removeEventFilter(this);
    _window = window;
    if (_window != _watched)
        _window->installEventFilter(this);
}

void WindowPresence::judge()
{
    const QWidget *window = _watched->window();
    const bool away = window->isMinimized() || !window->isActiveWindow();
    if (away == _away)
        return;
    // Stored before the signal, so that a slot asking is_away already gets the new value.
    _away = away;
    Q_EMIT away_changed(away);
}
