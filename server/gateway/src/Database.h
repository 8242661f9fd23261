#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "GatewayOptions.h"
#include "SqlOutcome.h"

// The worker threads' database connections: one per thread and login role, opened on first use
// and reopened after a broken connection. Statements are prepared once per connection and take
// their values as bound parameters only.
class Database {
public:
    enum class Login { REST, AUTH }; // authenticator (switches role per request), auth admin

    explicit Database(const GatewayOptions &options);

    // One transaction on this thread's connection for the given login. Rolled back unless
    // commit() succeeds.
    class Transaction {
    public:
        Transaction(Database &db, Login login);
        ~Transaction();
        bool started() const { return _started; }
        // A null QString parameter is SQL NULL.
        SqlOutcome exec(const QString &sql, const QStringList &params = {});
        SqlOutcome commit();

    private:
        QSqlDatabase _connection;
        bool _started = false;
        bool _done = false;
    };

private:
    QSqlDatabase connection(Login login);

    const GatewayOptions &_options;
};
