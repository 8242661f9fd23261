// What clients can make the gateway hold, as its resident memory (VmRSS) before, at the height of
// and after each of three loads, on loopback against a throwaway stack:
// - huge bodies: a 96 MiB body declared, and one chunked, each refused unread (budget: +16 MiB);
// - ever-new filters: 12,000 PATCH requests on 4 connections, each with a filter list of its own
//   (budget: +16 MiB);
// - unread answers: 8 connections each pipelining 32 token refreshes whose answers carry the
//   largest user data sign-up accepts, none of them read (budget: +16 MiB per connection at the
//   height: what one answer in the making and the unread megabyte take), and the memory given
//   back once they close (budget: within 16 MiB of the start).
// Bounded: fixed request counts and a deadline for each load.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

#include "LocalStack.h"
#include "ResidentMemory.h"

namespace {

// In KiB like the figures resident_kib returns, so 16 * 1024 stands for 16 MiB.
constexpr qint64 BODY_GROWTH_KIB = 16 * 1024;
constexpr qint64 FILTER_GROWTH_KIB = 16 * 1024;
constexpr qint64 UNREAD_GROWTH_PER_CONNECTION_KIB = 16 * 1024;
constexpr qint64 GIVEN_BACK_KIB = 16 * 1024;

// Points at main's local stack, which main sets before the first helper runs. The helpers use it
// without a check and do not own it.
LocalStack *g_stack = nullptr;

qint64 gateway_kib()
{
    return resident_kib(g_stack->gateway_pid());
}

// Waits up to five seconds for the connection and gives null when it does not come about, so
// callers test the pointer before they write.
std::unique_ptr<QTcpSocket> connected()
{
    auto socket = std::make_unique<QTcpSocket>();
    const QUrl url(g_stack->url());
    socket->connectToHost(url.host(), quint16(url.port()));
    return socket->waitForConnected(5000) ? std::move(socket) : nullptr;
}

QByteArray host()
{
    return QUrl(g_stack->url()).authority().toUtf8();
}

// Blocks until the answer is in by running an event loop of its own. An answer that is not a JSON
// object, or none at all, comes back as an empty object, so callers see a failure only as missing
// values.
QJsonObject post(const QString &path, const QByteArray &body, const QByteArray &token = {})
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(g_stack->url() + path)};
    // Only the reply's finished signal ends the loop below, so without a time limit a silent
    // gateway would hang the bench.
    request.setTransferTimeout(30000);
    request.setRawHeader("apikey", g_stack->anon_key());
    request.setRawHeader("Content-Type", "application/json");
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token);
    QNetworkReply *reply = manager.post(request, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

bool report(const char *load, qint64 before, qint64 peak, qint64 after, qint64 budget_kib)
{
    // The height alone decides, and growth exactly on the budget still passes. The figure after
    // the load is printed but not judged here.
    const bool within = peak - before <= budget_kib;
    std::printf("%-16s before %6lld KiB, height %6lld KiB (+%lld, budget +%lld), after %6lld KiB  %s\n", load,
                qlonglong(before), qlonglong(peak), qlonglong(peak - before), qlonglong(budget_kib),
                qlonglong(after), within ? "ok" : "OVER");
    return within;
}

// A body the gateway refuses: declared, or chunked, far beyond its limit.
bool huge_bodies()
{
    bool within = true;
    for (const bool chunked : {false, true}) {
        constexpr qint64 BODY = 96LL << 20;
        // Read anew for each of the two bodies, before connecting, so that what the first one left
        // behind is not counted against the second.
        const qint64 before = gateway_kib();
        const std::unique_ptr<QTcpSocket> socket = connected();
        if (!socket)
            return false;
        socket->write("POST /rest/v1/rpc/get_profile HTTP/1.1\r\nHost: " + host() +
                      "\r\nContent-Type: application/json\r\n" +
                      (chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                               : "Content-Length: " + QByteArray::number(BODY) + "\r\n") +
                      "\r\n");
        // Pieces of 64 KiB, so 96 MiB takes at most 1,536 turns with a memory reading after each.
        // The chunk form puts the length in hex first: 65,536 bytes become "10000".
        const QByteArray piece(1 << 16, 'x');
        const QByteArray chunk = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        qint64 peak = before;
        // Counts payload only, not the chunk framing, so both forms stop at the same 96 MiB. A
        // connection the gateway has closed ends the loop early.
        for (qint64 sent = 0; sent < BODY && socket->state() == QAbstractSocket::ConnectedState;
             sent += piece.size()) {
            socket->write(chunked ? chunk : piece);
            // An answer already waiting means the gateway has made up its mind, and sending more
            // would prove nothing.
            if (!socket->waitForBytesWritten(5000) || socket->bytesAvailable() > 0)
                break;
            peak = qMax(peak, gateway_kib());
        }
        // The result of the wait is not needed: whatever has arrived is read next, and if nothing
        // has, the body counts as not refused.
        socket->waitForReadyRead(5000);
        const bool refused = socket->readAll().startsWith("HTTP/1.1 413");
        // The report comes first in the condition so that its line is printed even when the
        // gateway did not refuse or the earlier body failed.
        within = report(chunked ? "chunked body" : "declared body", before, peak, gateway_kib(),
                        BODY_GROWTH_KIB) &&
                 refused && within;
    }
    return within;
}

bool ever_new_filters(const QByteArray &token, const QString &own)
{
    constexpr int CONNECTIONS = 4;
    constexpr int PER_CONNECTION = 3000;
    const QByteArrayList columns{"id", "nickname", "points", "hints", "language", "companion"};
    const qint64 before = gateway_kib();
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int c = 0; c < CONNECTIONS; ++c) {
        sockets.push_back(connected());
        if (!sockets.back())
            return false;
        QByteArray requests;
        for (int i = 0; i < PER_CONNECTION; ++i) {
            QByteArray target = "/rest/v1/players?id=eq." + own.toUtf8();
            // Writes the request's number in base 6, lowest digit first, one column per digit.
            // Number 8 gives digits 2 and 1, so "&points=eq.1&nickname=eq.1"; number 0 adds
            // nothing. The highest digit is never zero, so no two of the 12,000 numbers share a
            // list, and 11,999 needs only six columns.
            for (int rest = c * PER_CONNECTION + i; rest > 0; rest /= 6)
                target += "&" + columns[rest % 6] + "=eq.1";
            // The length must match the 20 bytes of the body exactly: the requests follow each
            // other on one connection, and a wrong count would shift where the next one starts.
            requests +=
                "PATCH " + target + " HTTP/1.1\r\nHost: " + host() + "\r\napikey: " + g_stack->anon_key() +
                "\r\nAuthorization: Bearer " + token +
                "\r\nContent-Type: application/json\r\nContent-Length: 20\r\n\r\n{\"sfx_enabled\":true}";
        }
        // This only queues the bytes. No event loop runs in this load, so they go out while the
        // loop below waits on the same socket.
        sockets.back()->write(requests);
    }
    qint64 peak = before;
    for (const auto &socket : sockets) {
        int answers = 0;
        QByteArray pending;
        // The 20 seconds limit each wait for more data, not the connection's whole run.
        while (answers < PER_CONNECTION && socket->waitForReadyRead(20000)) {
            pending += socket->readAll();
            answers += int(pending.count("HTTP/1.1 "));
            // The marker is nine bytes long. Keeping the last eight lets one that is split between
            // two reads be completed, for example "HTTP/1" and then ".1 ", yet never holds a whole
            // one that would be counted twice.
            pending = pending.right(8);
            peak = qMax(peak, gateway_kib());
        }
        if (answers < PER_CONNECTION)
            return false;
    }
    return report("ever-new filters", before, peak, gateway_kib(), FILTER_GROWTH_KIB);
}

