/*
 * Speaks the text through a live region if the element is a widget, and signals it to listeners in
 * either case.
 */
#include "ui/Announcer.h"

#include "ui/LiveRegion.h"

#include <QWidget>

Announcer &Announcer::instance()
{
    static Announcer announcer;
    return announcer;
}

void Announcer::announce(QObject *element, const QString &text)
{
    if (auto *widget = qobject_cast<QWidget *>(element))
        LiveRegion::of(widget)->say(text);
    Q_EMIT announced(element, text);
}
