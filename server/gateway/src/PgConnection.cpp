#include "PgConnection.h"

#include <libpq-fe.h>
#include <memory>
#include <vector>

#include "GatewayLog.h"

namespace {

struct ResultFree {
    void operator()(PGresult *result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

} // namespace

PgConnection::PgConnection(Settings settings)
    : _settings(std::move(settings)), _statements(_settings.statement_limit)
{
}

PgConnection::~PgConnection()
{
    if (_connection)
        PQfinish(_connection);
}

bool PgConnection::open()
{
    if (_connection && PQstatus(_connection) == CONNECTION_OK)
        return true;
    return reconnect();
}

bool PgConnection::reconnect()
{
    if (_connection)
        PQfinish(_connection);
    _statements.clear();
    const char *keys[] = {"host", "port", "dbname", "user", "application_name", "client_encoding", nullptr};
    const char *values[] = {_settings.host.constData(),
                            _settings.port.constData(),
                            _settings.database.constData(),
                            _settings.user.constData(),
                            "zentorra-gateway",
                            "UTF8",
                            nullptr};
    _connection = PQconnectdbParams(keys, values, 0);
    if (PQstatus(_connection) == CONNECTION_OK)
        return true;
    qCWarning(GATEWAY_LOG) << "cannot connect to the database:" << PQerrorMessage(_connection);
    return false;
}

SqlOutcome PgConnection::command(const char *sql)
{
    const Result result(PQexec(_connection, sql));
    _last_status = result ? QByteArray(PQcmdStatus(result.get())) : QByteArray();
    return SqlOutcome::from_result(result.get(), _connection);
}

SqlOutcome PgConnection::prepared(const QString &sql, int params, QByteArray *name)
{
    *name = _statements.find(sql);
    if (!name->isEmpty()) {
        SqlOutcome ready;
        ready.ok = true;
        return ready;
    }
    *name = _statements.next_name();
    const Result result(PQprepare(_connection, name->constData(), sql.toUtf8().constData(), params, nullptr));
    SqlOutcome outcome = SqlOutcome::from_result(result.get(), _connection);
    if (!outcome.ok)
        return outcome;
    if (const std::optional<QByteArray> released = _statements.insert(sql, *name))
        command(QByteArray("deallocate " + *released).constData());
    return outcome;
}

SqlOutcome PgConnection::exec(const QString &sql, const QStringList &params)
{
    std::vector<QByteArray> texts;
    std::vector<const char *> values;
    texts.reserve(size_t(params.size()));
    values.reserve(size_t(params.size()));
    for (const QString &param : params) {
        if (param.isNull()) {
            values.push_back(nullptr);
            continue;
        }
        // A text value cannot hold a NUL character: refused as PostgreSQL refuses it.
        if (param.contains(QChar(0)))
            return SqlOutcome::failure("22021", "invalid byte sequence for encoding \"UTF8\": 0x00");
        texts.push_back(param.toUtf8());
        values.push_back(texts.back().constData());
    }
    QByteArray name;
    SqlOutcome outcome = prepared(sql, int(params.size()), &name);
    if (!outcome.ok)
        return outcome;
    const Result result(PQexecPrepared(_connection, name.constData(), int(values.size()), values.data(),
                                       nullptr, nullptr, 0));
    outcome = SqlOutcome::from_result(result.get(), _connection);
    // A statement the server no longer knows: prepared afresh next time.
    if (outcome.sqlstate == "26000")
        _statements.clear();
    return outcome;
}
