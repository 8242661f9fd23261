// 32 players play rounds through the gateway on loopback, each round as the game plays it: the start,
// an answer per question, the finish. Budgets over every call: at least 3,500 calls per second with
// a 99th percentile of at most 20 ms. Then 256 players keep every worker busy, and pgbench runs the
// same calls straight on the database, each in a transaction of its own under the player's role and
// claims as the gateway runs it, on as many connections as the gateway has workers: the gateway's
// calls per second under that load against pgbench's, the middle of three turns of each, with a
// budget of 0.85. Also reports each function's own
// figures, the time PostgreSQL spends per call (pg_stat_statements) and the CPU its backends and the gateway
// use per call. Bounded: a fixed number of rounds per player, a deadline, and a fixed time for pgbench.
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
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "LocalStack.h"
#include "Median.h"
#include "ResidentMemory.h"
#include <algorithm>
#include <barrier>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace {

// ZENTORRA_BENCH_PLAYERS plays with more (or fewer) players; the budgets hold for 32.
int players_wanted()
{
    bool set = false;
    const int wanted = qEnvironmentVariableIntValue("ZENTORRA_BENCH_PLAYERS", &set);
    return set ? qBound(1, wanted, 4096) : 32;
}
const int PLAYERS = players_wanted();
constexpr int ROUNDS_PER_PLAYER = 40;
constexpr int DEADLINE_MS = 120000;
constexpr double CALLS_MIN_PER_S = 3500;
constexpr double CALLS_MAX_P99_MS = 20;
constexpr double PGBENCH_RATIO_MIN = 0.85;
constexpr int GATEWAY_WORKERS = 16;
constexpr int PGBENCH_SECONDS = 5;
constexpr int CALLS_PER_ROUND = 7;
// Enough players that the workers never wait for a call: what the gateway adds to the database's
// own work shows, not how quickly 32 clients turn round.
// They play from threads of their own, so that the clients' own work is not what is measured.
constexpr int SATURATING_PLAYERS = 256;
constexpr int SATURATING_ROUNDS = 10;
constexpr int CLIENT_THREADS = 4;
constexpr int RATIO_TURNS = 3;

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
    int rounds = 0;
    QString attempt;
    QStringList questions;
    qsizetype answered = 0;
};

struct Figures {
    QList<double> start_ms;
    QList<double> submit_ms;
    QList<double> finish_ms;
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

// One round as a pgbench script: each call a transaction of its own, as the gateway makes it.
QByteArray pgbench_round()
{
    const QByteArray as_player =
        "begin;\nselect pg_catalog.set_config('role', 'authenticated', true), "
        "pg_catalog.set_config('request.jwt.claims', claims, true) from bench.players where n = :n;\n";
    QByteArray script = "\\set n :client_id % " + QByteArray::number(PLAYERS) + "\n" + as_player +
                        "select public.start_round('logic', 1) ->> 'attempt_id' as attempt \\gset\ncommit;\n";
    const QStringList questions{"l1-choice3", "l1-input", "l1-letters", "l1-diff", "l1-choice"};
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const QByteArray response = QJsonDocument(QJsonArray{RESPONSES[i]}).toJson(QJsonDocument::Compact);
        script += as_player + "select public.submit_answer(:attempt, '" + questions[i].toUtf8() + "', '" +
                  response.mid(1, response.size() - 2) + "'::jsonb, 2.5, 'en');\ncommit;\n";
    }
    return script + as_player + "select public.finish_round(:attempt);\ncommit;\n";
}

// The calls per second pgbench gets through the same rounds for the same players; 0 when it fails.
double pgbench_calls_per_s(const QByteArrayList &tokens, const QString &folder)
{
    // Each player's claims as the gateway hands them on: who they are and their role.
    QStringList rows;
    for (qsizetype n = 0; n < tokens.size(); ++n) {
        const QList<QByteArray> parts = tokens[n].split('.');
        const QJsonObject token =
            parts.size() == 3
                ? QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding))
                      .object()
                : QJsonObject{};
        rows.append(QString("(%1, '%2')").arg(n).arg(token.value("sub").toString()));
    }
    g_stack->sql(
        "create schema if not exists bench; create table bench.players (n integer primary key, claims text);"
        " grant usage on schema bench to authenticated; grant select on bench.players to authenticated;"
        " insert into bench.players select n, pg_catalog.json_build_object('sub', id, 'role', "
        "'authenticated', 'aud', 'authenticated')::text from (values " +
        rows.join(", ") + ") p(n, id)");
    QFile script(folder + "/round.sql");
    if (!script.open(QIODevice::WriteOnly) || script.write(pgbench_round()) < 0)
        return 0;
    script.close();
    QProcess pgbench;
    pgbench.start(qEnvironmentVariable("ZENTORRA_PGBIN", "/usr/lib/postgresql/15/bin") + "/pgbench",
                  {"-n", "-M", "prepared", "-h", g_stack->socket_folder(), "-p", "5432", "-U", "postgres",
                   "-d", g_stack->database_name(), "-c", QString::number(GATEWAY_WORKERS), "-j", "4", "-T",
                   QString::number(PGBENCH_SECONDS), "-f", script.fileName()});
    if (!pgbench.waitForFinished(60000) || pgbench.exitCode() != 0) {
        std::fprintf(stderr, "pgbench failed: %s\n", pgbench.readAllStandardError().constData());
        return 0;
    }
    const QRegularExpressionMatch tps =
        QRegularExpression("tps = ([0-9.]+)").match(QString::fromUtf8(pgbench.readAllStandardOutput()));
    return tps.hasMatch() ? tps.captured(1).toDouble() * CALLS_PER_ROUND : 0;
}

