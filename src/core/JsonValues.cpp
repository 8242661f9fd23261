#include "core/JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// Clamped before the cast, so that a huge number in a file cannot overflow it.
template <typename Whole> Whole cut(const QJsonValue &value, Whole fallback)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return fallback;
    const double number = std::trunc(value.toDouble());
    if (number >= double(std::numeric_limits<Whole>::max()))
        return std::numeric_limits<Whole>::max();
    if (number <= double(std::numeric_limits<Whole>::min()))
        return std::numeric_limits<Whole>::min();
    return Whole(number);
}

} // namespace

int JsonValues::whole(const QJsonValue &value, int fallback)
{
    return cut<int>(value, fallback);
}

qint64 JsonValues::whole64(const QJsonValue &value, qint64 fallback)
{
    return cut<qint64>(value, fallback);
}

double JsonValues::real(const QJsonValue &value, double fallback)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return fallback;
    return value.toDouble();
}

bool JsonValues::flag(const QJsonValue &value, bool fallback)
{
    return value.isBool() ? value.toBool() : fallback;
}

QString JsonValues::string(const QJsonValue &value, const QString &fallback)
{
    return value.isString() ? value.toString() : fallback;
}

QString JsonValues::compact(const QJsonValue &value)
{
    // QJsonObject keeps its keys sorted, so the document writer already emits them in order. A document
    // cannot hold a bare scalar: wrap it in a list and strip the brackets.
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    const QByteArray wrapped =
        QJsonDocument(QJsonArray{value.isUndefined() ? QJsonValue() : value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}
