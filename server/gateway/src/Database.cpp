#include "Database.h"

#include <QHash>
#include <QSqlQuery>
#include <QThread>
#include <memory>

#include "GatewayLog.h"

namespace {

using Statements = QHash<QString, std::shared_ptr<QSqlQuery>>;
// Prepared statements of the current thread, per connection name and SQL text.
thread_local QHash<QString, Statements> t_statements;

QString connection_name(Database::Login login)
{
    return QString::fromLatin1(login == Database::Login::REST ? "rest-%1" : "auth-%1")
        .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

} // namespace

Database::Database(const GatewayOptions &options) : _options(options) {}

QSqlDatabase Database::connection(Login login)
{
    const QString name = connection_name(login);
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase("QPSQL", name);
        db.setHostName(_options.pg_host);
        db.setPort(_options.pg_port);
        db.setDatabaseName(_options.pg_database);
        db.setUserName(login == Login::REST ? "authenticator" : "supabase_auth_admin");
        db.setConnectOptions("application_name=zentorra-gateway");
    }
    if (!db.isOpen()) {
        t_statements.remove(name);
        if (!db.open())
            qCWarning(GATEWAY_LOG) << "cannot connect to the database:" << db.lastError().text();
    }
    return db;
}

Database::Transaction::Transaction(Database &db, Login login) : _connection(db.connection(login))
{
    _started = _connection.isOpen() && _connection.transaction();
    if (!_started && _connection.isOpen()) {
        // The server closed the connection since its last use: one fresh start.
        t_statements.remove(_connection.connectionName());
        _connection.close();
        _started = _connection.open() && _connection.transaction();
    }
}

Database::Transaction::~Transaction()
{
    if (_started && !_done)
        _connection.rollback();
}

SqlOutcome Database::Transaction::exec(const QString &sql, const QStringList &params)
{
    Statements &statements = t_statements[_connection.connectionName()];
    std::shared_ptr<QSqlQuery> query = statements.value(sql);
    if (!query) {
        query = std::make_shared<QSqlQuery>(_connection);
        if (!query->prepare(sql))
            return SqlOutcome::failure(query->lastError());
        statements.insert(sql, query);
    }
    for (qsizetype i = 0; i < params.size(); ++i) {
        query->bindValue(int(i),
                         params[i].isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(params[i]));
    }
    if (!query->exec()) {
        SqlOutcome outcome = SqlOutcome::failure(query->lastError());
        if (outcome.connection_lost() || outcome.sqlstate == "26000")
            t_statements.remove(_connection.connectionName());
        return outcome;
    }
    SqlOutcome outcome;
    outcome.ok = true;
    if (query->next()) {
        outcome.has_row = true;
        const QVariant value = query->value(0);
        outcome.value = value.isNull() ? QString() : value.toString();
    }
    query->finish();
    return outcome;
}

SqlOutcome Database::Transaction::commit()
{
    _done = true;
    if (_connection.commit()) {
        SqlOutcome outcome;
        outcome.ok = true;
        return outcome;
    }
    SqlOutcome outcome = SqlOutcome::failure(_connection.lastError());
    _connection.rollback();
    return outcome;
}
