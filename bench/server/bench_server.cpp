// 32 players play rounds through the gateway on loopback. Budgets: submit_answer at least 800
// calls per second with a 99th percentile of at most 30 ms; start_round at least 400 per second.
// Also reports the time PostgreSQL spends per call (pg_stat_statements) and the CPU its backends
// use per call. Bounded: a fixed number of rounds per player, and a deadline.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTimer>

#include "LocalStack.h"
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace {

constexpr int PLAYERS = 32;
constexpr int ROUNDS_PER_PLAYER = 40;
constexpr int DEADLINE_MS = 120000;
constexpr double SUBMIT_MIN_PER_S = 800;
constexpr double SUBMIT_MAX_P99_MS = 30;
constexpr double START_MIN_PER_S = 400;

// Correct responses of the fixture's first stage, in play order.
const QJsonArray RESPONSES{0, "Paris", "moon", QJsonArray{1, 4}, 2};

LocalStack *g_stack = nullptr;
QString g_url;
QByteArray g_key;

// CPU seconds used so far by the cluster's server processes (the postmaster's children).
double cluster_cpu_seconds()
{
    QFile pidfile(g_stack->socket_folder() + "/data/postmaster.pid");
    if (!pidfile.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray postmaster = pidfile.readLine().trimmed();
    double ticks = 0;
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12 && (fields[1] == postmaster || entry.toLatin1() == postmaster))
            ticks += fields[11].toDouble() + fields[12].toDouble();
    }
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// CPU seconds used so far by the gateway process.
double gateway_cpu_seconds()
{
    QFile stat(QString("/proc/" + QString::number(g_stack->gateway_pid()) + "/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK))
                              : 0;
}

struct Player {
    std::unique_ptr<QNetworkAccessManager> http = std::make_unique<QNetworkAccessManager>();
    QByteArray token;
    QStringList attempts;
    QStringList questions; // the same for every round of the stage
    qsizetype answered = 0;
};

struct Figures {
    QList<double> submit_ms;
    QList<double> start_ms;
    int failures = 0;
};

void post(Player &player, const QString &path, const QJsonObject &body,
          const std::function<void(int, const QJsonValue &, double)> &done)
{
    QNetworkRequest request{QUrl(g_url + path)};
    request.setRawHeader("apikey", g_key);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Authorization", "Bearer " + (player.token.isEmpty() ? g_key : player.token));
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    QNetworkReply *reply = player.http->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, timer, done] {
        const double ms = double(timer->nsecsElapsed()) / 1e6;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonValue json = QJsonDocument::fromJson("[" + reply->readAll() + "]").array().at(0);
        reply->deleteLater();
        done(status, json, ms);
    });
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[qMin(values.size() - 1, qsizetype(p * double(values.size())))];
}

// Runs `step` for every player until each calls `finished`; returns the wall time in ms.
qint64 run_phase(std::vector<Player> &players,
                 const std::function<void(Player &, std::function<void()>)> &step)
{
    QEventLoop loop;
    int running = int(players.size());
    QElapsedTimer wall;
    wall.start();
    for (Player &player : players) {
        step(player, [&] {
            if (--running == 0)
                loop.quit();
        });
    }
    QTimer::singleShot(DEADLINE_MS, &loop, &QEventLoop::quit);
    if (running > 0)
        loop.exec();
    return wall.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    LocalStack local(dir.path() + "/stack");
    g_stack = &local;
    if (!local.start({"--ephemeral", "--signup-limit", "1000", "--content",
                      ZENTORRA_SOURCE_ROOT "/tests/server/fixtures/content"})) {
        std::fprintf(stderr, "bench_server: cannot start the stack: %s\n", qPrintable(local.failure()));
        return 1;
    }
    g_url = local.url();
    g_key = local.anon_key();

    std::vector<Player> players(PLAYERS);
    Figures figures;
    // Sign-up and profile for every player.
    run_phase(players, [&](Player &player, std::function<void()> finished) {
        QNetworkRequest request{QUrl(g_url + "/auth/v1/signup")};
        request.setRawHeader("apikey", g_key);
        request.setRawHeader("Content-Type", "application/json");
        QNetworkReply *reply = player.http->post(request, "{}");
        QObject::connect(reply, &QNetworkReply::finished, reply, [&player, reply, finished] {
            player.token =
                QJsonDocument::fromJson(reply->readAll()).object().value("access_token").toString().toUtf8();
            reply->deleteLater();
            post(player, "/rest/v1/rpc/ensure_player", {{"p_nickname", "Bench"}, {"p_language", "en"}},
                 [finished](int, const QJsonValue &, double) { finished(); });
        });
    });

    // First every player starts its rounds one after the other, then answers them; each phase is
    // timed on its own so that each rate is that call's alone.
    local.sql("select pg_stat_statements_reset(), pg_stat_reset()");
    const double cpu_before = cluster_cpu_seconds();
    const double gateway_before = gateway_cpu_seconds();
    const qint64 start_wall_ms = run_phase(players, [&](Player &player, std::function<void()> finished) {
        auto next = std::make_shared<std::function<void()>>();
        *next = [&player, &figures, finished, next] {
            if (player.attempts.size() == ROUNDS_PER_PLAYER) {
                finished();
                return;
            }
            post(player, "/rest/v1/rpc/start_round", {{"p_section", "logic"}, {"p_stage", 1}},
                 [&player, &figures, next](int status, const QJsonValue &round, double ms) {
                     figures.start_ms.append(ms);
                     if (status != 200)
                         ++figures.failures;
                     player.attempts.append(round["attempt_id"].toString());
                     player.questions.clear();
                     for (const QJsonValue &q : round["questions"].toArray())
                         player.questions.append(q["id"].toString());
                     (*next)();
                 });
        };
        (*next)();
    });
    const qint64 submit_wall_ms = run_phase(players, [&](Player &player, std::function<void()> finished) {
        auto next = std::make_shared<std::function<void()>>();
        *next = [&player, &figures, finished, next] {
            const qsizetype answer = player.answered % player.questions.size();
            const qsizetype round = player.answered / player.questions.size();
            if (round == player.attempts.size()) {
                finished();
                return;
            }
            post(player, "/rest/v1/rpc/submit_answer",
                 {{"p_attempt", player.attempts[round]},
                  {"p_question", player.questions[answer]},
                  {"p_response", RESPONSES[answer]},
                  {"p_client_seconds", 2.5},
                  {"p_lang", "en"}},
                 [&player, &figures, next](int status, const QJsonValue &, double ms) {
                     figures.submit_ms.append(ms);
                     if (status != 200)
                         ++figures.failures;
                     ++player.answered;
                     (*next)();
                 });
        };
        (*next)();
    });
    const double cpu_used = cluster_cpu_seconds() - cpu_before;
    const double gateway_used = gateway_cpu_seconds() - gateway_before;
    run_phase(players, [&](Player &player, std::function<void()> finished) {
        auto left = std::make_shared<qsizetype>(player.attempts.size());
        for (const QString &attempt : player.attempts) {
            post(player, "/rest/v1/rpc/finish_round", {{"p_attempt", attempt}},
                 [&figures, left, finished](int status, const QJsonValue &, double) {
                     if (status != 200)
                         ++figures.failures;
                     if (--*left == 0)
                         finished();
                 });
        }
    });

    const qint64 wall_ms = start_wall_ms + submit_wall_ms;
    const double submit_rate = double(figures.submit_ms.size()) / (double(submit_wall_ms) / 1000.0);
    const double start_rate = double(figures.start_ms.size()) / (double(start_wall_ms) / 1000.0);
    const double submit_p99 = percentile(figures.submit_ms, 0.99);
    const int calls = int(figures.submit_ms.size() + figures.start_ms.size());

    std::printf("players %d, rounds %d, wall %.2f s, failures %d\n", PLAYERS, PLAYERS * ROUNDS_PER_PLAYER,
                double(wall_ms) / 1000.0, figures.failures);
    std::printf("submit_answer: %lld calls, %.0f calls/s (budget >= %.0f), p50 %.2f ms, p99 %.2f ms (budget "
                "<= %.0f)\n",
                qlonglong(figures.submit_ms.size()), submit_rate, SUBMIT_MIN_PER_S,
                percentile(figures.submit_ms, 0.5), submit_p99, SUBMIT_MAX_P99_MS);
    std::printf("start_round:   %lld calls, %.0f calls/s (budget >= %.0f), p50 %.2f ms, p99 %.2f ms\n",
                qlonglong(figures.start_ms.size()), start_rate, START_MIN_PER_S,
                percentile(figures.start_ms, 0.5), percentile(figures.start_ms, 0.99));
    std::printf(
        "inside PostgreSQL, mean execution per call (pg_stat_statements, ms):\n%s\n",
        qPrintable(local.sql("select round((total_exec_time / calls)::numeric, 3) || ' ms  '"
                             " || calls || ' calls  ' || substring(query from 'public\\.\"([a-z_]+)\"')"
                             " from pg_stat_statements where query like '%public.\"%' order by calls desc")));
    std::printf("inside PostgreSQL, function self time per call (pg_stat_user_functions, ms):\n%s\n",
                qPrintable(local.sql(
                    "select schemaname || '.' || funcname || '  ' || round((self_time / calls)::numeric, 3)"
                    " || ' ms  ' || calls || ' calls' from pg_stat_user_functions"
                    " where schemaname in ('public', 'zentorra') order by self_time desc limit 10")));
    std::printf(
        "PostgreSQL server processes (timed phases): %.3f CPU s in all, %.3f ms CPU per call over %d calls\n",
        cpu_used, calls > 0 ? cpu_used * 1000.0 / calls : 0.0, calls);

    std::printf("gateway process (timed phases): %.3f CPU s in all, %.3f ms CPU per call\n", gateway_used,
                calls > 0 ? gateway_used * 1000.0 / calls : 0.0);

    local.reset();
    const bool within = figures.failures == 0 && submit_rate >= SUBMIT_MIN_PER_S &&
                        submit_p99 <= SUBMIT_MAX_P99_MS && start_rate >= START_MIN_PER_S;
    std::printf("%s\n", within ? "within budget" : "OVER BUDGET");
    return within ? 0 : 1;
}
