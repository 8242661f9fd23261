#include "services/HttpTransport.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// Qt reports an HTTP error status as a content, protocol or server error (a 400 is an "invalid
// operation"): with a status at hand those are complete answers. Errors of the connection or the proxy
// (below ContentAccessDenied), and a protocol failure, mean the answer did not arrive whole.
bool is_complete(const QNetworkReply &reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
           (error == QNetworkReply::NoError ||
            (error >= QNetworkReply::ContentAccessDenied && error != QNetworkReply::ProtocolFailure));
}

} // namespace

QCoro::Task<SendResult> HttpTransport::send(QString method, QString url, QStringList headers, QString body,
                                            double timeout_s)
{
    QNetworkRequest request{QUrl(url)};
    // A redirect would carry the tokens to an address nobody configured.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const QString &line : headers) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            request.setRawHeader(line.left(colon).trimmed().toUtf8(), line.mid(colon + 1).trimmed().toUtf8());
    }

    auto network = std::make_unique<QNetworkAccessManager>();
    const QByteArray payload = body.toUtf8();
    QNetworkReply *reply = nullptr;
    if (method == u"GET")
        reply = network->get(request);
    else if (method == u"PATCH")
        reply = network->sendCustomRequest(request, "PATCH", payload);
    else
        reply = network->post(request, payload);
    if (!reply)
        co_return SendResult{};
    // Qt's transfer time-out only counts pauses between bytes: a server that trickles would hold it forever.
    QTimer::singleShot(int(timeout_s * 1000), reply, &QNetworkReply::abort);

    QPointer<QNetworkReply> watched(reply);
    co_await reply;
    if (!watched)
        co_return SendResult{};
    // The reply goes with its manager when this frame ends.
    if (!is_complete(*reply))
        co_return SendResult{};
    co_return SendResult{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                         QString::fromUtf8(reply->readAll())};
}
