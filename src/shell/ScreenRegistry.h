#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <functional>

class Screen;
class Services;

// Which class builds the screen of each name. The router opens screens from it; which screens the
// game has is the composition root's choice (app/ScreenTable), so the shell names none of them. A
// name without a class is refused like a name the game does not know.
class ScreenRegistry {
public:
    using Factory = std::function<Screen *(Services &, const QVariantMap &)>;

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
