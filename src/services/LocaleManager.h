#pragma once

#include <QObject>
#include <QString>

class Settings;

// The running half of the language service: picks the language at start, switches it (translation
// table, the core's current language and the layout direction of the whole application), remembers
// the player's choice and translates a key in another language without switching.
class LocaleManager : public QObject {
    Q_OBJECT
public:
    // Applies the start-up choice at once, without saving. The system language is the operating
    // system's when empty; tests name one.
    explicit LocaleManager(Settings &settings, const QString &system_language = QString(),
                           QObject *parent = nullptr);

    QString current() const;
    void apply(const QString &code, bool save);
    void set_language(const QString &code) { apply(code, true); }
    QString translate_in(const QString &key, const QString &code) const;

    // The saved language when supported, else the system's when supported, else the default.
    static QString start_language(const QString &saved, const QString &system_language);
    // The language part of the operating system's locale name ("tr" for tr_TR).
    static QString system_language();

Q_SIGNALS:
    void language_changed(const QString &code);

private:
    Settings &_settings;
};
