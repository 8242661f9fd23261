#pragma once

#include <QString>

struct pg_conn;
struct pg_result;

// The outcome of one statement: its first value as text (null for SQL NULL or no row), or the
// server's error split into the fields PostgREST reports.
struct SqlOutcome {
    bool ok = false;
    bool has_row = false;
    QString value;
    QString sqlstate;
    QString message;
    QString details;
    QString hint;

    // A statement's result; a missing result, or one without a state, is a lost connection.
    static SqlOutcome from_result(const pg_result *result, const pg_conn *connection);
    static SqlOutcome failure(const QString &sqlstate, const QString &message);
    // The server went away or did not answer in time, rather than refused the statement: the
    // call may be tried again.
    bool connection_lost() const;
    // Lost a deadlock or a serialization conflict with another transaction: sound, but not now.
    bool conflict() const { return !ok && (sqlstate == "40001" || sqlstate == "40P01"); }
    // Worth trying again later, as it stands: the database was away, overloaded or in conflict.
    bool retryable() const { return connection_lost() || conflict() || sqlstate.startsWith("53"); }
};
