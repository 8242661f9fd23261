#include "shell/ButtonHook.h"

#include "services/Sfx.h"
#include "ui/UIFx.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {
const char *HOOKED = "_press_hooked";
}

ButtonHook::ButtonHook(Sfx &sfx, QObject *parent) : QObject(parent), _sfx(sfx)
{
    qApp->installEventFilter(this);
}

ButtonHook::~ButtonHook()
{
    qApp->removeEventFilter(this);
}

bool ButtonHook::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return enter_as_space(watched, static_cast<QKeyEvent *>(event));
    // Every widget is polished before it is first shown, however late it was made.
    if (event->type() != QEvent::Polish)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || button->property(HOOKED).toBool())
        return false;
    button->setProperty(HOOKED, true);
    connect(button, &QAbstractButton::pressed, this, [this, button] {
        UIFx::press(button);
        _sfx.play(u"click"_s);
    });
    return false;
}

bool ButtonHook::enter_as_space(QObject *watched, QKeyEvent *key)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
        return false;
    if (key->isAutoRepeat())
        return true;
    // Sent as the Space key the button already answers to, so that everything that turns keys away
    // (a dialog over the screen, a change under way) turns Enter away the same.
    QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers(), u" "_s);
    QCoreApplication::sendEvent(button, &space);
    return true;
}
