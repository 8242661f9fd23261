/*
 * Runs HttpTransport::send against small TCP servers on the loopback address and checks the status
 * code and body it returns. The servers write prepared bytes, which allows replies a proper HTTP
 * server would not give: cut short, not HTTP at all, or very slow. Client and server share one
 * thread, so the server can only accept and reply while QCoro::waitFor spins the event loop, and
 * it has to outlive that call. Any HTTP status counts as an answer and keeps its code; a request
 * without a complete answer gives code 0 and an empty body.
 */
#include "services/HttpTransport.h"

#include <QCoroTask>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

static const QString JSON = QStringLiteral("Content-Type: application/json");

// A loopback server that answers every connection with raw bytes, then closes (or keeps quiet).
class RawServer : public QObject {
public:
    explicit RawServer(QByteArray answer) : _answer(std::move(answer))
    {
        // With no port given, the system picks a free one, so tests cannot clash over a fixed
        // number; url() reads it back.
        _server.listen(QHostAddress::LocalHost);
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = _server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    _received += socket->readAll();
                    // A request may arrive in several pieces, so nothing is sent until the blank
                    // line that ends its headers is in the buffer.
                    if (!_received.contains("\r\n\r\n"))
                        return;
                    socket->write(_answer);
                    socket->flush();
                    // Closes only after the pending bytes are written, so the answer is not cut
                    // off. With an empty answer this is simply a close without a reply.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const QString &path) const
    {
        return u"http://127.0.0.1:%1%2"_s.arg(_server.serverPort()).arg(path);
    }
    const QByteArray &received() const { return _received; }

private:
    QTcpServer _server;
    QByteArray _answer;
    // Never cleared and shared by all connections, so use one RawServer per request if the
    // received bytes matter.
    QByteArray _received;
};

class TestBackendTransport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers_and_failures_data();
    void answers_and_failures();
    void sends_method_headers_and_body_data();
    void sends_method_headers_and_body();
    void no_listener_is_no_response();
    void slow_trickle_ends_at_the_time_limit();
};

// A negative `declared` means the true body size goes into Content-Length; any other value is sent
// as it is, which lets a row promise more bytes than it delivers.
QByteArray response(const QByteArray &status, const QByteArray &body, qsizetype declared = -1)
{
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
           QByteArray::number(declared < 0 ? body.size() : declared) + "\r\n\r\n" + body;
}

void TestBackendTransport::answers_and_failures_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("body");
    QTest::newRow("200") << response("200 OK", "{\"a\":1}") << 200 << u"{\"a\":1}"_s;
    QTest::newRow("204") << response("204 No Content", "") << 204 << QString();
    QTest::newRow("400 is an answer") << response("400 Bad Request", "{\"message\":\"no_player\"}") << 400
                                      << u"{\"message\":\"no_player\"}"_s;
    QTest::newRow("401") << response("401 Unauthorized", "{}") << 401 << u"{}"_s;
    QTest::newRow("404") << response("404 Not Found", "{}") << 404 << u"{}"_s;
    QTest::newRow("409") << response("409 Conflict", "{}") << 409 << u"{}"_s;
    QTest::newRow("422") << response("422 Unprocessable Entity", "{}") << 422 << u"{}"_s;
    QTest::newRow("429") << response("429 Too Many Requests", "{}") << 429 << u"{}"_s;
    QTest::newRow("500") << response("500 Internal Server Error", "x") << 500 << u"x"_s;
    QTest::newRow("503") << response("503 Service Unavailable", "{}") << 503 << u"{}"_s;
    // The body is empty, so the blank line occurs once and the replacement adds Location as the
    // last header. Names under .invalid never resolve, so following the redirect could not end in
    // 302.
    QTest::newRow("redirect is not followed")
        << response("302 Found", "").replace("\r\n\r\n", "\r\nLocation: http://example.invalid/\r\n\r\n")
        << 302 << QString();
    // Content-Length counts bytes, not characters: five Arabic letters at two bytes each plus two
    // quotes make 12 bytes, which must decode to a 7-character QString.
    QTest::newRow("utf-8 body") << response("200 OK", "\"\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7\"") << 200
                                << u"\"مرحبا\""_s;
    // Declares 40 bytes but sends 5 before closing. The 200 status and the partial body must both
    // be dropped.
    QTest::newRow("closed mid-body") << response("200 OK", "{\"a\":", 40) << 0 << QString();
    QTest::newRow("closed before answering") << QByteArray() << 0 << QString();
    QTest::newRow("not HTTP") << QByteArray("hello\r\n") << 0 << QString();
}

