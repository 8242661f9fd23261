#include "ui/FirstFocus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

FirstFocus::FirstFocus(QWidget *screen, QWidget *element)
    : QObject(screen), _screen(screen), _element(element)
{
    screen->installEventFilter(this);
}

void FirstFocus::set(QWidget *screen, QWidget *element)
{
    if (screen && element)
        new FirstFocus(screen, element);
}

bool FirstFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _screen || event->type() != QEvent::Show)
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (_element && !(focus && _screen->isAncestorOf(focus)))
        _element->setFocus(Qt::OtherFocusReason);
    _screen->removeEventFilter(this);
    deleteLater();
    return false;
}
