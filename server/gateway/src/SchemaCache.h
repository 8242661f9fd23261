#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <optional>

#include "Database.h"

// What the REST surface may call, read and change, read from the catalogue of schema public. Names
// from requests are only ever compared with these entries; the SQL the gateway builds uses the
// catalogue's own spelling, quoted. Whether a role may use them is PostgreSQL's own decision, made
// from its grants when the statement runs.
class SchemaCache {
public:
    struct Function {
        QStringList arg_names;
        QStringList arg_types;
        int defaults = 0; // trailing arguments that may be left out
        bool returns_set = false;
        bool returns_void = false;
    };
    struct Table {
        QHash<QString, QString> columns; // name -> type
        QStringList primary_key;
    };

    QList<Function> functions(Database::Transaction &tx, const QString &name);
    std::optional<Table> table(Database::Transaction &tx, const QString &name);
    void clear();

private:
    QMutex _mutex;
    QHash<QString, QList<Function>> _functions;
    QHash<QString, Table> _tables;
};
