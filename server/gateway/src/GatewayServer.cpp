#include "GatewayServer.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "GatewayLog.h"

namespace {

const QString FAULTS_PATH = QStringLiteral("/_gateway/faults");

QByteArray method_name(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "OTHER";
    }
}

qint64 unix_now()
{
    return QDateTime::currentSecsSinceEpoch();
}

}   // namespace

GatewayServer::GatewayServer(GatewayOptions options, QObject *parent)
    : QAbstractHttpServer(parent),
      _options(std::move(options)),
      _jwt(_options.jwt_secret),
      _db(_options),
      _auth(_jwt),
      _auth_service(_db, _jwt, _options),
      _rest(_db),
      _signups(_options.signup_limit_per_hour)
{
    _workers.setMaxThreadCount(_options.workers);
    _workers.setExpiryTimeout(-1);   // threads keep their connections for the whole run
    _clock.start();
}

GatewayServer::~GatewayServer()
{
    _workers.waitForDone();
}

quint16 GatewayServer::start()
{
    return listen(_options.host, _options.port);
}

bool GatewayServer::faults_enabled() const
{
    return _options.faults && _options.host.isLoopback();
}

bool GatewayServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    HttpCall call;
    call.method = method_name(request.method());
    call.path = request.url().path();
    call.query = request.query();
    call.headers = request.headers();
    call.body = request.body();
    call.peer = request.remoteAddress();
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));

    if (call.body.size() > _options.max_body) {
        write(*responder, HttpReply::rest_error(413, "PGRST413", "Request body too large"));
        return true;
    }
    if (faults_enabled() && call.path == FAULTS_PATH) {
        write(*responder, fault_admin(call));
        return true;
    }
    const std::optional<FaultSwitch::Fault> fault =
        faults_enabled() ? _faults.take(call.path) : std::nullopt;
    if (!fault) {
        proceed(call, responder);
        return true;
    }
    QPointer<QTcpSocket> alive(socket);
    auto act = [this, call, responder, alive, fault]() mutable {
        if (!alive)
            return;
        if (fault->drop) {
            alive->abort();
            return;
        }
        if (fault->status != 0) {
            write(*responder, HttpReply::json(fault->status, QJsonObject{{"message", "injected fault"}}));
            return;
        }
        proceed(call, responder);
    };
    if (fault->delay_ms > 0)
        QTimer::singleShot(fault->delay_ms, this, act);
    else
        act();
    return true;
}

void GatewayServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    write(responder, HttpReply::rest_error(404, "PGRST125", "Invalid path specified in request URL"));
}

void GatewayServer::proceed(const HttpCall &call, std::shared_ptr<QHttpServerResponder> responder)
{
    const qint64 now = unix_now();
    if (const std::optional<HttpReply> refusal = _auth.check_api_key(call, now)) {
        write(*responder, *refusal);
        return;
    }
    if (call.path == "/auth/v1/signup" && call.method == "POST"
        && !_signups.allow(call.peer.toString(), _clock.elapsed())) {
        write(*responder, HttpReply::auth_error(429, "over_request_rate_limit", "Request rate limit reached"));
        return;
    }
    QPointer<QTcpSocket> alive(responder->socket());
    _workers.start([this, call, responder, alive] {
        const HttpReply reply = route(call);
        QMetaObject::invokeMethod(this, [this, responder, alive, reply] {
            // A client that hung up meanwhile gets nothing.
            if (alive && alive->state() == QAbstractSocket::ConnectedState)
                write(*responder, reply);
        }, Qt::QueuedConnection);
    });
}

HttpReply GatewayServer::route(const HttpCall &call)
{
    const qint64 now = unix_now();
    if (call.path.startsWith("/auth/v1/"))
        return _auth_service.handle(call, now);
    if (call.path.startsWith("/rest/v1/")) {
        HttpReply refusal;
        const std::optional<RequestAuth::Caller> caller = _auth.caller(call, now, &refusal);
        if (!caller)
            return refusal;
        return _rest.handle(call, *caller);
    }
    return HttpReply::rest_error(404, "PGRST125", "Invalid path specified in request URL");
}

HttpReply GatewayServer::fault_admin(const HttpCall &call)
{
    if (call.method == "DELETE") {
        _faults.clear();
        return HttpReply::empty(204);
    }
    if (call.method != "POST")
        return HttpReply::json(405, QJsonObject{{"message", "POST or DELETE"}});
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(call.body, &error);
    QString reason = "the body must be a JSON object";
    const std::optional<FaultSwitch::Fault> fault =
        doc.isObject() ? FaultSwitch::parse(doc.object(), &reason) : std::nullopt;
    if (!fault)
        return HttpReply::json(400, QJsonObject{{"message", reason}});
    _faults.add(*fault);
    return HttpReply::empty(204);
}

void GatewayServer::write(QHttpServerResponder &responder, const HttpReply &reply)
{
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
    for (const auto &[key, value] : reply.headers)
        responder.writeHeader(key, value);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(reply.body);
}
