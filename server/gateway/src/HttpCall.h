#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>
#include <optional>

// What the gateway needs of one request, copied off the parser so that it can travel to a worker.
struct HttpCall {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QHostAddress peer;

    QByteArray header(const QByteArray &name) const; // case-insensitive, empty when absent
    std::optional<QJsonObject> json_object() const;  // the body, when it is a JSON object
};
