#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "SqlOutcome.h"
#include "StatementCache.h"

// One libpq connection of a worker thread. Statements are prepared once and run with their values
// as protocol parameters, so that no value is ever part of a statement's text, nor of the server's
// log of it. The statements of one call go out together and come back in one round trip. A
// server that does not answer in time (stalled, or frozen) is given up on: the connection is
// closed, the call reported as timed out, and the next call connects afresh.
class PgConnection {
public:
    struct Settings {
        QByteArray host;
        QByteArray port;
        QByteArray database;
        QByteArray user;
        qsizetype statement_limit = 256;
        int statement_timeout_ms = 5000; // the server's limit, and ours for its answer
        int connect_timeout_s = 3;
    };
    struct Statement {
        QString sql;
        QStringList params; // a null QString is SQL NULL
    };

    explicit PgConnection(Settings settings);
    ~PgConnection();
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    // Connected and not closed by the server since the last use (as a restart closes it),
    // connecting afresh otherwise. Nothing of a request has been sent when this answers.
    bool open();
    // The statements in order, in one round trip; after a failure the rest are not run and
    // report it too.
    QList<SqlOutcome> run(const QList<Statement> &statements);

private:
    using Deadline = qint64; // steady milliseconds
    bool connect();
    void drop();
    // Sends what libpq holds; false when the server took too long or went away.
    bool flush_until(Deadline deadline);
    // The next result of the pipeline and the end marker after it; null when the server took too
    // long or went away (then *timed_out tells which).
    struct pg_result *next_result(Deadline deadline, bool *timed_out);
    bool wait_readable(Deadline deadline, bool *timed_out);

    Settings _settings;
    struct pg_conn *_connection = nullptr;
    StatementCache _statements;
    QByteArrayList _released; // pushed out of the cache, not yet released on the server
};
