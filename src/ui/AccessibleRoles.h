#pragma once

#include <QAccessible>
#include <functional>

class QWidget;

// The role a screen reader hears for widgets whose class alone does not tell it (a drawn picture,
// a live region, a dialog made of a plain frame). Qt's own interface for widgets is kept; only its
// role is the one given here, for every widget of the class.
class AccessibleRoles {
public:
    using Role = std::function<QAccessible::Role(const QWidget *)>;

    // class_name: the widget's class as moc names it ("FigureView").
    static void set(const char *class_name, QAccessible::Role role);
    // A role that follows the widget's state, asked each time it is read (a picture that is
    // sometimes a button).
    static void set(const char *class_name, Role role);
};
