/*
 * Picks the language at start and switches it later. Both go through apply, which sets the locale,
 * the translations and the layout direction before it announces the change, so listeners already
 * read the new language.
 */
#include "services/LocaleManager.h"

#include "core/Locale.h"
#include "services/Settings.h"
#include "services/Translations.h"

#include <QGuiApplication>
#include <QLocale>

LocaleManager::LocaleManager(Settings &settings, const QString &system_language, QObject *parent)
    : QObject(parent), _settings(settings)
{
    const QString system = system_language.isEmpty() ? LocaleManager::system_language() : system_language;
    // Not saved: a language taken from the system must not become the player's choice, so the next
    // start follows the system again.
    apply(start_language(_settings.language(), system), false);
}

QString LocaleManager::start_language(const QString &saved, const QString &system_language)
{
    if (Locale::SUPPORTED.contains(saved))
        return saved;
    // Only the language part counts, in either spelling: "pt_BR" gives "pt" and "de-AT" gives
    // "de".
    const QString system = system_language.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
    return Locale::supported_or_default(system);
}

QString LocaleManager::system_language()
{
    return QLocale::system().name().section(u'_', 0, 0);
}

QString LocaleManager::current() const
{
    return Locale::current();
}

void LocaleManager::apply(const QString &requested, bool save)
{
    const QString code = Locale::supported_or_default(requested);
    Locale::set_current(code);
    Translations::install(code);
    // Without a GUI application (command-line tools) there is no layout to mirror.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Locale::is_rtl(code) ? Qt::RightToLeft : Qt::LeftToRight);
    // The code actually applied is saved, not the one requested.
    if (save)
        _settings.set_value(Settings::LANGUAGE, code);
    Q_EMIT language_changed(code);
}

QString LocaleManager::translate_in(const QString &key, const QString &code) const
{
    return Translations::text_in(key, Locale::supported_or_default(code));
}
