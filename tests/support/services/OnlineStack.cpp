/*
 * Keeps a local stack running for the life of the object, and lets a test stop it, start it again
 * and set faults through the gateway's HTTP endpoint. The constructor does not throw when the
 * start fails but fills failure(), so check is_running() before using the rest. bring_up() reuses
 * the stored options.
 */
#include "OnlineStack.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

OnlineStack::OnlineStack(const QString &content_root)
    : _stack(_dir.path() + u"/stack"_s), _options{u"--ephemeral"_s, u"--faults"_s,       u"--content"_s,
                                                  content_root,     u"--signup-limit"_s, u"100000"_s}
{
    // A start that yields no anon key counts as failed too. The first start runs without a port
    // option; if its address ends in ":5432", "--port 5432" is added for the later ones.
    if (!_dir.isValid())
        _failure = u"no temporary folder"_s;
    else if (!_stack.start(_options) || _stack.anon_key().isEmpty())
        _failure = u"stack did not start: "_s + _stack.failure();
    else
        _options << u"--port"_s << _stack.url().section(u':', -1); // coming back on the same address
}

OnlineStack::~OnlineStack()
{
    _stack.reset();
}

BackendConfig OnlineStack::config() const
{
    BackendConfig config;
    config.url = _stack.url();
    config.anon_key = QString::fromLatin1(_stack.anon_key());
    return config;
}

bool OnlineStack::take_down()
{
    return _stack.stop();
}

bool OnlineStack::bring_up()
{
    return _stack.start(_options);
}

bool OnlineStack::add_fault(const QJsonObject &fault) const
{
    return _admin("POST", fault);
}

bool OnlineStack::clear_faults() const
{
    return _admin("DELETE", {});
}

bool OnlineStack::_admin(const QByteArray &method, const QJsonObject &body) const
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(_stack.url() + u"/_gateway/faults"_s));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    request.setTransferTimeout(10000);
    QNetworkReply *reply =
        network.sendCustomRequest(request, method, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The local loop makes the call synchronous. A reply that stalls for 10 s is aborted by the
    // transfer timeout and still emits finished, which ends the loop.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Without an HTTP answer the attribute is invalid and reads as 0, so a refused connection
    // returns false.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status >= 200 && status < 300;
}
