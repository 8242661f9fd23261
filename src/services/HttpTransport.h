#pragma once

#include "services/SendResult.h"

// The real network behind the backend. Every attempt gets its own request and its own connection,
// released when it completes, so that a connection the server dropped is never reused.
class HttpTransport {
public:
    static constexpr double TIMEOUT_S = 12.0;

    // Gives up (no response) when the whole request takes longer than timeout_s, however busy it stays.
    // The request is taken by value: the caller's strings may be gone before the answer comes.
    static QCoro::Task<SendResult> send(QString method, QString url, QStringList headers, QString body,
                                        double timeout_s = TIMEOUT_S);
};
