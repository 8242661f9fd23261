/*
 * Builds the gateway's replies: each JSON form ends in the byte-array overload of json(), which
 * sets the content type, while empty() adds neither body nor headers.
 */
#include "HttpReply.h"

#include <QJsonDocument>

HttpReply HttpReply::json(int status, const QByteArray &body)
{
    HttpReply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.append(
        qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    return reply;
}

HttpReply HttpReply::json(int status, const QJsonObject &body)
{
    return json(status, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

HttpReply HttpReply::empty(int status)
{
    HttpReply reply;
    reply.status = status;
    return reply;
}

HttpReply HttpReply::rest_error(int status, const QString &code, const QString &message,
                                const QString &details, const QString &hint)
{
    QJsonObject body{{"code", code}, {"message", message}};
    // An empty detail or hint goes out as null, so both keys are present in every body built here.
    body.insert("details", details.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(details));
    body.insert("hint", hint.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(hint));
    return json(status, body);
}

HttpReply HttpReply::auth_error(int status, const QString &error_code, const QString &msg)
{
    // Here "code" is the numeric HTTP status, whereas rest_error() sends a string under that key.
    return json(status, QJsonObject{{"code", status}, {"error_code", error_code}, {"msg", msg}});
}
