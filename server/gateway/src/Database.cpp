#include "Database.h"

#include <algorithm>
#include <memory>

namespace {

// The current worker thread's connections, closed when the thread ends.
thread_local std::unique_ptr<PgConnection> t_rest;
thread_local std::unique_ptr<PgConnection> t_auth;

// A call that lost a conflict this often in a row is answered as one to try again later.
constexpr int CONFLICT_ATTEMPTS = 3;
// Connections left to others at the least, beyond a tenth of what the server allows.
constexpr int RESERVED_CONNECTIONS = 5;

} // namespace

Database::Database(const GatewayOptions &options) : _options(options) {}

QString Database::lacks_room(const GatewayOptions &options)
{
    PgConnection probe({options.pg_host.toUtf8(), QByteArray::number(options.pg_port),
                        options.pg_database.toUtf8(), "authenticator", 4, options.statement_timeout_ms,
                        options.connect_timeout_s});
    if (!probe.open())
        return {};
    // What the server allows clients, and what others hold already (this probe included).
    const SqlOutcome room =
        probe
            .run({{QStringLiteral("select (current_setting('max_connections')::int"
                                  " - current_setting('superuser_reserved_connections')::int)::text || ' ' ||"
                                  " (select count(*) from pg_catalog.pg_stat_activity where backend_type = "
                                  "'client backend')::text"),
                   {}}})
            .first();
    if (!room.ok)
        return {};
    const QStringList figures = room.value.split(' ');
    const int allowed = figures.value(0).toInt();
    const int taken = figures.value(1).toInt() - 1;
    const int reserve = qMax(RESERVED_CONNECTIONS, allowed / 10);
    const int wanted = options.workers + options.auth_workers;
    if (wanted + reserve <= allowed - taken)
        return {};
    return QString("the database allows %1 connections, %2 are taken and %3 are kept in reserve: "
                   "%4 workers do not fit")
        .arg(allowed)
        .arg(taken)
        .arg(reserve)
        .arg(wanted);
}

PgConnection &Database::connection(Login login)
{
    std::unique_ptr<PgConnection> &slot = login == Login::REST ? t_rest : t_auth;
    if (!slot) {
        slot = std::make_unique<PgConnection>(PgConnection::Settings{
            _options.pg_host.toUtf8(), QByteArray::number(_options.pg_port), _options.pg_database.toUtf8(),
            login == Login::REST ? "authenticator" : "supabase_auth_admin", _options.statement_cache,
            _options.statement_timeout_ms, _options.connect_timeout_s});
    }
    return *slot;
}

Database::Transaction::Transaction(Database &db, Login login) : _connection(db.connection(login))
{
    _started = _connection.open();
}

Database::Transaction::~Transaction()
{
    if (_begun && !_done)
        _connection.run({{QStringLiteral("rollback"), {}}});
}

QList<SqlOutcome> Database::Transaction::send(QList<Statement> statements, bool commit)
{
    const bool begin = !_begun;
    if (begin)
        statements.prepend({QStringLiteral("begin"), {}});
    if (commit)
        statements.append({QStringLiteral("commit"), {}});
    QList<SqlOutcome> outcomes = _connection.run(statements);
    _begun = true;
    _unavailable = _unavailable || std::any_of(outcomes.begin(), outcomes.end(),
                                               [](const SqlOutcome &o) { return o.connection_lost(); });
    // A failed begin stops the rest, which report its failure.
    if (begin)
        outcomes.removeFirst();
    if (commit)
        _done = outcomes.last().ok;
    return outcomes;
}

SqlOutcome Database::Transaction::exec(const QString &sql, const QStringList &params)
{
    return send({{sql, params}}, false).first();
}

SqlOutcome Database::Transaction::commit_after(const QList<Statement> &statements)
{
    for (int attempt = 1;; ++attempt) {
        const QList<SqlOutcome> outcomes = send(statements, true);
        // The first failure: a statement's, or the commit's own.
        const auto failed =
            std::find_if(outcomes.begin(), outcomes.end(), [](const SqlOutcome &o) { return !o.ok; });
        const SqlOutcome outcome = failed != outcomes.end() ? *failed : outcomes[outcomes.size() - 2];
        // Two calls that met in a deadlock or a serialization failure were both sound: the one
        // chosen to fail runs again, from its beginning, in a fresh transaction.
        if (!outcome.conflict() || attempt == CONFLICT_ATTEMPTS)
            return outcome;
        _connection.run({{QStringLiteral("rollback"), {}}});
        _begun = false;
    }
}
