#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class Router;

// What an outside driver reads of the window: elements found by object name in the open dialog,
// then the toast layer, then the current screen, as a player would look at them, top layer first.
class DriverElements {
public:
    explicit DriverElements(Router &router);

    // The first element of that name, null when none carries it.
    QWidget *find(const QString &name) const;
    // The names of the visible elements that begin with prefix, in tree order, each once.
    QStringList names(const QString &prefix) const;

    // "visible", "enabled", "text", "rect" in window coordinates, "variation", "opacity" and
    // "reachable".
    static QJsonObject describe(const QWidget *element);
    // Whether a tap at the element's centre lands on it (or inside it): false while it lies scrolled
    // out of view or under something else.
    static bool reachable(const QWidget *element);
    // A label's, button's or field's text; empty for any other element.
    static QString text_of(const QWidget *element);
    // The opacity the element is drawn with: its own faded look times that of every parent.
    static double opacity_of(const QWidget *element);

    // "open", and the confirmation's "title" and "message" while one is open.
    QJsonObject dialog() const;
    // The text of the toast on display, empty when there is none.
    QString toast() const;

private:
    QList<QWidget *> layers() const;

    Router &_router;
};
