#include "ui/LiveRegion.h"

#include <QAccessible>
#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *alert_role(const QString &class_name, QObject *object)
{
    if (class_name == u"LiveRegion"_s && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

LiveRegion::LiveRegion(QWidget *window) : QWidget(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(alert_role);
        return true;
    }();
    Q_UNUSED(installed);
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
    setAccessibleName(text);
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
