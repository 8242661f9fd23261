/*
 * Takes connections in, decides what each request may do and passes database work to two thread
 * pools. A request goes from receive() through any armed fault to proceed(), which answers
 * refusals and database-free calls itself and queues the rest for route() on a worker. The
 * worker's reply is posted back to this object's thread, where connections, faults and the sign-up
 * allowance are used, so these need no locks. accept() and forget() keep the count per address in
 * step.
 */
#include "GatewayServer.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <malloc.h>

#include "ClientSocket.h"
#include "GatewayLog.h"

namespace {

const QString FAULTS_PATH = QStringLiteral("/_gateway/faults");

qint64 unix_now()
{
    return QDateTime::currentSecsSinceEpoch();
}

bool is_signup(const HttpCall &call)
{
    // Just this path with POST counts against the hourly allowance; other auth calls pass it by.
    return call.path == "/auth/v1/signup" && call.method == "POST";
}

bool is_rest(const HttpCall &call)
{
    return call.path.startsWith("/rest/v1/");
}

HttpReply database_unavailable(const HttpCall &call)
{
    // Each half of the surface keeps its own error shape, so a client can parse an outage like any
    // other error.
    if (is_rest(call))
        return HttpReply::rest_error(503, "PGRST000", "Database connection error. Retrying the connection.");
    return HttpReply::auth_error(503, "unexpected_failure", "Database unavailable");
}

bool has_header(const HttpReply &reply, const QByteArray &name)
{
    // Header names are compared without regard to case, so "retry-after" finds "Retry-After".
    return std::any_of(reply.headers.begin(), reply.headers.end(), [&](const auto &header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Refusals are short: the linger after them need not be long either.
constexpr int TURN_AWAY_LINGER_MS = 500;
// Connections being turned away hold files too; beyond this many more they are closed unanswered.
constexpr int MAX_TURNING_AWAY = 64;
// Seconds a client is asked to wait before trying a call again that met an unavailable database.
constexpr int RETRY_AFTER_S = 2;

} // namespace

GatewayServer::GatewayServer(GatewayOptions options, QObject *parent)
    : QObject(parent), _options(std::move(options)), _jwt(_options.jwt_secret), _db(_options), _auth(_jwt),
      _auth_service(_db, _jwt, _options), _rest(_db), _signups(_options.signup_limit_per_hour)
{
    // Each worker keeps one connection, of one login, for the whole run.
    _workers.setMaxThreadCount(_options.workers);
    // Threads never expire: the database connections are thread-local and would close with an idle
    // thread, to be opened again for the next call.
    _workers.setExpiryTimeout(-1);
    _auth_workers.setMaxThreadCount(_options.auth_workers);
    _auth_workers.setExpiryTimeout(-1);
    _clock.start();
    _listener.accepted = [this](qintptr descriptor) { accept(descriptor); };
    // forget() restarts this timer, so a burst of closing connections leads to one trim, a second
    // after the last of them.
    _trim.setSingleShot(true);
    _trim.setInterval(1000);
    connect(&_trim, &QTimer::timeout, this, [] { malloc_trim(0); });
}

GatewayServer::~GatewayServer()
{
    // Queued calls use this object and its members, so both pools must run dry before any of those
    // are destroyed.
    _workers.waitForDone();
    _auth_workers.waitForDone();
}

quint16 GatewayServer::start()
{
    return _listener.listen(_options.host, _options.port) ? _listener.serverPort() : 0;
}

bool GatewayServer::faults_enabled() const
{
    // Both conditions are needed: the option alone does nothing when the gateway listens on an
    // address that is not loopback.
    return _options.faults && _options.host.isLoopback();
}

void GatewayServer::accept(qintptr descriptor)
{
    const QHostAddress peer = ClientSocket::peer_of(descriptor);
    // The address limit comes first, so a client over its own share cannot cause another's idle
    // connection to be shed.
    if (_connections.value(peer) >= _options.connections_per_address) {
        turn_away(descriptor, "429 Too Many Requests", R"({"message":"Too many open connections"})");
        return;
    }
    if (_open.size() >= _options.total_connections && !shed_one()) {
        turn_away(descriptor, "503 Service Unavailable", R"({"message":"Too many open connections"})");
        return;
    }
    ++_connections[peer];
    HttpConnection::Limits limits;
    limits.request = {_options.max_head, _options.max_headers, _options.max_body};
    limits.request_timeout_ms = _options.request_timeout_ms;
    auto *connection = new HttpConnection(descriptor, limits, this);
    _open.append(connection);
    connect(connection, &HttpConnection::request_arrived, this, &GatewayServer::receive);
    connect(connection, &HttpConnection::closed, this,
            [this, peer](HttpConnection *closed) { forget(closed, peer); });
}

bool GatewayServer::turn_away(qintptr descriptor, const QByteArray &status, const QByteArray &message)
{
    auto *socket = new ClientSocket(descriptor, this);
    if (_turning_away >= MAX_TURNING_AWAY) {
        // Deleting the socket closes the descriptor, which it has owned since its construction.
        delete socket;
        return false;
    }
    ++_turning_away;
    // Connected before write(), since a failed send closes the socket within that call and the
    // count would otherwise stay raised. deleteLater() is needed because closed() is emitted from
    // inside the socket's own method.
    connect(socket, &ClientSocket::closed, this, [this, socket] {
        --_turning_away;
        socket->deleteLater();
    });
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                  QByteArray::number(message.size()) + "\r\nConnection: close\r\n\r\n" + message);
    socket->finish(TURN_AWAY_LINGER_MS);
    return true;
}

bool GatewayServer::shed_one()
{
    HttpConnection *quietest = nullptr;
    for (HttpConnection *connection : std::as_const(_open)) {
        // Only idle connections qualify, and the one quiet for longest is chosen; if none is idle,
        // the newcomer is turned away.
        if (connection->idle() && (!quietest || connection->quiet_ms() > quietest->quiet_ms()))
            quietest = connection;
    }
    if (!quietest)
        return false;
    quietest->shed();
    return true;
}

void GatewayServer::forget(HttpConnection *connection, const QHostAddress &peer)
{
    _open.removeOne(connection);
    // An address leaves the table with its last connection, so the table does not grow with each
    // client ever seen.
    if (--_connections[peer] <= 0)
        _connections.remove(peer);
    _trim.start();
}

void GatewayServer::receive(HttpConnection *connection, quint64 request, const HttpCall &call)
{
    // Handled before take(), so arming or clearing faults neither uses one up nor is hit by one,
    // even with an empty prefix.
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
    // The call is captured by value because a delayed fault runs after receive() has returned.
    // With delay_ms 2000 and status 503 the client gets the 503 after two seconds; with the delay
    // alone the request then proceeds normally. Drop wins over status.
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
    // The time is read here, after any injected delay, so a token that expired during the delay is
    // judged as expired.
    const qint64 now = unix_now();
    if (const std::optional<HttpReply> refusal = _auth.check_api_key(call, now)) {
        connection->answer(request, *refusal);
        return;
    }
    // Whatever can be answered without the database is answered here, at once, however long
    // the workers wait on it.
    std::optional<RequestAuth::Caller> caller;
    if (is_rest(call)) {
        HttpReply refusal;
        caller = _auth.caller(call, now, &refusal);
        if (!caller) {
            connection->answer(request, refusal);
            return;
        }
    } else if (call.path.startsWith("/auth/v1/")) {
        if (const std::optional<HttpReply> answer = _auth_service.answer_at_once(call, now)) {
            connection->answer(request, *answer);
            return;
        }
    } else {
        connection->answer(request,
                           HttpReply::rest_error(404, "PGRST125", "Invalid path specified in request URL"));
        return;
    }
    // Kept for release(), which is given the same moment that allow() was given.
    const qint64 signup_at = _clock.elapsed();
    if (is_signup(call) && !_signups.allow(call.peer.toString(), signup_at)) {
        connection->answer(
            request, HttpReply::auth_error(429, "over_request_rate_limit", "Request rate limit reached"));
        return;
    }
    QPointer<HttpConnection> alive(connection);
    QElapsedTimer queued;
    queued.start();
    // A caller is set for REST calls only, so it also selects the pool. Slow REST calls thus
    // cannot use up the workers that serve sign-ups and refreshes.
    QThreadPool &pool = caller ? _workers : _auth_workers;
    pool.start([this, call, caller, request, alive, signup_at, queued] {
        // A call that waited behind a stalled database as long as a statement may take is not
        // started late: the client has been told nothing for that long already.
        HttpReply reply = queued.elapsed() >= _options.statement_timeout_ms ? database_unavailable(call)
                                                                            : route(call, caller);
        if (reply.status == 503 && !has_header(reply, "retry-after"))
            reply.headers.append(qMakePair(QByteArray("Retry-After"), QByteArray::number(RETRY_AFTER_S)));
        // A sign-up that failed on our side (the database was away) uses none of the allowance.
        const QString unused_signup =
            is_signup(call) && reply.status >= 500 ? call.peer.toString() : QString();
        // The connection and the allowance are touched only back on this object's thread; the
        // worker just carries the pointer along.
        QMetaObject::invokeMethod(
            this,
            [this, request, alive, reply = std::move(reply), signup_at, unused_signup] {
                if (!unused_signup.isEmpty())
                    _signups.release(unused_signup, signup_at);
                // A client that hung up meanwhile gets nothing.
                if (alive)
                    alive->answer(request, reply);
            },
            Qt::QueuedConnection);
    });
}

HttpReply GatewayServer::route(const HttpCall &call, const std::optional<RequestAuth::Caller> &caller)
{
    if (caller)
        return _rest.handle(call, *caller);
    // The time is read anew, as the call may have waited in the queue since proceed() checked it.
    return _auth_service.handle(call, unix_now());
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
    // Stands for bodies that are no JSON object, an empty one included; parse() replaces it with
    // its own reason when a value is out of range.
    QString reason = "the body must be a JSON object";
    const std::optional<FaultSwitch::Fault> fault =
        doc.isObject() ? FaultSwitch::parse(doc.object(), &reason) : std::nullopt;
    if (!fault)
        return HttpReply::json(400, QJsonObject{{"message", reason}});
    _faults.add(*fault);
    return HttpReply::empty(204);
}
