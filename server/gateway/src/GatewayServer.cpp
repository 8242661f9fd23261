#include "GatewayServer.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include "GatewayLog.h"

namespace {

const QString FAULTS_PATH = QStringLiteral("/_gateway/faults");

qint64 unix_now()
{
    return QDateTime::currentSecsSinceEpoch();
}

bool is_signup(const HttpCall &call)
{
    return call.path == "/auth/v1/signup" && call.method == "POST";
}

} // namespace

GatewayServer::GatewayServer(GatewayOptions options, QObject *parent)
    : QObject(parent), _options(std::move(options)), _jwt(_options.jwt_secret), _db(_options), _auth(_jwt),
      _auth_service(_db, _jwt, _options), _rest(_db), _signups(_options.signup_limit_per_hour)
{
    _workers.setMaxThreadCount(_options.workers);
    _workers.setExpiryTimeout(-1); // threads keep their connections for the whole run
    _clock.start();
    connect(&_listener, &QTcpServer::newConnection, this, &GatewayServer::accept);
}

GatewayServer::~GatewayServer()
{
    _workers.waitForDone();
}

quint16 GatewayServer::start()
{
    return _listener.listen(_options.host, _options.port) ? _listener.serverPort() : 0;
}

bool GatewayServer::faults_enabled() const
{
    return _options.faults && _options.host.isLoopback();
}

void GatewayServer::accept()
{
    while (QTcpSocket *socket = _listener.nextPendingConnection()) {
        const QHostAddress peer = socket->peerAddress();
        int &open = _connections[peer];
        if (open >= _options.connections_per_address) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            const QByteArray body = R"({"message":"Too many open connections"})";
            socket->write(
                "HTTP/1.1 429 Too Many Requests\r\nContent-Type: application/json\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
            continue;
        }
        ++open;
        HttpConnection::Limits limits;
        limits.request = {_options.max_head, _options.max_headers, _options.max_body};
        limits.request_timeout_ms = _options.request_timeout_ms;
        auto *connection = new HttpConnection(socket, limits, this);
        connect(connection, &HttpConnection::request_arrived, this, &GatewayServer::receive);
        connect(connection, &HttpConnection::closed, this, [this, peer] {
            if (--_connections[peer] <= 0)
                _connections.remove(peer);
        });
    }
}

void GatewayServer::receive(HttpConnection *connection, quint64 request, const HttpCall &call)
{
    if (faults_enabled() && call.path == FAULTS_PATH) {
        connection->answer(request, fault_admin(call));
        return;
    }
    const std::optional<FaultSwitch::Fault> fault = faults_enabled() ? _faults.take(call.path) : std::nullopt;
    if (!fault) {
        proceed(call, connection, request);
        return;
    }
    QPointer<HttpConnection> alive(connection);
    auto act = [this, call, request, alive, fault] {
        if (!alive)
            return;
        if (fault->drop) {
            HttpReply dropped;
            dropped.drop = true;
            alive->answer(request, dropped);
        } else if (fault->status != 0) {
            alive->answer(request,
                          HttpReply::json(fault->status, QJsonObject{{"message", "injected fault"}}));
        } else {
            proceed(call, alive, request);
        }
    };
    if (fault->delay_ms > 0)
        QTimer::singleShot(fault->delay_ms, this, act);
    else
        act();
}

void GatewayServer::proceed(const HttpCall &call, HttpConnection *connection, quint64 request)
{
    const qint64 now = unix_now();
    if (const std::optional<HttpReply> refusal = _auth.check_api_key(call, now)) {
        connection->answer(request, *refusal);
        return;
    }
    const qint64 signup_at = _clock.elapsed();
    if (is_signup(call) && !_signups.allow(call.peer.toString(), signup_at)) {
        connection->answer(
            request, HttpReply::auth_error(429, "over_request_rate_limit", "Request rate limit reached"));
        return;
    }
    QPointer<HttpConnection> alive(connection);
    _workers.start([this, call, request, alive, signup_at] {
        const HttpReply reply = route(call);
        QMetaObject::invokeMethod(
            this,
            [this, call, request, alive, reply, signup_at] {
                // A sign-up that failed on our side (the database was away) uses none of the allowance.
                if (is_signup(call) && reply.status >= 500)
                    _signups.release(call.peer.toString(), signup_at);
                // A client that hung up meanwhile gets nothing.
                if (alive)
                    alive->answer(request, reply);
            },
            Qt::QueuedConnection);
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
