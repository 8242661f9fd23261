/*
 * Serves the REST calls on tables and functions by composing one SQL statement per request and
 * shaping its answer into an HTTP reply. handle() sends a call to rpc() or table(); table() reads
 * the table's shape, parses the query and goes on to read() or write(). Each opens or is given one
 * transaction, in which the schema is looked up first and run() then puts the settings statement,
 * with role and claims, ahead of the real one. Row statements answer a head line and a JSON array
 * that Rows::from() splits, and database failures go through error_reply().
 */
#include "RestService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include "GatewayLog.h"
#include "JsonText.h"

namespace {

// At most 63 characters, PostgreSQL's usual limit for a name. Other names are answered as not
// found before a transaction is opened.
const QRegularExpression IDENTIFIER(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
const QString EXPOSED_SCHEMA = QStringLiteral("public");
const QByteArray OBJECT_TYPE = "application/vnd.pgrst.object+json";
// Every row statement answers "<rows> <total or *>\n<json array>", so that the rows reach the
// client as PostgreSQL wrote them.
const QString ROWS_HEAD = QStringLiteral("count(*)::text || ' ' || %1 || E'\\n' || %2");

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

HttpReply unavailable()
{
    return HttpReply::rest_error(503, "PGRST000", "Database connection error. Retrying the connection.");
}

HttpReply invalid_body()
{
    return HttpReply::rest_error(400, "PGRST102", "Empty or invalid json");
}

// Used when the client asked for a single object; zero rows are refused just as two are.
HttpReply not_single(qint64 rows)
{
    return HttpReply::rest_error(406, "PGRST116", "Cannot coerce the result to a single JSON object",
                                 QString("The result contains %1 rows").arg(rows));
}

std::optional<RestService::Wishes> wishes_of(const HttpCall &call, HttpReply *refusal)
{
    RestService::Wishes wishes;
    const QByteArray accept = call.header("accept").trimmed();
    // A missing Accept header keeps the default wishes. Otherwise the first supported entry in the
    // client's order wins, and quality weights are not compared.
    bool understood = accept.isEmpty();
    for (const QByteArray &entry : accept.split(',')) {
        const QList<QByteArray> parts = entry.split(';');
        const QByteArray type = parts.first().trimmed().toLower();
        // The parameter is looked for in this entry alone, so a nulls=stripped on another media
        // type has no effect.
        const bool strip = entry.contains("nulls=stripped");
        if (type == OBJECT_TYPE || type == "application/vnd.pgrst.array+json" || type == "application/json" ||
            type == "*/*" || type == "application/*") {
            wishes.object = type == OBJECT_TYPE;
            wishes.strip_nulls = strip;
            understood = true;
            break;
        }
    }
    if (!understood) {
        *refusal = HttpReply::rest_error(
            406, "PGRST107", "None of these media types are available: " + QString::fromUtf8(accept));
        return std::nullopt;
    }
    // Preferences may share one header, as in return=representation,count=exact. Unknown ones are
    // ignored, and whatever kind of count is named leads to an exact count.
    for (const QByteArray &raw : call.header("prefer").split(',')) {
        const QByteArray preference = raw.trimmed();
        if (preference.startsWith("return="))
            wishes.returns = QString::fromLatin1(preference.mid(7));
        else if (preference.startsWith("count="))
            wishes.count = true;
        else if (preference.startsWith("resolution="))
            wishes.resolution = QString::fromLatin1(preference.mid(11));
    }
    return wishes;
}

// The schema a request names in its profile header must be the one exposed.
std::optional<HttpReply> check_profile(const HttpCall &call)
{
    // Calls that read name their schema in one header and calls that write in another, so a
    // function called by POST is checked by content-profile.
    const bool reading = call.method == "GET" || call.method == "HEAD";
    const QByteArray profile = call.header(reading ? "accept-profile" : "content-profile").trimmed();
    if (profile.isEmpty() || profile == EXPOSED_SCHEMA.toUtf8())
        return std::nullopt;
    return HttpReply::rest_error(406, "PGRST106",
                                 "The schema must be one of the following: " + EXPOSED_SCHEMA);
}

// A row of the answer as JSON, without its null values when the client asked so.
QString row_json(bool strip_nulls)
{
    // _o is the alias that read() and write() give their row source; renaming it there without
    // changing it here breaks the statement.
    return strip_nulls ? QStringLiteral("pg_catalog.json_strip_nulls(pg_catalog.to_json(_o))")
                       : QStringLiteral("_o");
}

// A JSON array of exactly one element, as its element.
QByteArray only_element(const QByteArray &array)
{
    // Cuts off the outer brackets, so callers must have checked that the count is 1; with more
    // rows the remainder would not be valid JSON.
    return array.mid(1, array.size() - 2).trimmed();
}

} // namespace

// What a row statement answered.
struct RestService::Rows {
    qint64 count = 0;
    // Stays empty when the statement answered * because no count was asked for, which is different
    // from a total of 0.
    std::optional<qint64> total;
    QByteArray json;

