// What one client, or many, can make the gateway hold, and what it answers while its database is
// stalled: answers a client does not read, a client that ends its side after a request, more idle
// connections than the gateway keeps, and PostgreSQL frozen under it.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "GatewayServer.h"
#include "HttpConnection.h"
#include "LocalStack.h"

namespace {

struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray retry_after;
};

Answer send(const QString &url, const QByteArray &body, const QList<QPair<QByteArray, QByteArray>> &headers,
            int timeout_ms = 15000)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(timeout_ms);
    for (const auto &[key, value] : headers)
        request.setRawHeader(key, value);
    QNetworkReply *reply = manager.post(request, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                  reply->rawHeader("Retry-After")};
    reply->deleteLater();
    return answer;
}

// A throwaway stack with the server fixture's content.
class Stack {
public:
    explicit Stack(QStringList options, bool own_cluster = false)
        : _options(std::move(options)), _stack(_dir.path() + "/stack", own_cluster)
    {
    }
    ~Stack() { _stack.reset(); }
    bool start()
    {
        return _stack.start(QStringList{"--ephemeral", "--content", ZENTORRA_FIXTURES "/content"} + _options);
    }
    LocalStack &local() { return _stack; }
    QList<QPair<QByteArray, QByteArray>> headers(const QByteArray &token = {}) const
    {
        return {{"apikey", _stack.anon_key()},
                {"Content-Type", "application/json"},
                {"Authorization", "Bearer " + (token.isEmpty() ? _stack.anon_key() : token)}};
    }
    Answer call(const QString &path, const QByteArray &body, const QByteArray &token = {},
                int timeout_ms = 15000)
    {
        return send(_stack.url() + path, body, headers(token), timeout_ms);
    }

private:
    QStringList _options;
    QTemporaryDir _dir;
    LocalStack _stack;
};

quint16 port_of(const QString &url)
{
    return quint16(QUrl(url).port());
}

// A plain socket from the given loopback address, for what QTcpSocket cannot do (end only our side).
int connect_from(const char *source, quint16 port, int receive_buffer = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receive_buffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr *>(&remote), sizeof remote) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Everything the other side sends until it closes, or for at most `timeout_ms`.
QByteArray read_to_end(int fd, int timeout_ms)
{
    timeval wait{timeout_ms / 1000, (timeout_ms % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    QByteArray received;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            return received;
        received.append(buffer, got);
    }
}

// The processes of the stack's own PostgreSQL cluster: its postmaster and the postmaster's children.
QList<pid_t> cluster_processes(const LocalStack &stack)
{
    QFile pid_file(stack.socket_folder() + "/data/postmaster.pid");
    if (!pid_file.open(QIODevice::ReadOnly))
        return {};
    const pid_t postmaster = pid_t(pid_file.readLine().trimmed().toInt());
    QList<pid_t> found{postmaster};
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile stat("/proc/" + entry + "/stat");
        if (entry.toInt() <= 0 || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (name) state ppid ...: the name may hold spaces, so count from its closing parenthesis.
        const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1 && after[1].toInt() == postmaster)
            found.append(pid_t(entry.toInt()));
    }
    return found;
}

void signal_all(const QList<pid_t> &processes, int signal)
{
    for (const pid_t pid : processes)
        ::kill(pid, signal);
}

} // namespace

class TestGatewayLimits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unread_answers_stop_the_reading();
    void a_client_that_ends_its_side_is_answered();
    void the_oldest_idle_connections_make_room();
    void a_frozen_database_stalls_only_what_needs_it();
    void workers_that_cannot_all_connect_are_refused_at_start();
};

