#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "HttpCall.h"
#include "HttpReply.h"
#include "SchemaCache.h"

// What a table request asks for in its query string, read as PostgREST reads it: the columns of
// `select=`, the filters (eq, neq, gt, gte, lt, lte, like, ilike, in, is, each optionally negated
// with not.), `order=`, and `limit`/`offset` or a Range header. Only columns of the table are
// taken; they reach the SQL as the catalogue spells them, quoted, and every value as a parameter.
class RestQuery {
public:
    // Parameters that are no filter.
    static const QStringList RESERVED;

    // The query of a request on this table, or the refusal PostgREST gives for it.
    static std::optional<RestQuery> parse(const HttpCall &call, const QString &table,
                                          const SchemaCache::Table &columns, HttpReply *refusal);

    bool filtered() const { return !_filters.isEmpty(); }
    // "where …" over the alias, its values appended to params; empty without filters.
    QString where(const QString &alias, QStringList *params) const;
    // The output columns over the alias ("alias.*" for all of them).
    QString columns(const QString &alias) const;
    QString order_by(const QString &alias) const;
    // "limit $n offset $m" for what was asked; empty when nothing was.
    QString window(QStringList *params) const;
    qint64 offset() const { return _offset; }

private:
    struct Filter {
        QString column;
        bool negated = false;
        QString op;
        QString value;
    };
    struct Output {
        QString column; // empty for all columns
        QString alias;
    };

    QList<Filter> _filters;
    QList<Output> _outputs;
    QStringList _order;
    qint64 _offset = 0;
    std::optional<qint64> _limit;
};

// Quoted as an SQL identifier, whatever the text.
QString quote_ident(const QString &name);
