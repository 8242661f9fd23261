#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class Screen;
class Services;

// Which class builds the screen of each name. A screen becomes reachable by one line in
// ScreenTable.cpp; a name without a class is refused like a name the game does not know.
class ScreenTable {
public:
    using Factory = std::function<Screen *(Services &, const QVariantMap &)>;

    ScreenTable();

    // Every screen name of the game, built yet or not.
    static const QStringList &names();

    bool has(const QString &name) const { return _factories.contains(name); }
    Screen *create(const QString &name, Services &services, const QVariantMap &params) const;

    template <class ScreenClass> void add(const QString &name)
    {
        _factories.insert(name, [](Services &services, const QVariantMap &params) -> Screen * {
            return new ScreenClass(services, params);
        });
    }

private:
    QHash<QString, Factory> _factories;
};
