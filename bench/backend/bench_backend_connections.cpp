// A round's calls through the backend against the local gateway on loopback, one player: the start, an
// answer per question and the finish, each waiting for the one before, as the game plays them. Run
// twice: over the one kept connection of the shared network manager, then with every request closing
// its connection after the answer (a new TCP connection per call, as before the manager was shared).
// Reports the calls per second of both; budget: reuse at least as fast as a connection per call and at
// least 150 calls per second. Over the loopback only the TCP handshake and the gateway's connection
// set-up are saved; against a hosted service each new connection also pays a TLS handshake.
#include "LocalStack.h"
#include "services/Backend.h"
#include "services/Clock.h"
#include "services/HttpTransport.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int ROUNDS = 40;
constexpr double CALLS_MIN_PER_S = 150;
// Correct responses of the fixture's first stage, in play order.
const QJsonArray RESPONSES{0, "Paris", "moon", QJsonArray{1, 4}, 2};

// Plays the rounds; the calls made, or -1 when one failed.
int play(Backend &backend)
{
    int calls = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const RpcResult start = QCoro::waitFor(
            backend.call_rpc(QStringLiteral("start_round"), {{"p_section", "logic"}, {"p_stage", 1}}));
        ++calls;
        if (!start.ok)
            return -1;
        const QString attempt = start.data["attempt_id"].toString();
        const QJsonArray questions = start.data["questions"].toArray();
        for (qsizetype i = 0; i < questions.size(); ++i) {
            const RpcResult answer = QCoro::waitFor(backend.call_rpc(
                QStringLiteral("submit_answer"), {{"p_attempt", attempt},
                                                  {"p_question", questions[i]["id"].toString()},
                                                  {"p_response", RESPONSES.at(i % RESPONSES.size())},
                                                  {"p_client_seconds", 2.5},
                                                  {"p_lang", "en"}}));
            ++calls;
            if (!answer.ok)
                return -1;
        }
        const RpcResult finish =
            QCoro::waitFor(backend.call_rpc(QStringLiteral("finish_round"), {{"p_attempt", attempt}}));
        ++calls;
        if (!finish.ok)
            return -1;
    }
    return calls;
}

// Calls per second of the rounds on a fresh player, or -1.
double calls_per_second(const BackendConfig &config, Clock &clock, const Transport &transport)
{
    QTemporaryDir data;
    Backend backend(config, data.path(), clock);
    backend.set_transport(transport);
    const RpcResult player = QCoro::waitFor(
        backend.call_rpc(QStringLiteral("ensure_player"), {{"p_nickname", "Bench"}, {"p_language", "en"}}));
    if (!player.ok)
        return -1;
    QElapsedTimer wall;
    wall.start();
    const int calls = play(backend);
    return calls < 0 ? -1 : calls * 1e9 / double(wall.nsecsElapsed());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    LocalStack local(dir.path() + "/stack");
    if (!local.start({"--ephemeral", "--signup-limit", "1000", "--content",
                      ZENTORRA_SOURCE_ROOT "/tests/server/fixtures/content"})) {
        std::fprintf(stderr, "bench_backend_connections: cannot start the stack: %s\n",
                     qPrintable(local.failure()));
        return 1;
    }
    BackendConfig config;
    config.url = local.url();
    config.anon_key = QString::fromLatin1(local.anon_key());
    Clock clock;

    const double kept = calls_per_second(config, clock, nullptr);
    const Transport closing = [](QString method, QString url, QStringList headers,
                                 QString body) -> QCoro::Task<SendResult> {
        headers << QStringLiteral("Connection: close");
        co_return co_await HttpTransport::send(std::move(method), std::move(url), std::move(headers),
                                               std::move(body));
    };
    const double fresh = calls_per_second(config, clock, closing);
    if (kept < 0 || fresh < 0) {
        std::fprintf(stderr, "bench_backend_connections: a call failed\n");
        return 1;
    }
    std::printf(
        "a round's calls, %d rounds: %.0f calls/s over one kept connection (budget %.0f), %.0f calls/s "
        "with a connection per call (%.2fx)\n",
        ROUNDS, kept, CALLS_MIN_PER_S, fresh, kept / fresh);
    return kept >= CALLS_MIN_PER_S && kept >= fresh ? 0 : 1;
}
