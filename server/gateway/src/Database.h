#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "GatewayOptions.h"
#include "PgConnection.h"
#include "SqlOutcome.h"

// The worker threads' database connections: one per thread and login role, opened on first use
// and opened again when the server went away since their last use (a restart of PostgreSQL).
// Statements take their values as protocol parameters only.
class Database {
public:
    enum class Login { REST, AUTH }; // authenticator (switches role per request), auth admin
    using Statement = PgConnection::Statement;

    explicit Database(const GatewayOptions &options);

    // Why the workers' connections cannot all be had from the server, keeping a reserve for
    // everyone else (migrations, an administrator, other programs); empty when they can, or when
    // the server cannot be asked now (it may come later).
    static QString lacks_room(const GatewayOptions &options);

    // One transaction on this thread's connection for the given login, begun with its first
    // statements and rolled back unless committed.
    class Transaction {
    public:
        Transaction(Database &db, Login login);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;

        // The connection is there; nothing has been sent yet.
        bool started() const { return _started; }
        // A statement found the database gone or not answering: a missing answer means nothing.
        bool unavailable() const { return _unavailable; }
        // A null QString parameter is SQL NULL.
        SqlOutcome exec(const QString &sql, const QStringList &params = {});
        // The statements and the commit, sent together: the last statement's outcome, or the first
        // failure (and then nothing is committed). A deadlock or serialization failure runs them
        // again a few times in a fresh transaction: what exec() ran before must only have read.
        SqlOutcome commit_after(const QList<Statement> &statements);

    private:
        QList<SqlOutcome> send(QList<Statement> statements, bool commit);

        PgConnection &_connection;
        bool _started = false;
        bool _begun = false;
        bool _done = false;
        bool _unavailable = false;
    };

private:
    PgConnection &connection(Login login);

    const GatewayOptions &_options;
};
