#include "SqlOutcome.h"

#include <QStringList>

SqlOutcome SqlOutcome::failure(const QSqlError &error)
{
    SqlOutcome outcome;
    outcome.sqlstate = error.nativeErrorCode();
    // The driver hands over the server's text: "ERROR:  message", then "DETAIL:  …" and "HINT:  …"
    // lines, then the state in parentheses.
    const QStringList lines = error.databaseText().split('\n');
    for (const QString &line : lines) {
        if (line.startsWith("ERROR:  ") && outcome.message.isEmpty())
            outcome.message = line.mid(8);
        else if (line.startsWith("FATAL:  ") && outcome.message.isEmpty())
            outcome.message = line.mid(8);
        else if (line.startsWith("DETAIL:  "))
            outcome.details = line.mid(9);
        else if (line.startsWith("HINT:  "))
            outcome.hint = line.mid(7);
    }
    if (outcome.message.isEmpty())
        outcome.message = error.databaseText().isEmpty() ? error.text() : lines.first();
    const qsizetype state_at = outcome.message.lastIndexOf('(');
    if (state_at > 0 && outcome.message.endsWith(')') && outcome.message.size() - state_at == 7)
        outcome.message.truncate(state_at);
    return outcome;
}

bool SqlOutcome::connection_lost() const
{
    return !ok && (sqlstate.isEmpty() || sqlstate.startsWith("08") || sqlstate.startsWith("57P"));
}