bool unread_answers()
{
    // The largest user data sign-up takes, from a megabyte down.
    QJsonObject session;
    // The tries are 921,600, 230,400, 57,600, 14,400 and 3,600 bytes, until a sign-up returns a
    // refresh token.
    qsizetype size = 900 * 1024;
    for (; size >= 1024 && session.value("refresh_token").toString().isEmpty(); size /= 4)
        session =
            post("/auth/v1/signup",
                 QJsonDocument(QJsonObject{{"data", QJsonObject{{"note", QString(size, 'm')}}}}).toJson());
    const QByteArray refresh = QJsonDocument(QJsonObject{{"refresh_token", session.value("refresh_token")}})
                                   .toJson(QJsonDocument::Compact);
    // The loop divides once more after the try that succeeded, hence the factor: accepted at
    // 230,400, size is left at 57,600. The divisions leave no remainder, so multiplying gives back
    // the exact figure.
    std::printf("unread answers: user data of %lld bytes per answer\n", qlonglong(size * 4));
    constexpr int CONNECTIONS = 8;
    constexpr int PIPELINED = 32;
    const qint64 before = gateway_kib();
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int c = 0; c < CONNECTIONS; ++c) {
        sockets.push_back(connected());
        if (!sockets.back())
            return false;
        // The client takes in almost nothing itself, so that what waits stays with the gateway.
        sockets.back()->setReadBufferSize(1);
        QByteArray requests;
        for (int i = 0; i < PIPELINED; ++i)
            requests += "POST /auth/v1/token?grant_type=refresh_token HTTP/1.1\r\nHost: " + host() +
                        "\r\napikey: " + g_stack->anon_key() +
                        "\r\nContent-Type: application/json\r\nContent-Length: " +
                        QByteArray::number(refresh.size()) + "\r\n\r\n" + refresh;
        sockets.back()->write(requests);
        sockets.back()->waitForBytesWritten(5000);
    }
    qint64 peak = before;
    QElapsedTimer settle;
    settle.start();
    // The event loop has to run here to send requests that are still queued. The watch lasts a
    // fixed time because no answers are counted that could end it.
    while (settle.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        peak = qMax(peak, gateway_kib());
    }
    // Destroying the sockets closes the connections, so this must come after the last reading of
    // the height and before the one that shows what was given back.
    sockets.clear();
    // The gateway gives memory back a moment after connections close.
    QThread::msleep(2500);
    const qint64 after = gateway_kib();
    const bool given_back = after - before <= GIVEN_BACK_KIB;
    std::printf("unread answers: given back to within %lld KiB of the start (budget %lld)  %s\n",
                qlonglong(after - before), qlonglong(GIVEN_BACK_KIB), given_back ? "ok" : "OVER");
    // The budget is for all connections together: 8 times 16 MiB, or 131,072 KiB. Calling report
    // before looking at given_back prints its line in either case.
    return report("unread answers", before, peak, after, CONNECTIONS * UNREAD_GROWTH_PER_CONNECTION_KIB) &&
           given_back;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Declared after the directory it lives in, so it is destroyed before the directory is
    // removed.
    LocalStack local(dir.path() + "/stack");
    g_stack = &local;
    if (!local.start({"--ephemeral", "--signup-limit", "1000", "--content",
                      ZENTORRA_SOURCE_ROOT "/tests/server/fixtures/content"})) {
        std::fprintf(stderr, "bench_server_memory: cannot start the stack: %s\n",
                     qPrintable(local.failure()));
        return 1;
    }
    // The filter load needs this player's token and id, so sign-up and the profile call come
    // before the loads.
    const QJsonObject session = post("/auth/v1/signup", "{}");
    const QByteArray token = session.value("access_token").toString().toUtf8();
    const QString own = session.value("user").toObject().value("id").toString();
    post("/rest/v1/rpc/ensure_player", R"({"p_nickname":"Memory","p_language":"en"})", token);

    bool within = huge_bodies();
    // The call stands left of the && so that each load runs and reports even when an earlier one
    // went over.
    within = ever_new_filters(token, own) && within;
    within = unread_answers() && within;
    local.reset();
    std::printf("%s\n", within ? "within budget" : "OVER BUDGET");
    return within ? 0 : 1;
}
