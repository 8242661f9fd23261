/*
 * Looks up a header field and reads the body as JSON on request, leaving the call itself
 * unchanged.
 */
#include "HttpCall.h"

#include <QJsonDocument>

QByteArray HttpCall::header(const QByteArray &name) const
{
    // When a name is repeated, the first line received wins.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

std::optional<QJsonObject> HttpCall::json_object() const
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}
