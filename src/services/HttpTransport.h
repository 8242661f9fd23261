#pragma once

#include "services/Cancellation.h"
#include "services/SendResult.h"

class QNetworkAccessManager;

// The real network behind the backend. All requests of the process go through one network manager,
// which keeps its connections open between requests and reuses them (HTTP/2 where the service offers
// it), so that the calls of a round pay one TCP and TLS handshake, not one each.
class HttpTransport {
public:
    static constexpr double TIMEOUT_S = 12.0;

    // Gives up (no response) when the whole request takes longer than timeout_s, however busy it stays,
    // and at once when the cancellation is cancelled. The request is taken by value: the caller's
    // strings may be gone before the answer comes.
    static QCoro::Task<SendResult> send(QString method, QString url, QStringList headers, QString body,
                                        CancelToken cancel = {}, double timeout_s = TIMEOUT_S);

    // The process's one manager, made on first use and owned by the application object.
    static QNetworkAccessManager &network();
};
