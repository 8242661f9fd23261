/*
 * Looks up the functions and tables of schema public by name in PostgreSQL's catalogue and keeps
 * what it finds. Both lookups search their hash under the mutex, query through the caller's
 * transaction with the mutex released, and take it again to store the parsed JSON. Two threads may
 * therefore ask for the same name at once; the later insert replaces the earlier. Entries stay
 * until clear(), so a changed table or function keeps its old shape here until then.
 */
#include "SchemaCache.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

namespace {

// The aggregate yields one row even when nothing matches, holding an empty array; overloads of a
// name become several entries. The test on proargmodes keeps only functions whose arguments are
// all plain inputs.
const QString FUNCTIONS_SQL = QStringLiteral(R"(
select coalesce(pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
  'args', coalesce(pg_catalog.to_jsonb(p.proargnames), '[]'::jsonb),
  'types', (select coalesce(pg_catalog.jsonb_agg(pg_catalog.format_type(t.oid, null) order by t.n), '[]'::jsonb)
              from pg_catalog.unnest(p.proargtypes::oid[]) with ordinality as t(oid, n)),
  'defaults', p.pronargdefaults,
  'set', p.proretset,
  'void', p.prorettype = 'pg_catalog.void'::pg_catalog.regtype)), '[]'::jsonb)::text
  from pg_catalog.pg_proc p join pg_catalog.pg_namespace n on n.oid = p.pronamespace
 where n.nspname = 'public' and p.proname = $1 and p.prokind = 'f' and p.proargmodes is null)");

// An unknown name gives no row at all here, which table() relies on. The key columns follow their
// order in the index, and a view, having no primary key, gets an empty list.
const QString TABLE_SQL = QStringLiteral(R"(
select pg_catalog.jsonb_build_object(
  'columns', (select coalesce(pg_catalog.jsonb_object_agg(a.attname, pg_catalog.format_type(a.atttypid, a.atttypmod)), '{}'::jsonb)
                from pg_catalog.pg_attribute a
               where a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped),
  'key', (select coalesce(pg_catalog.jsonb_agg(a.attname order by k.n), '[]'::jsonb)
            from pg_catalog.pg_index i
           cross join lateral pg_catalog.unnest(i.indkey::int2[]) with ordinality as k(attnum, n)
            join pg_catalog.pg_attribute a on a.attrelid = c.oid and a.attnum = k.attnum
           where i.indrelid = c.oid and i.indisprimary))::text
  from pg_catalog.pg_class c join pg_catalog.pg_namespace n on n.oid = c.relnamespace
 where n.nspname = 'public' and c.relname = $1 and c.relkind in ('r', 'p', 'v', 'm', 'f'))");

} // namespace

QList<SchemaCache::Function> SchemaCache::functions(Database::Transaction &tx, const QString &name)
{
    {
        QMutexLocker lock(&_mutex);
        if (_functions.contains(name))
            return _functions.value(name);
    }
    const SqlOutcome outcome = tx.exec(FUNCTIONS_SQL, {name});
    QList<Function> found;
    if (!outcome.ok)
        return found;
    const QJsonArray list = QJsonDocument::fromJson(outcome.value.toUtf8()).array();
    for (const QJsonValue &entry : list) {
        const QJsonObject o = entry.toObject();
        Function f;
        // When no argument has a name, proargnames is null and this list stays empty. With two
        // types the sizes then differ, 0 against 2, and the function is dropped below; one without
        // arguments matches 0 to 0 and is kept.
        for (const QJsonValue &v : o.value("args").toArray())
            f.arg_names.append(v.toString());
        for (const QJsonValue &v : o.value("types").toArray())
            f.arg_types.append(v.toString());
        f.defaults = o.value("defaults").toInt();
        f.returns_set = o.value("set").toBool();
        f.returns_void = o.value("void").toBool();
        // Unnamed arguments cannot be given by name; such a function is not callable here.
        if (f.arg_names.size() == f.arg_types.size() && !f.arg_names.contains(QString()))
            found.append(f);
    }
    // An empty list may also mean that the query failed, so it is not remembered and the next call
    // asks again.
    if (!found.isEmpty()) {
        QMutexLocker lock(&_mutex);
        _functions.insert(name, found);
    }
    return found;
}

std::optional<SchemaCache::Table> SchemaCache::table(Database::Transaction &tx, const QString &name)
{
    {
        QMutexLocker lock(&_mutex);
        if (_tables.contains(name))
            return _tables.value(name);
    }
    const SqlOutcome outcome = tx.exec(TABLE_SQL, {name});
    if (!outcome.ok || !outcome.has_row || outcome.value.isNull())
        return std::nullopt;
    Table table;
    const QJsonObject o = QJsonDocument::fromJson(outcome.value.toUtf8()).object();
    const QJsonObject columns = o.value("columns").toObject();
    for (auto it = columns.begin(); it != columns.end(); ++it)
        table.columns.insert(it.key(), it.value().toString());
    for (const QJsonValue &v : o.value("key").toArray())
        table.primary_key.append(v.toString());
    QMutexLocker lock(&_mutex);
    _tables.insert(name, table);
    return table;
}

void SchemaCache::clear()
{
    QMutexLocker lock(&_mutex);
    _functions.clear();
    _tables.clear();
}
