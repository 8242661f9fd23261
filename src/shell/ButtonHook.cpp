#include "shell/ButtonHook.h"

#include "services/Sfx.h"
#include "ui/UIFx.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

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