void TestBackendTransport::answers_and_failures()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, code);
    QFETCH(QString, body);
    RawServer server(answer);
    const SendResult result =
        QCoro::waitFor(HttpTransport::send(u"POST"_s, server.url(u"/rest/v1/rpc/x"_s), {JSON}, u"{}"_s));
    QCOMPARE(result.code, code);
    // QString() equals any empty string here, so these rows do not tell a null body from an empty
    // one.
    QCOMPARE(result.body, body);
}

void TestBackendTransport::sends_method_headers_and_body_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("post") << u"POST"_s << QByteArray("POST /p?id=eq.u HTTP/1.1");
    QTest::newRow("patch") << u"PATCH"_s << QByteArray("PATCH /p?id=eq.u HTTP/1.1");
    QTest::newRow("get") << u"GET"_s << QByteArray("GET /p?id=eq.u HTTP/1.1");
    // The request line has to say POST although DELETE was asked for, and the body check below
    // applies to this row too.
    QTest::newRow("other names go as post") << u"DELETE"_s << QByteArray("POST /p?id=eq.u HTTP/1.1");
}

void TestBackendTransport::sends_method_headers_and_body()
{
    QFETCH(QString, method);
    QFETCH(QByteArray, line);
    RawServer server(response("200 OK", "1"));
    const SendResult result = QCoro::waitFor(
        HttpTransport::send(method, server.url(u"/p?id=eq.u"_s),
                            {u"apikey: k1"_s, JSON, u"Authorization: Bearer t1"_s}, u"{\"a\":1}"_s));
    QCOMPARE(result.code, 200);
    QVERIFY2(server.received().startsWith(line), server.received().constData());
    QVERIFY(server.received().contains("apikey: k1\r\n"));
    QVERIFY(server.received().contains("Authorization: Bearer t1\r\n"));
    QVERIFY(server.received().contains("Content-Type: application/json\r\n"));
    // The GET row makes no claim about the body; for the other rows it must be the last thing
    // received.
    if (method != u"GET")
        QVERIFY(server.received().endsWith("{\"a\":1}"));
}

void TestBackendTransport::no_listener_is_no_response()
{
    quint16 port = 0;
    {
        // Listening briefly finds a port that was free; the end of the scope closes the probe, so
        // the request below meets a port with no listener.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    const SendResult result = QCoro::waitFor(
        HttpTransport::send(u"POST"_s, u"http://127.0.0.1:%1/x"_s.arg(port), {JSON}, QString()));
    QCOMPARE(result.code, 0);
    QCOMPARE(result.body, QString());
}

void TestBackendTransport::slow_trickle_ends_at_the_time_limit()
{
    // A server that keeps the connection busy with one byte at a time: no pause ever reaches the limit,
    // so only a limit on the whole request ends it before the answer completes.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // At one byte every 50 ms the full body takes 40 x 50 ms = 2 s, far longer than the limit
    // passed to send.
    constexpr int BODY_BYTES = 40;
    connect(&server, &QTcpServer::newConnection, this, [&server] {
        QTcpSocket *socket = server.nextPendingConnection();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                      "Content-Length: " +
                      QByteArray::number(BODY_BYTES) + "\r\n\r\n");
        // Owned by the socket, so the timer dies with it when the client hangs up and cannot write
        // to a deleted socket. `sent` lives in the mutable lambda and keeps its count between
        // ticks.
        auto *drip = new QTimer(socket);
        connect(drip, &QTimer::timeout, socket, [socket, drip, sent = 0]() mutable {
            socket->write(" ");
            if (++sent == BODY_BYTES)
                drip->stop();
        });
        drip->start(50);
    });
    const SendResult result = QCoro::waitFor(HttpTransport::send(
        u"POST"_s, u"http://127.0.0.1:%1/x"_s.arg(server.serverPort()), {JSON}, u"{}"_s, {}, 0.4));
    // The 200 status line was sent at once, yet the code must be 0, since the body never
    // completed.
    QCOMPARE(result.code, 0);
    QCOMPARE(result.body, QString());
}

QTEST_MAIN(TestBackendTransport)
#include "test_backend_transport.moc"
