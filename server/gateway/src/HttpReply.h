#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>

// One answer of the gateway, built on a worker thread and written on the socket's thread.
struct HttpReply {
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    bool drop = false; // close the connection without an answer

    static HttpReply json(int status, const QByteArray &body);
    static HttpReply json(int status, const QJsonObject &body);
    static HttpReply empty(int status);
    // PostgREST's error body: {"code","message","details","hint"}.
    static HttpReply rest_error(int status, const QString &code, const QString &message,
                                const QString &details = {}, const QString &hint = {});
    // The auth service's error body: {"code": status, "error_code", "msg"}.
    static HttpReply auth_error(int status, const QString &error_code, const QString &msg);
};
