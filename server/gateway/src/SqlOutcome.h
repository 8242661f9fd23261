#pragma once

#include <QSqlError>
#include <QString>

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

    static SqlOutcome failure(const QSqlError &error);
    bool connection_lost() const; // the server went away rather than refused the statement
};
