/*
 * Turns a libpq result, or the lack of one, into plain strings that outlive it, and sorts failures
 * by SQLSTATE.
 */
#include "SqlOutcome.h"

#include <libpq-fe.h>

namespace {

QString field(const PGresult *result, int code)
{
    const char *text = PQresultErrorField(result, code);
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

SqlOutcome SqlOutcome::from_result(const PGresult *result, const PGconn *connection)
{
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    SqlOutcome outcome;
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
        outcome.ok = true;
        outcome.has_row = status == PGRES_TUPLES_OK && PQntuples(result) > 0 && PQnfields(result) > 0;
        if (outcome.has_row && !PQgetisnull(result, 0, 0)) {
            outcome.value = QString::fromUtf8(PQgetvalue(result, 0, 0), PQgetlength(result, 0, 0));
            // An empty text must stay distinct from SQL NULL, which leaves value a null string.
            if (outcome.value.isNull())
                outcome.value = QString::fromLatin1("");
        }
        return outcome;
    }
    if (result) {
        outcome.sqlstate = field(result, PG_DIAG_SQLSTATE);
        outcome.message = field(result, PG_DIAG_MESSAGE_PRIMARY);
        outcome.details = field(result, PG_DIAG_MESSAGE_DETAIL);
        outcome.hint = field(result, PG_DIAG_MESSAGE_HINT);
    }
    // Without a result, or with one that has no primary message, the connection's own error text
    // is used.
    if (outcome.message.isEmpty())
        outcome.message = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
    // Replaces any state the server sent, so that a broken connection counts as lost whatever
    // error came last.
    if (PQstatus(connection) == CONNECTION_BAD)
        outcome.sqlstate = QStringLiteral("08006");
    return outcome;
}

SqlOutcome SqlOutcome::failure(const QString &sqlstate, const QString &message)
{
    SqlOutcome outcome;
    outcome.sqlstate = sqlstate;
    outcome.message = message;
    return outcome;
}

bool SqlOutcome::connection_lost() const
{
    // 57014 is a cancelled query, as when statement_timeout runs out; an empty state means the
    // error did not come from the server.
    return !ok && (sqlstate.isEmpty() || sqlstate.startsWith("08") || sqlstate.startsWith("57P") ||
                   sqlstate == "57014");
}
