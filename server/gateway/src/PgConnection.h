#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "SqlOutcome.h"
#include "StatementCache.h"

// One libpq connection of a worker thread. Statements are prepared once and run with their values
// as protocol parameters, so that no value is ever part of a statement's text, nor of the server's
// log of it.
class PgConnection {
public:
    struct Settings {
        QByteArray host;
        QByteArray port;
        QByteArray database;
        QByteArray user;
        qsizetype statement_limit = 256;
    };

    explicit PgConnection(Settings settings);
    ~PgConnection();
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    // Connected, connecting afresh when the connection is gone or was never made.
    bool open();
    // Drops the connection and its statements and connects again.
    bool reconnect();
    // A statement without parameters (begin, commit, rollback): its outcome.
    SqlOutcome command(const char *sql);
    // A null QString parameter is SQL NULL.
    SqlOutcome exec(const QString &sql, const QStringList &params);
    // The status text of the last command ("COMMIT", "ROLLBACK", ...).
    QByteArray last_status() const { return _last_status; }

private:
    SqlOutcome prepared(const QString &sql, int params, QByteArray *name);

    Settings _settings;
    struct pg_conn *_connection = nullptr;
    StatementCache _statements;
    QByteArray _last_status;
};
