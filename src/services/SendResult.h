#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>

// The outcome of one attempt at one request: the HTTP status, or 0 when no complete response came.
struct SendResult {
    int code = 0;
    QString body;
};

// Sends one request: method, full address, header lines ("Name: value") and body text.
using Transport = std::function<QCoro::Task<SendResult>(const QString &method, const QString &url,
                                                        const QStringList &headers, const QString &body)>;
