#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// Languages and the resolution of content values that differ by language. A localized value is either
// plain (the same in every language) or a map from a language code or "all" to the value. The
// language's own key decides, then "all", then "en"; a present key decides even when its value is empty.
// The locale manager of the services layer is the only caller of set_current.
class Locale {
public:
    static inline const QStringList SUPPORTED{QStringLiteral("ar"), QStringLiteral("tr"),
                                              QStringLiteral("en")};
    static inline const QStringList RTL_LANGUAGES{QStringLiteral("ar")};
    static inline const QString DEFAULT = QStringLiteral("en");

    static QString current() { return _current; }
    // The code when the game speaks it, else the default language.
    static QString supported_or_default(const QString &code)
    {
        return SUPPORTED.contains(code) ? code : DEFAULT;
    }
    // A code outside SUPPORTED is refused, so current() is always a supported language.
    static bool set_current(const QString &code);

    static QString pick(const QJsonObject &map) { return pick_in(map, _current); }
    static QString text(const QJsonValue &value) { return text_in(value, _current); }

    // Resolution in a named language. resolve_in gives the value as stored (a list stays a list), or an
    // undefined value when none of the three keys is present.
    static QJsonValue resolve_in(const QJsonObject &map, const QString &lang);
    static QString pick_in(const QJsonObject &map, const QString &lang);
    static QString text_in(const QJsonValue &value, const QString &lang);

    static bool is_rtl() { return is_rtl(_current); }
    static bool is_rtl(const QString &code) { return RTL_LANGUAGES.contains(code); }

    // ASCII digits, a leading minus, no grouping, whatever the language.
    static QString format_number(qint64 number) { return QString::number(number); }

private:
    static QString _current;
};
