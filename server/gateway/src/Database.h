#pragma once

#include <QString>
#include <QStringList>

#include "GatewayOptions.h"
#include "SqlOutcome.h"

class PgConnection;

// The worker threads' database connections: one per thread and login role, opened on first use
// and opened again when the server went away since their last use (a restart of PostgreSQL).
// Statements take their values as protocol parameters only.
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
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;

        bool started() const { return _started; }
        // A null QString parameter is SQL NULL.
        SqlOutcome exec(const QString &sql, const QStringList &params = {});
        SqlOutcome commit();

    private:
        bool begin();

        PgConnection &_connection;
        bool _started = false;
        bool _done = false;
    };

private:
    PgConnection &connection(Login login);

    const GatewayOptions &_options;
};
