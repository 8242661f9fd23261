#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "SqlOutcome.h"
#include "StatementCache.h"

// One libpq connection of a worker thread. Statements are prepared once and run with their values
// as protocol parameters, so that no value is ever part of a statement's text, nor of the server's
// log of it. The statements of one call go out together and come back in one round trip.
class PgConnection {
public:
    struct Settings {
        QByteArray host;
        QByteArray port;
        QByteArray database;
        QByteArray user;
        qsizetype statement_limit = 256;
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
    bool connect();
    void drop();

    Settings _settings;
    struct pg_conn *_connection = nullptr;
    StatementCache _statements;
    QByteArrayList _released; // pushed out of the cache, not yet released on the server
};
