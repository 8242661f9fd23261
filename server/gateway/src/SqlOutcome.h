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
    bool connection_lost() const; // the server went away rather than refused the statement
};
