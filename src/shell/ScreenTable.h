#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Which class builds the screen of each name. A screen becomes reachable by one line in
// ScreenTable.cpp; a name without a class is refused like a name the game does not know.
class ScreenTable {
public:
    using Factory = std::function<QWidget *()>;

    ScreenTable();

    // Every screen name of the game, built yet or not.
    static const QStringList &names();

    bool has(const QString &name) const { return _factories.contains(name); }
    QWidget *create(const QString &name) const;

    template <class Screen> void add(const QString &name)
    {
        _factories.insert(name, [] { return static_cast<QWidget *>(new Screen); });
    }

private:
    QHash<QString, Factory> _factories;
};
