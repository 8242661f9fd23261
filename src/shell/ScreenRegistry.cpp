/*
 * Runs the factory stored under a name; an unknown name yields null.
 */
#include "shell/ScreenRegistry.h"

Screen *ScreenRegistry::create(const QString &name, Services &services, const QVariantMap &params) const
{
    const auto it = _factories.constFind(name);
    return it == _factories.constEnd() ? nullptr : (*it)(services, params);
}
