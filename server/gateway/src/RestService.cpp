#include "RestService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include "GatewayLog.h"

namespace {

const QRegularExpression IDENTIFIER(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));

QString quote_ident(const QString &name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// A JSON value as the text PostgreSQL casts to the parameter's type: JSON itself for json and
// jsonb, the bare value otherwise; null is SQL NULL.
QString parameter_text(const QJsonValue &value, const QString &type)
{
    if (value.isNull() || value.isUndefined())
        return {};
    const bool json_type = type == "json" || type == "jsonb";
    if (json_type || value.isObject() || value.isArray()) {
        QJsonArray wrapper{value};
        const QByteArray text = QJsonDocument(wrapper).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(text.mid(1, text.size() - 2));
    }
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    const QString text = value.toString();
    return text.isNull() ? QString::fromLatin1("") : text;
}

// PostgREST takes an empty body for an empty object.
std::optional<QJsonObject> body_object(const HttpCall &call)
{
    if (call.body.trimmed().isEmpty())
        return QJsonObject{};
    return call.json_object();
}

// What a client is told of a failure the game's functions did not raise themselves.
QString generic_message(int status)
{
    switch (status) {
    case 401:
    case 403:
        return QStringLiteral("Permission denied");
    case 404:
        return QStringLiteral("Not found");
    case 409:
        return QStringLiteral("The request conflicts with the stored data");
    case 503:
        return QStringLiteral("Database unavailable");
    default:
        return status >= 500 ? QStringLiteral("Internal error") : QStringLiteral("Invalid request");
    }
}

HttpReply invalid_body()
{
    return HttpReply::rest_error(400, "PGRST102", "Empty or invalid json");
}

} // namespace

RestService::RestService(Database &db) : _db(db) {}

HttpReply RestService::handle(const HttpCall &call, const RequestAuth::Caller &caller)
{
    static const QString RPC = QStringLiteral("/rest/v1/rpc/");
    static const QString REST = QStringLiteral("/rest/v1/");
    if (call.path.startsWith(RPC)) {
        if (call.method != "POST")
            return HttpReply::rest_error(405, "PGRST101", "Only POST is allowed for functions here");
        return rpc(call.path.mid(RPC.size()), call, caller);
    }
    const QString table = call.path.mid(REST.size());
    if (call.method == "PATCH" && !table.contains('/'))
        return patch(table, call, caller);
    return HttpReply::rest_error(404, "PGRST125", "Invalid path specified in request URL");
}

Database::Statement RestService::settings(const HttpCall &call, const RequestAuth::Caller &caller)
{
    QJsonObject headers;
    for (const auto &[key, value] : call.headers) {
        const QString name = QString::fromLatin1(key).toLower();
        // The tokens stay out of the settings that every function can read.
        if (name != "authorization" && name != "apikey")
            headers.insert(name, QString::fromUtf8(value));
    }
    return {QStringLiteral("select pg_catalog.set_config('role', $1, true), "
                           "pg_catalog.set_config('request.jwt.claims', $2, true), "
                           "pg_catalog.set_config('request.method', $3, true), "
                           "pg_catalog.set_config('request.path', $4, true), "
                           "pg_catalog.set_config('request.headers', $5, true)"),
            {caller.role, QString::fromUtf8(QJsonDocument(caller.claims).toJson(QJsonDocument::Compact)),
             QString::fromLatin1(call.method), call.path,
             QString::fromUtf8(QJsonDocument(headers).toJson(QJsonDocument::Compact))}};
}

SqlOutcome RestService::run(Database::Transaction &tx, const HttpCall &call,
                            const RequestAuth::Caller &caller, const QString &sql, const QStringList &params)
{
    return tx.commit_after({settings(call, caller), {sql, params}});
}

HttpReply RestService::rpc(const QString &name, const HttpCall &call, const RequestAuth::Caller &caller)
{
    const std::optional<QJsonObject> args = body_object(call);
    if (!args)
        return invalid_body();
    QStringList keys = args->keys();
    keys.sort();
    auto not_found = [&] {
        return HttpReply::rest_error(
            404, "PGRST202",
            QString("Could not find the function public.%1(%2) in the schema cache")
                .arg(name, keys.join(", ")),
            QString("Searched for the function public.%1 with parameters %2 or with a single unnamed "
                    "json/jsonb parameter, but no matches were found in the schema cache.")
                .arg(name, keys.join(", ")));
    };
    if (!IDENTIFIER.match(name).hasMatch())
        return not_found();

    Database::Transaction tx(_db, Database::Login::REST);
    if (!tx.started())
        return HttpReply::rest_error(503, "PGRST000", "Database connection error. Retrying the connection.");
    const QList<SchemaCache::Function> candidates = _schema.functions(tx, name);
    const SchemaCache::Function *chosen = nullptr;
    for (const SchemaCache::Function &f : candidates) {
        const qsizetype required = f.arg_names.size() - f.defaults;
        bool fits = true;
        for (const QString &key : keys)
            fits = fits && f.arg_names.contains(key);
        for (qsizetype i = 0; i < required; ++i)
            fits = fits && args->contains(f.arg_names[i]);
        if (fits) {
            chosen = &f;
            break;
        }
    }
    if (!chosen)
        return not_found();

    QStringList named;
    QStringList params;
    for (qsizetype i = 0; i < chosen->arg_names.size(); ++i) {
        if (!args->contains(chosen->arg_names[i]))
            continue;
        params.append(parameter_text(args->value(chosen->arg_names[i]), chosen->arg_types[i]));
        named.append(quote_ident(chosen->arg_names[i]) + " => $" + QString::number(params.size()) +
                     "::" + chosen->arg_types[i]);
    }
    const QString call_sql = "public." + quote_ident(name) + '(' + named.join(", ") + ')';
    QString sql;
    if (chosen->returns_void)
        sql = "select " + call_sql;
    else if (chosen->returns_set)
        sql = "select coalesce(pg_catalog.jsonb_agg(r), '[]'::jsonb)::text from " + call_sql + " r";
    else
        sql = "select pg_catalog.to_jsonb(" + call_sql + ")::text";

    const SqlOutcome outcome = run(tx, call, caller, sql, params);
    if (outcome.ok) {
        if (chosen->returns_void)
            return HttpReply::empty(204);
        return HttpReply::json(200, outcome.value.isNull() ? QByteArray("null") : outcome.value.toUtf8());
    }
    if (outcome.sqlstate == "42883")
        _schema.clear();
    return error_reply(outcome, caller.role);
}

