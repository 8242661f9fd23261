#include "Database.h"

#include <memory>

#include "PgConnection.h"

namespace {

// The current worker thread's connections, closed when the thread ends.
thread_local std::unique_ptr<PgConnection> t_rest;
thread_local std::unique_ptr<PgConnection> t_auth;

} // namespace

Database::Database(const GatewayOptions &options) : _options(options) {}

PgConnection &Database::connection(Login login)
{
    std::unique_ptr<PgConnection> &slot = login == Login::REST ? t_rest : t_auth;
    if (!slot) {
        slot = std::make_unique<PgConnection>(PgConnection::Settings{
            _options.pg_host.toUtf8(), QByteArray::number(_options.pg_port), _options.pg_database.toUtf8(),
            login == Login::REST ? "authenticator" : "supabase_auth_admin", _options.statement_cache});
    }
    return *slot;
}

Database::Transaction::Transaction(Database &db, Login login) : _connection(db.connection(login))
{
    _started = begin();
}

bool Database::Transaction::begin()
{
    if (!_connection.open())
        return false;
    const SqlOutcome begun = _connection.command("begin");
    if (begun.ok)
        return true;
    // The server closed the connection since its last use (it restarted): one fresh start, before
    // anything of the request has run.
    return begun.connection_lost() && _connection.reconnect() && _connection.command("begin").ok;
}

Database::Transaction::~Transaction()
{
    if (_started && !_done)
        _connection.command("rollback");
}

SqlOutcome Database::Transaction::exec(const QString &sql, const QStringList &params)
{
    return _connection.exec(sql, params);
}

SqlOutcome Database::Transaction::commit()
{
    _done = true;
    SqlOutcome outcome = _connection.command("commit");
    // A transaction that had failed ends in a rollback, which is no success.
    if (outcome.ok && _connection.last_status() != "COMMIT")
        return SqlOutcome::failure("25P02", "the transaction was rolled back");
    return outcome;
}
