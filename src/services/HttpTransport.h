#pragma once

#include "services/SendResult.h"

// The real network behind the backend. Every attempt gets its own request and its own connection,
// released when it completes, so that a connection the server dropped is never reused.
class HttpTransport {
public:
    static constexpr double TIMEOUT_S = 12.0;

    // Gives up (no response) when the whole request takes longer than timeout_s, however busy it stays.
    static QCoro::Task<SendResult> send(const QString &method, const QString &url, const QStringList &headers,
                                        const QString &body, double timeout_s = TIMEOUT_S);
};
