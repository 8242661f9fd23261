#include "HttpTransport.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace {

// Qt reports an HTTP error status as a content (4xx) or server (5xx) error: those are complete
// answers. Connection, proxy and protocol errors mean the answer did not arrive whole.
bool is_complete(const QNetworkReply &reply)
{
    const int error = reply.error();
    const bool http_status_error = (error >= QNetworkReply::ContentAccessDenied &&
                                    error <= QNetworkReply::UnknownContentError) ||
                                   (error >= QNetworkReply::InternalServerError &&
                                    error <= QNetworkReply::UnknownServerError);
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
           (error == QNetworkReply::NoError || http_status_error);
}

} // namespace

QCoro::Task<SendResult> HttpTransport::send(const QString &method, const QString &url,
                                           const QStringList &headers, const QString &body)
{
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(int(TIMEOUT_S * 1000));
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