    static Rows from(const QString &value)
    {
        Rows rows;
        // Split at the first line break alone, since the JSON may contain more of them. The value
        // "3 10\n[...]" gives count 3, total 10 and the array.
        const qsizetype line = value.indexOf('\n');
        const QStringList head = value.left(line).split(' ');
        rows.count = head.value(0).toLongLong();
        if (head.value(1) != "*")
            rows.total = head.value(1).toLongLong();
        rows.json = value.mid(line + 1).toUtf8();
        return rows;
    }
};

RestService::RestService(Database &db) : _db(db) {}

HttpReply RestService::handle(const HttpCall &call, const RequestAuth::Caller &caller)
{
    static const QString RPC = QStringLiteral("/rest/v1/rpc/");
    static const QString REST = QStringLiteral("/rest/v1/");
    if (const std::optional<HttpReply> refusal = check_profile(call))
        return *refusal;
    // Tested before the table route because the function prefix begins with the table prefix;
    // taken as a table, rpc/name would be refused for its slash.
    if (call.path.startsWith(RPC)) {
        if (call.method != "POST" && call.method != "GET" && call.method != "HEAD")
            return HttpReply::rest_error(
                405, "PGRST101", "Cannot use the " + QString::fromLatin1(call.method) + " method on RPC");
        return rpc(call.path.mid(RPC.size()), call, caller);
    }
    // The prefix is dropped by length without being compared, so the caller must route nothing
    // here but paths below /rest/v1/.
    const QString name = call.path.mid(REST.size());
    if (name.isEmpty() || name.contains('/'))
        return HttpReply::rest_error(404, "PGRST125", "Invalid path specified in request URL");
    return table(name, call, caller);
}

// Builds the statement that run() sends ahead of the real one. The last argument true of
// set_config limits a setting to the current transaction, so role and claims end with it; both
// statements must therefore share one transaction. A caller without a session passes a null string
// as $7.
Database::Statement RestService::settings(const HttpCall &call, const RequestAuth::Caller &caller,
                                          bool read_only)
{
    QJsonObject headers;
    for (const auto &[key, value] : call.headers) {
        // Names are lowered so that the comparison below catches any spelling and functions find a
        // header under one form. If a name occurs twice, the later value replaces the earlier.
        const QString name = QString::fromLatin1(key).toLower();
        // The tokens stay out of the settings that every function can read.
        if (name != "authorization" && name != "apikey")
            headers.insert(name, QString::fromUtf8(value));
    }
    // A player's token counts only while its session lasts: checked first, as the login role.
    return {QStringLiteral("select auth.gateway_require_session($7::uuid), "
                           "pg_catalog.set_config('role', $1, true), "
                           "pg_catalog.set_config('request.jwt.claims', $2, true), "
                           "pg_catalog.set_config('request.method', $3, true), "
                           "pg_catalog.set_config('request.path', $4, true), "
                           "pg_catalog.set_config('request.headers', $5, true), "
                           "pg_catalog.set_config('transaction_read_only', $6, true)"),
            {caller.role, QString::fromUtf8(QJsonDocument(caller.claims).toJson(QJsonDocument::Compact)),
             QString::fromLatin1(call.method), call.path,
             QString::fromUtf8(QJsonDocument(headers).toJson(QJsonDocument::Compact)),
             read_only ? QStringLiteral("on") : QStringLiteral("off"),
             caller.session.isEmpty() ? QString() : caller.session}};
}

SqlOutcome RestService::run(Database::Transaction &tx, const HttpCall &call,
                            const RequestAuth::Caller &caller, const Database::Statement &statement,
                            bool read_only, bool commit)
{
    const QList<Database::Statement> statements{settings(call, caller, read_only), statement};
    // Here the commit belongs to the batch. Otherwise the transaction is left open, so that the
    // caller can look at the result before deciding to commit.
    if (commit)
        return tx.commit_after(statements);
    SqlOutcome outcome;
    for (const Database::Statement &each : statements) {
        outcome = tx.exec(each.sql, each.params);
        // Stopping here keeps the first failure as the result and keeps the statement from being
        // sent when its settings were not accepted.
        if (!outcome.ok)
            break;
    }
    return outcome;
}

HttpReply RestService::rpc(const QString &name, const HttpCall &call, const RequestAuth::Caller &caller)
{
    // Decides where the arguments come from and also makes the transaction read-only, so a
    // function that writes fails when called by GET or HEAD.
    const bool reading = call.method != "POST";
    // Arguments: the body as sent, or the query of a GET as text values.
    QByteArray args_text;
    QStringList keys;
    if (reading) {
        QJsonObject args;
        // Values go in as JSON strings, and PostgreSQL converts them to the parameter types later.
        // A repeated key keeps its last value.
        for (const auto &[key, value] : call.query.queryItems(QUrl::FullyDecoded)) {
            if (RestQuery::RESERVED.contains(key))
                continue;
            args.insert(key, value);
        }
        args_text = QJsonDocument(args).toJson(QJsonDocument::Compact);
        keys = args.keys();
    } else {
        // A blank body means a call without arguments. Arrays and scalars are refused below
        // because arguments are matched to parameters by name.
        args_text = call.body.trimmed().isEmpty() ? QByteArray("{}") : call.body;
        const std::optional<JsonText::Shape> shape = JsonText::read(args_text);
        if (!shape || shape->kind != JsonText::Kind::OBJECT)
            return invalid_body();
        keys = shape->keys;
    }
    // What a function answers is served whole: filters, orders and windows over it are not.
    for (const auto &[key, value] : call.query.queryItems(QUrl::FullyDecoded)) {
        // With GET, player=5 is an argument and passes while limit=5 is refused; with POST both
        // are refused, since arguments belong in the body. select=* is let through because it asks
        // for the whole result anyway.
        if ((RestQuery::RESERVED.contains(key) || !reading) && !(key == "select" && value == "*"))
            return HttpReply::rest_error(400, "PGRST100",
                                         QString("\"failed to parse %1 (%2)\"").arg(key, value),
                                         "function results are served whole here");
    }
    HttpReply refusal;
    // Functions that return no set use this just to refuse unsupported media types; the object
    // form is applied to sets further down.
    const std::optional<Wishes> wishes = wishes_of(call, &refusal);
    if (!wishes)
        return refusal;
    // Sorting gives the message below a stable parameter list whatever order the client used.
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
        return unavailable();
    const QList<SchemaCache::Function> candidates = _schema.functions(tx, name);
    // An empty list can mean an unknown function or a lost database, and the second must not be
    // reported as 404.
    if (candidates.isEmpty() && tx.unavailable())
        return unavailable();
    // Points into candidates, so that list has to stay alive and unchanged until the reply is
    // built.
    const SchemaCache::Function *chosen = nullptr;
    for (const SchemaCache::Function &f : candidates) {
        // PostgreSQL requires parameters with defaults to come last, so the required ones are the
        // first ones: three parameters with one default make the first two required. A candidate
        // fits when every key sent is a parameter and every required parameter was sent; the first
        // fit is taken.
        const qsizetype required = f.arg_names.size() - f.defaults;
        bool fits = true;
        for (const QString &key : keys)
            fits = fits && f.arg_names.contains(key);
        for (qsizetype i = 0; i < required; ++i)
            fits = fits && keys.contains(f.arg_names[i]);
        if (fits) {
            chosen = &f;
            break;
        }
    }
    if (!chosen)
        return not_found();

    // The arguments are read from the JSON text by PostgreSQL, each as its parameter's type.
    QStringList named;
    QStringList record;
    for (qsizetype i = 0; i < chosen->arg_names.size(); ++i) {
        // A parameter that was not sent is left out of the call altogether, so that its default
        // applies; passing null would override it.
        if (!keys.contains(chosen->arg_names[i]))
            continue;
        // For a parameter id of type integer this gives "id" => _a."id" in the call and "id"
        // integer in the record definition, so both lists must name the same parameters.
        const QString arg = quote_ident(chosen->arg_names[i]);
        named.append(arg + " => _a." + arg);
        record.append(arg + ' ' + chosen->arg_types[i]);
    }
    const QString call_sql = "public." + quote_ident(name) + '(' + named.join(", ") + ')';
    const QString args_source =
        record.isEmpty() ? QString()
                         : "pg_catalog.jsonb_to_record($1::jsonb) as _a(" + record.join(", ") + ')';
    QString sql;
    // A set is aggregated into one array behind the head line, with * as the total. The lateral
    // join lets the function read its arguments from _a. Other results come back as bare JSON text
    // without a head line, so they must not go through Rows::from().
    if (chosen->returns_set)
        sql = "select " + ROWS_HEAD.arg("'*'", "coalesce(pg_catalog.jsonb_agg(_r), '[]'::jsonb)::text") +
              " from " + (args_source.isEmpty() ? QString() : args_source + " cross join lateral ") +
              call_sql + " _r";
    else
        sql = "select " + (chosen->returns_void ? call_sql : "pg_catalog.to_jsonb(" + call_sql + ")::text") +
              (args_source.isEmpty() ? QString() : " from " + args_source);
    // Without arguments the SQL has no $1, so no parameter may be sent either.
    const QStringList params = record.isEmpty() ? QStringList() : QStringList{QString::fromUtf8(args_text)};

    const SqlOutcome outcome = run(tx, call, caller, {sql, params}, reading);
    if (!outcome.ok) {
        // 42883 is PostgreSQL's undefined function: the cached signature may be out of date, so it
        // is dropped and a later request looks it up again.
        if (outcome.sqlstate == "42883")
            _schema.clear();
        return error_reply(outcome, caller.role);
    }
    if (chosen->returns_void)
        return HttpReply::empty(204);
    // An SQL null from a function becomes the JSON value null, so the reply still has a valid
    // body.
    QByteArray body = outcome.value.isNull() ? QByteArray("null") : outcome.value.toUtf8();
    if (chosen->returns_set) {
        const Rows rows = Rows::from(outcome.value);
        if (wishes->object && rows.count != 1)
            return not_single(rows.count);
        body = wishes->object ? only_element(rows.json) : rows.json;
    }
    return HttpReply::json(200, body);
}

HttpReply RestService::table(const QString &name, const HttpCall &call, const RequestAuth::Caller &caller)
{
    auto no_table = [&] {
        return HttpReply::rest_error(
            404, "PGRST205", QString("Could not find the table 'public.%1' in the schema cache").arg(name));
    };
    static const QByteArrayList METHODS{"GET", "HEAD", "POST", "PATCH", "DELETE"};
    if (!METHODS.contains(call.method))
        return HttpReply::rest_error(405, "PGRST117",
                                     "Unsupported HTTP method: " + QString::fromLatin1(call.method));
    // Checked ahead of the transaction, so an impossible name costs no database work.
    if (!IDENTIFIER.match(name).hasMatch())
        return no_table();
    HttpReply refusal;
    const std::optional<Wishes> wishes = wishes_of(call, &refusal);
    if (!wishes)
        return refusal;

    Database::Transaction tx(_db, Database::Login::REST);
    if (!tx.started())
        return unavailable();
    const std::optional<SchemaCache::Table> shape = _schema.table(tx, name);
    // As in rpc(), a missing shape counts as an unknown table only once a lost connection is ruled
    // out.
    if (!shape && tx.unavailable())
        return unavailable();
    if (!shape)
        return no_table();
    // Runs for writes as well: select shapes the rows they return, and the filters limit PATCH and
    // DELETE. An insert has its filters checked but does not apply them.
    const std::optional<RestQuery> query = RestQuery::parse(call, name, *shape, &refusal);
    if (!query)
        return refusal;
    if (call.method == "GET" || call.method == "HEAD")
        return read(name, *query, *wishes, tx, call, caller);
    return write(name, *shape, *query, *wishes, tx, call, caller);
}

HttpReply RestService::read(const QString &name, const RestQuery &query, const Wishes &wishes,
                            Database::Transaction &tx, const HttpCall &call,
                            const RequestAuth::Caller &caller)
{
    QStringList params;
    const QString target = "public." + quote_ident(name) + " _t";
    // Called once and its text used twice: the count below repeats the same placeholders, so the
    // filter values are appended a single time. window() adds its own values after them.
    const QString where = query.where("_t", &params);
    const QString source = "select " + query.columns("_t") + " from " + target + where +
                           query.order_by("_t") + query.window(&params);
    // The count leaves out limit and offset, so it gives the size of the whole filtered result and
    // not of the page.
    const QString total =
        wishes.count ? "(select count(*) from " + target + where + ")::text" : QStringLiteral("'*'");
    const QString row = row_json(wishes.strip_nulls);
    // Both texts are filled in by one arg() call, so a %1 or %2 inside a quoted column name is not
    // taken for a placeholder. The coalesce matters because json_agg over no rows is null, and a
    // null would turn the whole concatenated answer into null.
    const QString sql = "select " +
                        ROWS_HEAD.arg(total, "coalesce(pg_catalog.json_agg(" + row + ")::text, '[]')") +
                        " from (" + source + ") _o";
    const SqlOutcome outcome = run(tx, call, caller, {sql, params}, true);
    if (!outcome.ok)
        return error_reply(outcome, caller.role);
    const Rows rows = Rows::from(outcome.value);

    const qint64 lower = query.offset();
    int status = 200;
    // With a total of 10, offset 10 gives an empty page and offset 11 gives 416. Without a count
    // the total is unknown and this check is skipped.
    if (rows.total && lower > *rows.total) {
        return HttpReply::rest_error(416, "PGRST103", "Requested range not satisfiable",
                                     QString("An offset of %1 was requested, but there are only %2 rows.")
                                         .arg(lower)
                                         .arg(*rows.total));
    }
    // A page of 5 rows out of 12 is answered with 206, a full result with 200.
    if (rows.total && rows.count < *rows.total)
        status = 206;
    if (wishes.object && rows.count != 1)
        return not_single(rows.count);
    HttpReply reply = HttpReply::json(status, wishes.object ? only_element(rows.json) : rows.json);
    // Replaces the value of the first header, so this depends on HttpReply::json() putting the
    // content type there.
    if (wishes.object)
        reply.headers.first().second = OBJECT_TYPE + "; charset=utf-8";
    const QString range = rows.count > 0 && rows.total != 0
                              ? QString("%1-%2").arg(lower).arg(lower + rows.count - 1)
                              : QStringLiteral("*");
    reply.headers.append(
        qMakePair(QByteArray("Content-Range"),
                  (range + '/' + (rows.total ? QString::number(*rows.total) : "*")).toLatin1()));
    return reply;
}

HttpReply RestService::write(const QString &name, const SchemaCache::Table &shape, const RestQuery &query,
                             const Wishes &wishes, Database::Transaction &tx, const HttpCall &call,
                             const RequestAuth::Caller &caller)
{
    const bool inserting = call.method == "POST";
    const bool deleting = call.method == "DELETE";
    QByteArray body = call.body.trimmed();
    QStringList keys;
    if (!deleting) {
        // A blank body counts as an empty object: POST then inserts a row of defaults, and PATCH
        // leaves the rows as they are.
        if (body.isEmpty())
            body = "{}";
        const std::optional<JsonText::Shape> read = JsonText::read(body);
        if (!read || (read->kind == JsonText::Kind::SCALAR) ||
            (!inserting && read->kind != JsonText::Kind::OBJECT))
            return invalid_body();
        keys = read->keys;
        // The insert reads its rows with jsonb_populate_recordset, which takes an array, so a
        // single object is wrapped into one.
        if (inserting && read->kind == JsonText::Kind::OBJECT)
            body = '[' + body + ']';
        // The columns parameter replaces the keys found in the body: properties it leaves out are
        // ignored, and a listed column that a row lacks is inserted as null, not as its default.
        const QString listed = call.query.queryItemValue("columns", QUrl::FullyDecoded);
        if (inserting && !listed.isEmpty())
            keys = listed.split(',');
        for (QString &key : keys) {
            // The trimmed name is written back because the same list builds the SQL below. An
            // empty name, as from a,,b, is refused unless the table has such a column.
            key = key.trimmed();
            if (!shape.columns.contains(key))
                return HttpReply::rest_error(
                    400, "PGRST204",
                    QString("Could not find the '%1' column of '%2' in the schema cache").arg(key, name));
        }
    }
    // As on a hosted project, a change of every row must be asked for with a filter.
    if (!inserting && !query.filtered())
        return HttpReply::rest_error(
            400, "21000", QString("%1 requires a WHERE clause").arg(deleting ? "DELETE" : "UPDATE"));

    QStringList params;
    const QString target = "public." + quote_ident(name);
    QStringList quoted;
    for (const QString &key : keys)
        quoted.append(quote_ident(key));
    QString change;
    if (inserting) {
        // The primary key is the conflict target unless on_conflict names other columns; either
        // matters just when the client sent a resolution.
        QStringList conflict = shape.primary_key;
        const QString named = call.query.queryItemValue("on_conflict", QUrl::FullyDecoded);
        if (!named.isEmpty())
            conflict = named.split(',');
        QString upsert;
        if (!wishes.resolution.isEmpty()) {
            QStringList conflict_quoted;
            for (const QString &column : conflict) {
                // These names come from the client and have not been through RestQuery::parse(),
                // so they are checked here.
                if (!shape.columns.contains(column.trimmed()))
                    return HttpReply::rest_error(400, "42703",
                                                 QString("column %1.%2 does not exist").arg(name, column));
                conflict_quoted.append(quote_ident(column.trimmed()));
            }
            QStringList merged;
            for (const QString &column : quoted)
                merged.append(column + " = excluded." + column);
            // For the keys id and name, merge-duplicates sets both from excluded, the row that was
            // to be inserted. Another resolution, or a body without keys, keeps the stored row;
            // rows skipped this way are missing from the returned rows and the count.
            upsert = " on conflict (" + conflict_quoted.join(", ") + ") " +
                     (wishes.resolution == "merge-duplicates" && !merged.isEmpty()
                          ? "do update set " + merged.join(", ")
                          : QStringLiteral("do nothing"));
        }
        // A statement is sent only the parameters it names.
        if (!keys.isEmpty())
            params.append(QString::fromUtf8(body));
        // jsonb_populate_recordset over null::table converts each property to the type of its
        // column, so the body can travel as a single parameter.
        change = keys.isEmpty()
                     ? QString("insert into " + target + " as _t default values" + upsert)
                     : "insert into " + target + " as _t (" + quoted.join(", ") + ") select " +
                           quoted.join(", ") + " from pg_catalog.jsonb_populate_recordset(null::" + target +
                           ", $1::jsonb)" + upsert;
    } else if (deleting) {
        change = "delete from " + target + " as _t" + query.where("_t", &params);
    } else {
        if (keys.isEmpty()) {
            // Nothing to change: the rows as they are.
            change = "select * from " + target + " _t" + query.where("_t", &params) + " for update";
        } else {
            // Appended before where() runs, because the text below names the body as $1. A body of
            // {"name":"x"} with id=eq.5 sets "name" from _b and compares _t."id" with $2. Columns
            // that the body does not name keep their values.
            params.append(QString::fromUtf8(body));
            QStringList sets;
            for (const QString &column : quoted)
                sets.append(column + " = _b." + column);
            change = "update " + target + " as _t set " + sets.join(", ") + " from (select " +
                     quoted.join(", ") + " from pg_catalog.jsonb_populate_record(null::" + target +
                     ", $1::jsonb)) _b" + query.where("_t", &params);
        }
    }
    const bool representation = wishes.returns == "representation";
    // The PATCH without keys is a plain select, which cannot carry a returning clause, so it is
    // wrapped in a subquery. The other three changes start with insert, update or delete.
    const bool is_select = change.startsWith("select");
    // Without a representation a constant is returned for each row: enough to count them, and it
    // names no column that the role would need the right to read.
    const QString returning = representation ? query.columns("_t") : QStringLiteral("1 as one");
    const QString rows_sql = is_select ? QString("select " + returning + " from (" + change + ") _t")
                                       : QString(change + " returning " + returning);
    const QString row = row_json(wishes.strip_nulls);
    // The change runs in a common table expression so that its returned rows can be aggregated in
    // the same statement. The total, when asked for, is the number of rows touched and so equals
    // the count.
    const QString sql =
        "with _r as (" + rows_sql + ") select " +
        ROWS_HEAD.arg(wishes.count ? QStringLiteral("count(*)::text") : QStringLiteral("'*'"),
                      representation ? "coalesce(pg_catalog.json_agg(" + row + ")::text, '[]')"
                                     : QStringLiteral("'[]'")) +
        " from _r _o";
    // A change asked for as one object is kept only when it touched exactly one row.
    const SqlOutcome outcome = run(tx, call, caller, {sql, params}, false, !wishes.object);
    if (!outcome.ok)
        return error_reply(outcome, caller.role);
    const Rows rows = Rows::from(outcome.value);
    if (wishes.object) {
        // Returning here leaves the transaction uncommitted, so a change that touched no row or
        // several is not kept.
        if (rows.count != 1)
            return not_single(rows.count);
        // The change has already run in this transaction; select 1 is merely a statement to carry
        // the commit. A failure at this point still becomes an error reply, so success is not
        // reported for a change that was not stored.
        const SqlOutcome committed = tx.commit_after({{QStringLiteral("select 1"), {}}});
        if (!committed.ok)
            return error_reply(committed, caller.role);
    }
    // An insert answers 201 with or without a body, while the other changes answer 200 with the
    // rows or 204 without them.
    const int status = inserting ? 201 : representation ? 200 : 204;
    HttpReply reply = representation
                          ? HttpReply::json(status, wishes.object ? only_element(rows.json) : rows.json)
                          : HttpReply::empty(status);
    if (representation && wishes.object)
        reply.headers.first().second = OBJECT_TYPE + "; charset=utf-8";
    reply.headers.append(qMakePair(QByteArray("Content-Range"),
                                   ("*/" + (rows.total ? QString::number(*rows.total) : "*")).toLatin1()));
    return reply;
}

HttpReply RestService::error_reply(const SqlOutcome &outcome, const QString &role)
{
    const QString &state = outcome.sqlstate;
    // The token's session ended since it was issued.
    if (state == "28000")
        return RequestAuth::refusal("PGRST303", "Session from session_id claim in JWT does not exist");
    // 400 stands for every state that no branch below names. The order matters: P0001, raised by a
    // function, must be tested before the general P0 prefix, which answers 500. A state of PT and
    // three digits carries its own status, so PT404 answers 404, while PTabc converts to 0 and
    // stays at 400. For a missing privilege, anon gets 401 because signing in may help, and other
    // roles get 403.
    int status = 400;
    // Tested first, so a failure worth retrying is answered with 503 whatever its state says.
    if (outcome.retryable())
        status = 503;
    else if (state == "P0001")
        status = 400;
    else if (state.startsWith("PT") && state.size() == 5 && state.mid(2).toInt() >= 100)
        status = state.mid(2).toInt();
    else if (state.startsWith("P0"))
        status = 500; // NOLINT(bugprone-branch-clone): the time-out below answers the same, after the others
    else if (state == "23505" || state == "23503")
        status = 409;
    else if (state == "42883" || state == "42P01")
        status = 404;
    else if (state == "42501")
        status = role == "anon" ? 401 : 403;
    else if (state == "25006")
        status = 405;
    else if (state == "57014")
        status = 500;
    // A machine code the game's functions raise is the answer, and so is a refusal of the
    // grants or of a read-only call; anything else the database says (keys, ids, values) stays in
    // the gateway's log.
    if (state == "P0001" || state.startsWith("PT") || state == "42501" || state == "25006")
        return HttpReply::rest_error(status, state, outcome.message);
    qCWarning(GATEWAY_LOG).noquote() << "database error" << state << outcome.message << outcome.details
                                     << outcome.hint;
    // The client still gets the SQLSTATE to act on, but the text depends on the status alone. A
    // failure without a state is given the code that unavailable() uses.
    return HttpReply::rest_error(status, state.isEmpty() ? QString("PGRST000") : state,
                                 generic_message(status));
}
