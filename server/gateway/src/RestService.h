#pragma once

#include "Database.h"
#include "HttpCall.h"
#include "HttpReply.h"
#include "RequestAuth.h"
#include "SchemaCache.h"

// The REST half of the surface: POST /rest/v1/rpc/<function> and PATCH /rest/v1/<table>, each in
// one transaction as the caller's role with the caller's claims, answered as PostgREST answers.
class RestService {
public:
    explicit RestService(Database &db);

    HttpReply handle(const HttpCall &call, const RequestAuth::Caller &caller);

    static HttpReply error_reply(const SqlOutcome &outcome, const QString &role);

private:
    HttpReply rpc(const QString &name, const HttpCall &call, const RequestAuth::Caller &caller);
    HttpReply patch(const QString &table, const HttpCall &call, const RequestAuth::Caller &caller);
    // The statement in the caller's role and settings, committed; its outcome or the first failure.
    SqlOutcome run(Database::Transaction &tx, const HttpCall &call, const RequestAuth::Caller &caller,
                   const QString &sql, const QStringList &params);
    // The statement that sets the role and the request settings of the transaction, as PostgREST
    // sets them.
    static Database::Statement settings(const HttpCall &call, const RequestAuth::Caller &caller);

    Database &_db;
    SchemaCache _schema;
};