// Signs every player up and makes their profile.
void sign_up(std::vector<Player> &players)
{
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
}

// Every player plays its rounds one after the other, each call waiting for the one before; the
// wall time in ms.
qint64 play(std::vector<Player> &players, int rounds, Figures &figures)
{
    return run_phase(players, [&](Player &player, std::function<void()> finished) {
        auto next = std::make_shared<std::function<void()>>();
        auto counted = [&figures](QList<double> &times, int status, double ms) {
            times.append(ms);
            if (status != 200)
                ++figures.failures;
        };
        *next = [&player, &figures, finished, next, counted, rounds] {
            if (player.rounds == rounds) {
                finished();
                return;
            }
            if (player.attempt.isEmpty()) {
                post(player, "/rest/v1/rpc/start_round", {{"p_section", "logic"}, {"p_stage", 1}},
                     [&player, &figures, next, counted](int status, const QJsonValue &round, double ms) {
                         counted(figures.start_ms, status, ms);
                         player.attempt = round["attempt_id"].toString();
                         player.questions.clear();
                         for (const QJsonValue &q : round["questions"].toArray())
                             player.questions.append(q["id"].toString());
                         player.answered = 0;
                         (*next)();
                     });
            } else if (player.answered < player.questions.size()) {
                post(player, "/rest/v1/rpc/submit_answer",
                     {{"p_attempt", player.attempt},
                      {"p_question", player.questions[player.answered]},
                      {"p_response", RESPONSES[player.answered]},
                      {"p_client_seconds", 2.5},
                      {"p_lang", "en"}},
                     [&player, &figures, next, counted](int status, const QJsonValue &, double ms) {
                         counted(figures.submit_ms, status, ms);
                         ++player.answered;
                         (*next)();
                     });
            } else {
                post(player, "/rest/v1/rpc/finish_round", {{"p_attempt", player.attempt}},
                     [&player, &figures, next, counted](int status, const QJsonValue &, double ms) {
                         counted(figures.finish_ms, status, ms);
                         player.attempt.clear();
                         ++player.rounds;
                         (*next)();
                     });
            }
        };
        (*next)();
    });
}

