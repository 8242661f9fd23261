/*
 * Lays a transparent child over the whole group and filters the group's events to keep that child
 * at the right size, on top and freshly painted. It takes neither mouse nor focus, so input
 * reaches the group and its children as if the layer were not there.
 */
#include "ui/FocusRing.h"

#include "ui/ButtonBox.h"
#include "ui/LayoutScale.h"
#include "ui/UITokens.h"

#include <QEvent>
#include <QPainter>

FocusRing::FocusRing(QWidget *group) : QWidget(group), _group(group)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    group->installEventFilter(this);
    setGeometry(group->rect());
    raise();
}

void FocusRing::attach(QWidget *group)
{
    // A ring that is already a direct child is kept, so attaching twice adds no second one.
    if (group && !group->findChild<FocusRing *>(QString(), Qt::FindDirectChildrenOnly))
        new FocusRing(group);
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _group) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(_group->rect());
            break;
        case QEvent::ChildAdded:
            raise(); // above the children the group gains later
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            update();
            break;
        default:
            break;
        }
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent *)
{
    // Qt sets this attribute on the top-level window, so it is asked of window() and not of the
    // group.
    if (!_group->hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter p(this);
    ButtonBox::paint_focus_ring(p, rect(), LayoutScale::pxf(UITokens::RADIUS));
}
