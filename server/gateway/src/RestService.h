#pragma once

#include "Database.h"
#include "HttpCall.h"
#include "HttpReply.h"
#include "RequestAuth.h"
#include "RestQuery.h"
#include "SchemaCache.h"

// The REST half of the surface: functions at /rest/v1/rpc/<name> (POST, and GET or HEAD read-only)
// and the tables of schema public at /rest/v1/<table> (GET, HEAD, POST, PATCH, DELETE), each in one
// transaction as the caller's role with the caller's claims, answered as PostgREST answers. What a
// role may call, read or change is left to PostgreSQL's grants and row-level security; request
// bodies reach it as the text they were sent as.
class RestService {
public:
    explicit RestService(Database &db);

    HttpReply handle(const HttpCall &call, const RequestAuth::Caller &caller);

    static HttpReply error_reply(const SqlOutcome &outcome, const QString &role);

    // What the client accepts and prefers, read from its Accept and Prefer headers.
    struct Wishes {
        bool object = false;         // one row as an object, not an array
        bool strip_nulls = false;    // keys whose value is null left out
        QString returns = "minimal"; // representation, minimal or headers-only
        bool count = false;
        QString resolution; // merge-duplicates or ignore-duplicates (upserts)
    };

private:
    struct Rows;

    HttpReply rpc(const QString &name, const HttpCall &call, const RequestAuth::Caller &caller);
    HttpReply table(const QString &name, const HttpCall &call, const RequestAuth::Caller &caller);
    HttpReply read(const QString &name, const RestQuery &query, const Wishes &wishes,
                   Database::Transaction &tx, const HttpCall &call, const RequestAuth::Caller &caller);
    HttpReply write(const QString &name, const SchemaCache::Table &shape, const RestQuery &query,
                    const Wishes &wishes, Database::Transaction &tx, const HttpCall &call,
                    const RequestAuth::Caller &caller);
    // The statement in the caller's role and settings; committed unless told otherwise (then
    // the transaction is left open for the caller to commit). Its outcome or the first failure.
    SqlOutcome run(Database::Transaction &tx, const HttpCall &call, const RequestAuth::Caller &caller,
                   const Database::Statement &statement, bool read_only, bool commit = true);
    // The statement that sets the role and the request settings of the transaction, as PostgREST
    // sets them.
    static Database::Statement settings(const HttpCall &call, const RequestAuth::Caller &caller,
                                        bool read_only);

    Database &_db;
    SchemaCache _schema;
};
