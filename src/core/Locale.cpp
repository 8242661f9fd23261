/*
 * Holds the current language and turns stored content values into text. text_in hands a map to
 * pick_in, which resolves it to one entry and formats that through text_in again; a map found
 * inside is written out as JSON, so the two calls go no deeper.
 */
#include "core/Locale.h"

#include "core/JsonValues.h"

#include <QLocale>

QString Locale::_current = Locale::DEFAULT;

bool Locale::set_current(const QString &code)
{
    if (!SUPPORTED.contains(code))
        return false;
    _current = code;
    return true;
}

QJsonValue Locale::resolve_in(const QJsonObject &map, const QString &lang)
{
    static const QString ALL = QStringLiteral("all");
    static const QString EN = QStringLiteral("en");
    // Presence decides, not content: for "tr", a map with an empty "tr" and a filled "en" gives
    // the empty value.
    for (const QString &key : {lang, ALL, EN}) {
        const auto found = map.constFind(key);
        if (found != map.constEnd())
            return found.value();
    }
    return QJsonValue(QJsonValue::Undefined);
}

QString Locale::pick_in(const QJsonObject &map, const QString &lang)
{
    const QJsonValue found = resolve_in(map, lang);
    // A map nested under a language key would recurse without end on hostile content; write it as JSON.
    return found.isObject() ? JsonValues::compact(found) : text_in(found, lang);
}

QString Locale::text_in(const QJsonValue &value, const QString &lang)
{
    switch (value.type()) {
    case QJsonValue::Object:
        return pick_in(value.toObject(), lang);
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // The shortest form that reads back as the same number: 4.0 becomes "4" and 0.1 stays
        // "0.1".
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return JsonValues::compact(value);
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QString();
}
