/*
 * Looks up a window's announcing child by object name, creates it when absent, and passes messages
 * to assistive technology through its accessible name.
 */
#include "ui/LiveRegion.h"

#include "ui/AccessibleRoles.h"

using namespace Qt::StringLiterals;

LiveRegion::LiveRegion(QWidget *window) : QWidget(window)
{
    AccessibleRoles::set("LiveRegion", QAccessible::AlertMessage);
    setObjectName(u"_live_region"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
}

LiveRegion *LiveRegion::of(QWidget *element)
{
    QWidget *window = element->window();
    if (auto *found = window->findChild<LiveRegion *>(u"_live_region"_s, Qt::FindDirectChildrenOnly))
        return found;
    return new LiveRegion(window);
}

void LiveRegion::say(const QString &text)
{
    hide();
    // The name changes while the region is hidden, so the following show already carries the new
    // message.
    setAccessibleName(text);
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
