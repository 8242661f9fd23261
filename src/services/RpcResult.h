#pragma once

#include <QJsonValue>
#include <QString>

// The outcome of a call to the online service. `data` is the parsed body (null without one); `error` is
// empty on success, else a machine code ("offline", "not_configured", "auth_failed", a server function's
// own code) or the service's message.
struct RpcResult {
    bool ok = false;
    QJsonValue data;
    QString error;
};
