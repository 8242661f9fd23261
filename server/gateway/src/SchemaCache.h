#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <optional>

#include "Database.h"

// What the REST surface may call and change, read from the catalogue of schema public. Names
// from requests are only ever compared with these entries; the SQL the gateway builds uses the
// catalogue's own spelling, quoted.
class SchemaCache {
public:
    struct Function {
        QStringList arg_names;
        QStringList arg_types;
        int defaults = 0; // trailing arguments that may be left out
        bool returns_set = false;
        bool returns_void = false;
    };
    using Columns = QHash<QString, QString>; // column name -> type

    QList<Function> functions(Database::Transaction &tx, const QString &name);
    std::optional<Columns> table(Database::Transaction &tx, const QString &name);
    void clear();

private:
    QMutex _mutex;
    QHash<QString, QList<Function>> _functions;
    QHash<QString, Columns> _tables;
};
