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
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

qint64 unix_now()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

GatewayServer::GatewayServer(GatewayOptions options, QObject *parent)
    : QAbstractHttpServer(parent), _options(std::move(options)), _jwt(_options.jwt_secret), _db(_options),
      _auth(_jwt), _auth_service(_db, _jwt, _options), _rest(_db), _signups(_options.signup_limit_per_hour)
{
    _workers.setMaxThreadCount(_options.workers);
    _workers.setExpiryTimeout(-1); // threads keep their connections for the whole run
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
    auto exchange = std::make_shared<Exchange>();
    exchange->responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    if (!_exchanges.contains(socket)) {
        connect(socket, &QObject::destroyed, this, [this, socket] { _exchanges.remove(socket); });
    }
    _exchanges[socket].append(exchange);

    if (call.body.size() > _options.max_body) {
        answer(socket, exchange, HttpReply::rest_error(413, "PGRST413", "Request body too large"));
        return true;
    }
    if (faults_enabled() && call.path == FAULTS_PATH) {
        answer(socket, exchange, fault_admin(call));
        return true;
    }
    const std::optional<FaultSwitch::Fault> fault = faults_enabled() ? _faults.take(call.path) : std::nullopt;
    if (!fault) {
        proceed(call, socket, exchange);
        return true;
    }
    QPointer<QTcpSocket> alive(socket);
    auto act = [this, call, exchange, alive, fault] {
        if (!alive)
            return;
        if (fault->drop) {
            HttpReply dropped;
            dropped.drop = true;
            answer(alive, exchange, dropped);
        } else if (fault->status != 0) {
            answer(alive, exchange,
                   HttpReply::json(fault->status, QJsonObject{{"message", "injected fault"}}));
        } else {
            proceed(call, alive, exchange);
        }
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

void GatewayServer::proceed(const HttpCall &call, QTcpSocket *socket, const ExchangePtr &exchange)
{
    const qint64 now = unix_now();
    if (const std::optional<HttpReply> refusal = _auth.check_api_key(call, now)) {
        answer(socket, exchange, *refusal);
        return;
    }
    if (call.path == "/auth/v1/signup" && call.method == "POST" &&
        !_signups.allow(call.peer.toString(), _clock.elapsed())) {
        answer(socket, exchange,
               HttpReply::auth_error(429, "over_request_rate_limit", "Request rate limit reached"));
        return;
    }
    QPointer<QTcpSocket> alive(socket);
    _workers.start([this, call, exchange, alive] {
        const HttpReply reply = route(call);
        QMetaObject::invokeMethod(
            this,
            [this, exchange, alive, reply] {
                // A client that hung up meanwhile gets nothing.
                if (alive)
                    answer(alive, exchange, reply);
            },
            Qt::QueuedConnection);
    });
}

void GatewayServer::answer(QTcpSocket *socket, const ExchangePtr &exchange, const HttpReply &reply)
{
    if (reply.drop) {
        socket->abort();
        return;
    }
    exchange->reply = reply;
    QList<ExchangePtr> &queue = _exchanges[socket];
    while (!queue.isEmpty() && queue.first()->reply) {
        const ExchangePtr head = queue.takeFirst();
        if (socket->state() == QAbstractSocket::ConnectedState)
            write(*head->responder, *head->reply);
    }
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
