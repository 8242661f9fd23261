/*
 * Gives widget classes an accessible role by class name, through a factory installed in
 * QAccessible. Setting a role fills a shared table; when Qt asks for an interface, the factory
 * looks the name up there and returns null if it is absent, leaving the object to Qt's other
 * factories.
 */
#include "ui/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

QHash<QString, AccessibleRoles::Role> &roles()
{
    static QHash<QString, AccessibleRoles::Role> table;
    return table;
}

class WidgetWithRole : public QAccessibleWidget {
public:
    WidgetWithRole(QWidget *widget, AccessibleRoles::Role role)
        : QAccessibleWidget(widget), _role(std::move(role))
    {
    }
    // Worked out at each request, so a role may follow the widget's state.
    QAccessible::Role role() const override { return _role(widget()); }

private:
    AccessibleRoles::Role _role;
};

QAccessibleInterface *with_role(const QString &class_name, QObject *object)
{
    const auto found = roles().constFind(class_name);
    if (found == roles().constEnd() || !object || !object->isWidgetType())
        return nullptr;
    return new WidgetWithRole(static_cast<QWidget *>(object), *found);
}

} // namespace

void AccessibleRoles::set(const char *class_name, QAccessible::Role role)
{
    set(class_name, [role](const QWidget *) { return role; });
}

void AccessibleRoles::set(const char *class_name, Role role)
{
    // Must come before the insert: the empty table marks the first call, and the factory is
    // installed just once.
    if (roles().isEmpty())
        QAccessible::installFactory(with_role);
    roles().insert(QString::fromLatin1(class_name), std::move(role));
}
