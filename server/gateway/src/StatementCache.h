#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <list>
#include <optional>

// The statements prepared on one connection, by SQL text, the least recently used pushed out
// beyond a limit: every prepared statement holds memory in the gateway and in its backend.
class StatementCache {
public:
    explicit StatementCache(qsizetype limit);

    // The name the text was prepared under, now the most recently used; empty when not prepared.
    QByteArray find(const QString &sql);
    // A name for the next statement to prepare.
    QByteArray next_name();
    // Records a statement just prepared; the name of the one pushed out (or replaced), to be
    // released.
    std::optional<QByteArray> insert(const QString &sql, const QByteArray &name);
    void clear();
    qsizetype size() const { return qsizetype(_order.size()); }

private:
    using Entry = std::pair<QString, QByteArray>;

    qsizetype _limit;
    quint64 _counter = 0;
    std::list<Entry> _order; // most recently used first
    QHash<QString, std::list<Entry>::iterator> _by_sql;
};
