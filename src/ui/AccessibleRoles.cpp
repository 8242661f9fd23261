#include "ui/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

QHash<QString, QAccessible::Role> &roles()
{
    static QHash<QString, QAccessible::Role> table;
    return table;
}

QAccessibleInterface *with_role(const QString &class_name, QObject *object)
{
    const auto found = roles().constFind(class_name);
    if (found == roles().constEnd() || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), *found);
}

} // namespace

void AccessibleRoles::set(const char *class_name, QAccessible::Role role)
{
    if (roles().isEmpty())
        QAccessible::installFactory(with_role);
    roles().insert(QString::fromLatin1(class_name), role);
}
