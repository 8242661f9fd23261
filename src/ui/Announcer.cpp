#include "ui/Announcer.h"

#include <QAccessible>

Announcer &Announcer::instance()
{
    static Announcer announcer;
    return announcer;
}

void Announcer::announce(QObject *element, const QString &text)
{
    QAccessibleEvent event(element, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
    Q_EMIT announced(element, text);
}
