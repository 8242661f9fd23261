#include "services/HttpTransport.h"

#include "services/SignalWait.h"

#include <QCoreApplication>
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

struct LaterDelete {
    void operator()(QObject *object) const { object->deleteLater(); }
};

} // namespace

QNetworkAccessManager &HttpTransport::network()
{
    static QPointer<QNetworkAccessManager> shared;
    if (!shared)
        shared = new QNetworkAccessManager(QCoreApplication::instance());
    return *shared;
}

QCoro::Task<SendResult> HttpTransport::send(QString method, QString url, QStringList headers, QString body,
                                            CancelToken cancel, double timeout_s)
{
    if (cancel && cancel->is_cancelled())
        co_return SendResult{};
    QNetworkRequest request{QUrl(url)};
    // A redirect would carry the tokens to an address nobody configured.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    for (const QString &line : headers) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            request.setRawHeader(line.left(colon).trimmed().toUtf8(), line.mid(colon + 1).trimmed().toUtf8());
    }

    QNetworkAccessManager &manager = network();
    const QByteArray payload = body.toUtf8();
    QNetworkReply *sent = nullptr;
    if (method == u"GET")
        sent = manager.get(request);
    else if (method == u"PATCH")
        sent = manager.sendCustomRequest(request, "PATCH", payload);
    else
        sent = manager.post(request, payload);
    if (!sent)
        co_return SendResult{};
    // The manager outlives the request: the reply is released when this frame ends.
    std::unique_ptr<QNetworkReply, LaterDelete> reply(sent);
    // Qt's transfer time-out only counts pauses between bytes: a server that trickles would hold it forever.
    QTimer::singleShot(int(timeout_s * 1000), sent, &QNetworkReply::abort);
    if (cancel)
        QObject::connect(cancel.get(), &Cancellation::cancelled, sent, &QNetworkReply::abort);

    QPointer<QNetworkReply> watched(sent);
    if (!sent->isFinished())
        co_await next_signal(sent, &QNetworkReply::finished);
    // Gone with the application, or cancelled: no answer.
    if (!watched) {
        (void)reply.release();
        co_return SendResult{};
    }
    if ((cancel && cancel->is_cancelled()) || !is_complete(*sent))
        co_return SendResult{};
    co_return SendResult{sent->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                         QString::fromUtf8(sent->readAll())};
}
