#include "ui/ScreenInfo.h"

#include <QEvent>
#include <QWidget>

ScreenInfo::ScreenInfo(QWidget &viewport, QObject *parent) : QObject(parent), _viewport(&viewport)
{
    viewport.installEventFilter(this);
    // An area that has never been shown has no real size yet; its first resize decides.
    if (viewport.isVisible())
        update_orientation();
}

QSize ScreenInfo::viewport_size() const
{
    return _viewport ? _viewport->size() : QSize();
}

bool ScreenInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _viewport && event->type() == QEvent::Resize)
        update_orientation();
    return false;
}

void ScreenInfo::update_orientation()
{
    const bool now = portrait(viewport_size());
    if (now == _portrait)
        return;
    _portrait = now;
    Q_EMIT orientation_changed(now);
}
