#pragma once

#include <QAccessible>

class QWidget;

// The role a screen reader hears for widgets whose class alone does not tell it (a drawn picture,
// a live region, a dialog made of a plain frame). Qt's own interface for widgets is kept; only its
// role is the one given here, for every widget of the class.
class AccessibleRoles {
public:
    // class_name: the widget's class as moc names it ("FigureView").
    static void set(const char *class_name, QAccessible::Role role);
};