// SATURATING_PLAYERS sign up, play a round and then SATURATING_ROUNDS more each, from CLIENT_THREADS
// threads at once; the wall time of the play in ms, the figures and the players' tokens.
qint64 play_from_threads(Figures &figures, QByteArrayList &tokens)
{
    std::barrier signed_up(CLIENT_THREADS + 1); // and played their first round
    std::vector<Figures> parts(CLIENT_THREADS);
    std::vector<QByteArrayList> part_tokens(CLIENT_THREADS);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < CLIENT_THREADS; ++t) {
        threads.emplace_back(QThread::create([&, t] {
            // Made, used and gone on this thread, as its network managers must be.
            std::vector<Player> players{size_t(SATURATING_PLAYERS / CLIENT_THREADS)};
            sign_up(players);
            for (const Player &player : players)
                part_tokens[size_t(t)].append(player.token);
            // A first round each, untimed: what is timed are replays, as pgbench's rounds are.
            Figures first;
            play(players, 1, first);
            signed_up.arrive_and_wait();
            play(players, 1 + SATURATING_ROUNDS, parts[size_t(t)]);
        }));
        threads.back()->start();
    }
    signed_up.arrive_and_wait();
    QElapsedTimer wall;
    wall.start();
    for (const auto &thread : threads)
        thread->wait();
    const qint64 wall_ms = wall.elapsed();
    for (int t = 0; t < CLIENT_THREADS; ++t) {
        figures.start_ms += parts[size_t(t)].start_ms;
        figures.submit_ms += parts[size_t(t)].submit_ms;
        figures.finish_ms += parts[size_t(t)].finish_ms;
        figures.failures += parts[size_t(t)].failures;
        tokens += part_tokens[size_t(t)];
    }
    return wall_ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    LocalStack local(dir.path() + "/stack");
    g_stack = &local;
    if (!local.start({"--ephemeral", "--signup-limit", "5000", "--connection-limit", "5000", "--content",
                      ZENTORRA_SOURCE_ROOT "/tests/server/fixtures/content"})) {
        std::fprintf(stderr, "bench_server: cannot start the stack: %s\n", qPrintable(local.failure()));
        return 1;
    }
    g_url = local.url();
    g_key = local.anon_key();

    const qint64 resident_at_start = resident_kib(g_stack->gateway_pid());
    std::vector<Player> players{size_t(PLAYERS)};
    Figures figures;
    sign_up(players);

    // Every player plays its rounds one after the other, each call waiting for the one before.
    local.sql("select pg_stat_statements_reset(), pg_stat_reset()");
    const double cpu_before = cluster_cpu_seconds();
    const double gateway_before = gateway_cpu_seconds();
    const qint64 wall_ms = play(players, ROUNDS_PER_PLAYER, figures);
    const double cpu_used = cluster_cpu_seconds() - cpu_before;
    const double gateway_used = gateway_cpu_seconds() - gateway_before;

    const QList<double> all_ms = figures.start_ms + figures.submit_ms + figures.finish_ms;
    const int calls = int(all_ms.size());
    const double rate = double(calls) / (double(wall_ms) / 1000.0);
    const double p99 = percentile(all_ms, 0.99);
    std::printf("players %d, rounds %d, wall %.2f s, failures %d\n", PLAYERS, PLAYERS * ROUNDS_PER_PLAYER,
                double(wall_ms) / 1000.0, figures.failures);
    std::printf("all calls:     %d calls, %.0f calls/s (budget >= %.0f), p50 %.2f ms, p99 %.2f ms (budget <= "
                "%.0f)\n",
                calls, rate, CALLS_MIN_PER_S, percentile(all_ms, 0.5), p99, CALLS_MAX_P99_MS);
    const std::pair<const char *, const QList<double> *> functions[] = {{"start_round", &figures.start_ms},
                                                                        {"submit_answer", &figures.submit_ms},
                                                                        {"finish_round", &figures.finish_ms}};
    for (const auto &[name, times] : functions)
        std::printf("%-14s %lld calls, p50 %.2f ms, p99 %.2f ms\n", name, qlonglong(times->size()),
                    percentile(*times, 0.5), percentile(*times, 0.99));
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

    // The players' connections close with their managers; the gateway gives their memory back.
    const qint64 resident_at_height = resident_kib(g_stack->gateway_pid());
    for (Player &player : players)
        player.http.reset();
    QEventLoop settle;
    QTimer::singleShot(2500, &settle, &QEventLoop::quit);
    settle.exec();
    std::printf("gateway memory (VmRSS): %lld KiB at the start, %lld KiB after the rounds, %lld KiB once the "
                "players have gone\n",
                qlonglong(resident_at_start), qlonglong(resident_at_height),
                qlonglong(resident_kib(g_stack->gateway_pid())));

    // The machine's other work comes and goes: the crowd and pgbench take turns, and the middle
    // of their ratios is held to the budget.
    Figures crowded;
    std::vector<double> ratios;
    for (int turn = 0; turn < RATIO_TURNS; ++turn) {
        Figures figures_of_turn;
        QByteArrayList crowd_tokens;
        const qint64 crowd_ms = play_from_threads(figures_of_turn, crowd_tokens);
        const double crowd_rate = double(figures_of_turn.start_ms.size() + figures_of_turn.submit_ms.size() +
                                         figures_of_turn.finish_ms.size()) /
                                  (double(crowd_ms) / 1000.0);
        const double direct = pgbench_calls_per_s(crowd_tokens, dir.path());
        ratios.push_back(direct > 0 ? crowd_rate / direct : 0);
        crowded.failures += figures_of_turn.failures;
        std::printf("%d players: %.0f calls/s, failures %d; pgbench, the same calls on %d connections: %.0f "
                    "calls/s; ratio %.2f\n",
                    SATURATING_PLAYERS, crowd_rate, figures_of_turn.failures, GATEWAY_WORKERS, direct,
                    ratios.back());
    }
    const double ratio = median(ratios);
    std::printf("the gateway reaches %.2f of pgbench (the middle of %d turns; budget >= %.2f)\n", ratio,
                RATIO_TURNS, PGBENCH_RATIO_MIN);

    local.reset();
    const bool within = figures.failures == 0 && crowded.failures == 0 && rate >= CALLS_MIN_PER_S &&
                        p99 <= CALLS_MAX_P99_MS && ratio >= PGBENCH_RATIO_MIN;
    std::printf("%s\n", within ? "within budget" : "OVER BUDGET");
    return within ? 0 : 1;
}
