#pragma once

#include <QList>

class QObject;
class QWidget;

// The screens' entrance: on the next frame, once the layout has placed everything, the elements of
// a column pop in one after another.
class PopIn {
public:
    // The widgets of the column's layout, in layout order.
    static void children_of(QWidget *column, double step);
    static void elements(QWidget *owner, const QList<QWidget *> &widgets, double step);
};