HttpReply RestService::patch(const QString &table, const HttpCall &call, const RequestAuth::Caller &caller)
{
    auto no_table = [&] {
        return HttpReply::rest_error(
            404, "PGRST205", QString("Could not find the table 'public.%1' in the schema cache").arg(table));
    };
    if (!IDENTIFIER.match(table).hasMatch())
        return no_table();
    // Only a signed-in player changes a row, and only the row named as the game names it; anything
    // else is refused before it reaches the database, so that no request can make it prepare
    // statements of its own choosing.
    if (caller.claims.value("sub").toString().isEmpty())
        return HttpReply::rest_error(401, "42501", "permission denied for table " + table);
    std::optional<QString> row;
    const auto items = call.query.queryItems(QUrl::FullyDecoded);
    for (const auto &[column, condition] : items) {
        if (column == "select" || column == "columns")
            continue;
        if (column != "id" || !condition.startsWith("eq.") || row)
            return HttpReply::rest_error(
                400, "PGRST100", QString("\"failed to parse filter (%1=%2)\"").arg(column, condition));
        row = condition.mid(3);
    }
    if (!row)
        return HttpReply::rest_error(400, "PGRST100", "\"a filter id=eq.<id> is required\"");
    const std::optional<QJsonObject> fields = body_object(call);
    if (!fields)
        return invalid_body();

    Database::Transaction tx(_db, Database::Login::REST);
    if (!tx.started())
        return HttpReply::rest_error(503, "PGRST000", "Database connection error. Retrying the connection.");
    const std::optional<SchemaCache::Columns> columns = _schema.table(tx, table);
    if (!columns)
        return no_table();
    if (!columns->contains("id"))
        return HttpReply::rest_error(400, "42703", QString("column %1.id does not exist").arg(table));

    QStringList sets;
    QStringList params;
    for (auto it = fields->begin(); it != fields->end(); ++it) {
        if (!columns->contains(it.key()))
            return HttpReply::rest_error(
                400, "PGRST204",
                QString("Could not find the '%1' column of '%2' in the schema cache").arg(it.key(), table));
        params.append(parameter_text(it.value(), columns->value(it.key())));
        sets.append(quote_ident(it.key()) + " = $" + QString::number(params.size()) +
                    "::" + columns->value(it.key()));
    }
    if (sets.isEmpty())
        return HttpReply::empty(204);
    params.append(*row);

    const bool representation = call.header("prefer").contains("return=representation");
    QString sql = "update public." + quote_ident(table) + " set " + sets.join(", ") + " where \"id\" = $" +
                  QString::number(params.size()) + "::" + columns->value("id");
    if (representation)
        sql = "with u as (" + sql +
              " returning *) "
              "select coalesce(pg_catalog.jsonb_agg(pg_catalog.to_jsonb(u)), '[]'::jsonb)::text from u";
    const SqlOutcome outcome = run(tx, call, caller, sql, params);
    if (outcome.ok)
        return representation ? HttpReply::json(200, outcome.value.toUtf8()) : HttpReply::empty(204);
    return error_reply(outcome, caller.role);
}

HttpReply RestService::error_reply(const SqlOutcome &outcome, const QString &role)
{
    const QString &state = outcome.sqlstate;
    int status = 400;
    if (outcome.connection_lost() || state.startsWith("53"))
        status = 503;
    else if (state == "P0001")
        status = 400;
    else if (state.startsWith("PT") && state.size() == 5 && state.mid(2).toInt() >= 100)
        status = state.mid(2).toInt();
    else if (state.startsWith("P0"))
        status = 500; // NOLINT(bugprone-branch-clone): the time-out below answers the same, after the others
    else if (state == "23505" || state == "23503")
        status = 409;
    else if (state == "42883")
        status = 404;
    else if (state == "42501")
        status = role == "anon" ? 401 : 403;
    else if (state == "57014")
        status = 500;
    // A machine code the game's functions raise is the answer; anything else the database says
    // (keys, ids, values) stays in the gateway's log.
    if (state == "P0001" || state.startsWith("PT"))
        return HttpReply::rest_error(status, state, outcome.message);
    qCWarning(GATEWAY_LOG).noquote() << "database error" << state << outcome.message << outcome.details
                                     << outcome.hint;
    return HttpReply::rest_error(status, state.isEmpty() ? QString("PGRST000") : state,
                                 generic_message(status));
}