void TestGatewayLimits::unread_answers_stop_the_reading()
{
    // The connection alone, behind a listener of its own; every request answered at once with an
    // answer as large as a session's was with a megabyte of user data in it twice.
    const QByteArray large(2400 * 1024, 'x');
    DescriptorListener listener;
    int arrived = 0;
    listener.accepted = [&](qintptr descriptor) {
        HttpConnection::Limits limits;
        limits.max_unsent = 1 << 20;
        auto *connection = new HttpConnection(descriptor, limits, &listener);
        connect(connection, &HttpConnection::request_arrived, &listener,
                [&](HttpConnection *from, quint64 request, const HttpCall &) {
                    ++arrived;
                    QTimer::singleShot(0, from, [from, request, &large] {
                        from->answer(request, HttpReply::json(200, large));
                    });
                });
    };
    QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
    // A small window of its own, so that what the system holds for the client is small too.
    const int client = connect_from("127.0.0.1", listener.serverPort(), 64 * 1024);
    QVERIFY(client >= 0);
    constexpr int REQUESTS = 64;
    QByteArray requests;
    for (int i = 0; i < REQUESTS; ++i)
        requests += "GET /rest/v1/x HTTP/1.1\r\nHost: a\r\n\r\n";
    QCOMPARE(::send(client, requests.constData(), size_t(requests.size()), 0), ssize_t(requests.size()));
    // The client reads nothing: after what the system's buffers take, the connection stops
    // asking for answers instead of keeping them.
    QTest::qWait(1500);
    QVERIFY2(arrived <= 8, qPrintable(QString("%1 requests taken, unread").arg(arrived)));

    // Once the client reads, every request is answered, in order.
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    char buffer[1 << 16];
    while (received.count("HTTP/1.1 200") < REQUESTS && timer.elapsed() < 60000) {
        QTest::qWait(1);
        ssize_t got;
        while ((got = ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
            received.append(buffer, got);
    }
    ::close(client);
    QCOMPARE(arrived, REQUESTS);
    QCOMPARE(received.count("HTTP/1.1 200"), REQUESTS);
}

void TestGatewayLimits::a_client_that_ends_its_side_is_answered()
{
    Stack stack({});
    QVERIFY2(stack.start(), qPrintable(stack.local().failure()));
    const int client = connect_from("127.0.0.1", port_of(stack.local().url()));
    QVERIFY(client >= 0);
    const QByteArray request =
        "POST /auth/v1/signup HTTP/1.1\r\nHost: a\r\napikey: " + stack.local().anon_key() +
        "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";
    // Two requests, and the client's side ended right after them: both are answered.
    const QByteArray both = request + request;
    QCOMPARE(::send(client, both.constData(), size_t(both.size()), 0), ssize_t(both.size()));
    ::shutdown(client, SHUT_WR);
    const QByteArray received = read_to_end(client, 15000);
    ::close(client);
    QVERIFY2(received.startsWith("HTTP/1.1 200"), received.left(200).constData());
    QCOMPARE(received.count("HTTP/1.1 200"), 2);
    QCOMPARE(received.count("\"refresh_token\""), 2);
}

void TestGatewayLimits::the_oldest_idle_connections_make_room()
{
    constexpr int TOTAL = 8;
    Stack stack({"--total-connection-limit", QString::number(TOTAL)});
    QVERIFY2(stack.start(), qPrintable(stack.local().failure()));
    const quint16 port = port_of(stack.local().url());
    // Idle connections from two other addresses fill the gateway, the first of them the oldest.
    QList<int> idle;
    for (int i = 0; i < TOTAL; ++i) {
        idle.append(connect_from(i % 2 ? "127.0.0.2" : "127.0.0.3", port));
        QVERIFY(idle.last() >= 0);
        QTest::qWait(20);
    }
    // A real request still gets through, in the place of the oldest idle connection.
    QCOMPARE(stack.call("/auth/v1/signup", "{}").status, 200);
    char byte;
    const ssize_t oldest = ::recv(idle.first(), &byte, 1, MSG_DONTWAIT);
    QVERIFY2(oldest == 0 || (oldest < 0 && errno == ECONNRESET), "the oldest idle connection is still open");
    int still_open = 0;
    for (qsizetype i = 1; i < idle.size(); ++i) {
        if (::recv(idle[i], &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN)
            ++still_open;
    }
    QVERIFY2(still_open >= TOTAL - 2, qPrintable(QString("%1 of the newer ones open").arg(still_open)));

    // A connection that is in the middle of a request is no idle one: with all of them busy, a
    // newcomer is told to come back rather than someone's request cut off.
    for (int fd : idle)
        ::close(fd);
    QTest::qWait(200);
    QList<int> busy;
    for (int i = 0; i < TOTAL; ++i) {
        busy.append(connect_from("127.0.0.2", port));
        ::send(busy.last(), "POST /auth/v1/signup HTTP/1.1\r\n", 31, 0);
    }
    QTest::qWait(200);
    const int late = connect_from("127.0.0.3", port);
    const QByteArray refused = read_to_end(late, 5000);
    QVERIFY2(refused.startsWith("HTTP/1.1 503"), refused.constData());
    ::close(late);
    for (int fd : busy) {
        QVERIFY(::recv(fd, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN);
        ::close(fd);
    }
}

void TestGatewayLimits::a_frozen_database_stalls_only_what_needs_it()
{
    Stack stack({"--statement-timeout", "1500", "--faults"}, true);
    QVERIFY2(stack.start(), qPrintable(stack.local().failure()));
    const Answer session = stack.call("/auth/v1/signup", "{}");
    QCOMPARE(session.status, 200);
    const QByteArray token =
        QJsonDocument::fromJson(session.body).object().value("access_token").toString().toUtf8();
    QCOMPARE(
        stack.call("/rest/v1/rpc/ensure_player", R"({"p_nickname":"Frost","p_language":"en"})", token).status,
        200);

    const QList<pid_t> cluster = cluster_processes(stack.local());
    QVERIFY(cluster.size() > 1);
    signal_all(cluster, SIGSTOP);
    // Whatever the outcome, the cluster goes on afterwards.
    const auto thaw = qScopeGuard([&] { signal_all(cluster, SIGCONT); });

    // Every worker waits on the database...
    // (a manager each: one alone would send at most six at a time)
    std::vector<std::unique_ptr<QNetworkAccessManager>> crowd;
    QList<QNetworkReply *> waiting;
    for (int i = 0; i < 24; ++i) {
        crowd.push_back(std::make_unique<QNetworkAccessManager>());
        QNetworkRequest request{QUrl(stack.local().url() + "/rest/v1/rpc/get_profile")};
        request.setTransferTimeout(20000);
        for (const auto &[key, value] : stack.headers(token))
            request.setRawHeader(key, value);
        waiting.append(crowd.back()->post(request, QByteArray("{}")));
    }
    QTest::qWait(300);
    // ...and the database stays frozen for as long as these take: they are answered without it.
    QCOMPARE(stack.call("/x", "{}", {}, 10000).status, 404);
    QCOMPARE(stack.call("/rest/v1/rpc/get_profile", "{}", "not.a.token", 10000).status, 401);
    // A sign-out with a token that names no player, or of a scope there is none of.
    QCOMPARE(stack.call("/auth/v1/logout", "{}", {}, 10000).status, 403);
    QCOMPARE(stack.call("/auth/v1/logout?scope=nowhere", "{}", token, 10000).status, 400);
    // What needs it is told to try again, in about the statement timeout, not when it thaws.
    for (const QString &path : {QString("/rest/v1/rpc/get_profile"), QString("/auth/v1/signup"),
                                QString("/auth/v1/logout?scope=local")}) {
        const Answer stalled =
            stack.call(path, "{}", path == "/auth/v1/signup" ? QByteArray() : token, 10000);
        QCOMPARE(stalled.status, 503);
        QVERIFY(stalled.retry_after.toInt() > 0);
    }

    // The crowd is told the same, without waiting its turn behind the stalled calls to the end.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(waiting.begin(), waiting.end(), [](QNetworkReply *r) { return r->isFinished(); }), 15000);
    for (QNetworkReply *reply : waiting)
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 503);

    signal_all(cluster, SIGCONT);
    QTRY_COMPARE_WITH_TIMEOUT(stack.call("/rest/v1/rpc/get_profile", "{}", token).status, 200, 20000);
}

void TestGatewayLimits::workers_that_cannot_all_connect_are_refused_at_start()
{
    // A cluster of its own allows 100 connections: 95 workers and the auth workers beside them
    // would leave nothing for anyone else, and the last of them would fail every call.
    Stack crowded({"--workers", "95"}, true);
    QVERIFY(!crowded.start());
    QVERIFY2(crowded.local().failure().contains("do not fit"), qPrintable(crowded.local().failure()));
    Stack fitting({"--workers", "40"}, true);
    QVERIFY2(fitting.start(), qPrintable(fitting.local().failure()));
    QCOMPARE(fitting.call("/auth/v1/signup", "{}").status, 200);
}

QTEST_GUILESS_MAIN(TestGatewayLimits)
#include "test_gateway_limits.moc"
