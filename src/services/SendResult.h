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

// Sends one request: method, full address, header lines ("Name: value") and body text. A transport is a
// coroutine that outlives the call that started it, so it takes its request by value: a reference
// parameter would bind to this function object's own arguments, gone at the first suspension.
using Transport =
    std::function<QCoro::Task<SendResult>(QString method, QString url, QStringList headers, QString body)>;
