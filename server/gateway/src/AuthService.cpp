/*
 * Answers the /auth/v1 requests: anonymous sign-up, token refresh, user look-up, sign-out and
 * settings. A call first goes through answer_at_once, which settles what needs no database: the
 * settings, unknown paths, unsupported scopes and bad tokens. The others call one auth.gateway_
 * function through run, which gives each its own transaction and hands back a JSON object. An
 * "error" the callers know in that object becomes a refusal, while a successful sign-up or refresh
 * ends in session, which signs the access token. Refusals are built by refuse, so their form
 * follows the API version the client names.
 */
#include "AuthService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include "GatewayLog.h"

namespace {

// The error body a client asked for: clients that name an API version of 2024 or later get
// {"code": "<error_code>", "message"} and the version back, as the hosted service answers them.
HttpReply refuse(const HttpCall &call, int status, const QString &error_code, const QString &msg)
{
    static const QByteArray VERSION = "2024-01-01";
    const QByteArray asked = call.header("x-supabase-api-version");
    // Dates written this way sort as text in the order of time, but only at equal length, hence
    // the size test. "2023-12-31" and a missing header get the older form, "2024-01-01" itself the
    // newer one.
    if (asked.size() != VERSION.size() || asked < VERSION)
        return HttpReply::auth_error(status, error_code, msg);
    HttpReply reply = HttpReply::json(status, QJsonObject{{"code", error_code}, {"message", msg}});
    reply.headers.append(qMakePair(QByteArray("X-Supabase-Api-Version"), VERSION));
    return reply;
}

HttpReply bad_json(const HttpCall &call)
{
    return refuse(call, 400, "bad_json", "Could not parse request body as JSON");
}

// The reply to every empty result of run, whether the transaction did not start or the statement
// failed; the client is not told which.
HttpReply unavailable(const HttpCall &call)
{
    return refuse(call, 503, "unexpected_failure", "Database unavailable");
}

// What the database answered as {"error": …} or the object itself; empty when the call failed.
std::optional<QJsonObject> run(Database &db, const QString &sql, const QStringList &params, const char *what)
{
    Database::Transaction tx(db, Database::Login::AUTH);
    if (!tx.started())
        return std::nullopt;
    const SqlOutcome outcome = tx.commit_after({{sql, params}});
    // Only a failed statement or commit lands here. A refusal decided inside the SQL function
    // arrives as an ordinary value with "error" in it and is left to the caller. The text in what
    // serves the log alone.
    if (!outcome.ok) {
        qCWarning(GATEWAY_LOG) << what << "failed:" << outcome.sqlstate << outcome.message;
        return std::nullopt;
    }
    return QJsonDocument::fromJson(outcome.value.toUtf8()).object();
}

} // namespace

AuthService::AuthService(Database &db, const Jwt &jwt, const GatewayOptions &options)
    : _db(db), _jwt(jwt), _tokens(jwt), _options(options)
{
}

// A reply means the call is settled; nothing means it still needs the database and handle must go
// on. No query is made here.
std::optional<HttpReply> AuthService::answer_at_once(const HttpCall &call, qint64 now) const
{
    // These two are let through without a token, since they are how a client gets one. Their
    // bodies are checked in signup and refresh.
    if (call.method == "POST" && (call.path == "/auth/v1/signup" || call.path == "/auth/v1/token"))
        return std::nullopt;
    HttpReply refusal;
    // Called only for its refusal; the caller it finds is dropped, and handle works it out again.
    if (call.method == "GET" && call.path == "/auth/v1/user")
        return player(call, now, &refusal) ? std::nullopt : std::optional<HttpReply>(refusal);
    if (call.method == "POST" && call.path == "/auth/v1/logout") {
        // The scope is checked before the token, so an unsupported one gets 400 even from a caller
        // whose token is bad. An empty scope passes and is later read as "global".
        const QString scope = call.query.queryItemValue("scope");
        if (!scope.isEmpty() && scope != "global" && scope != "local" && scope != "others")
            return refuse(call, 400, "validation_failed",
                          QString("Unsupported logout scope \"%1\"").arg(scope));
        return player(call, now, &refusal) ? std::nullopt : std::optional<HttpReply>(refusal);
    }
    if (call.method == "GET" && call.path == "/auth/v1/settings")
        return settings();
    // A known path with the wrong method ends here too: GET /auth/v1/signup is answered 404.
    return refuse(call, 404, "not_found", "Not found");
}

HttpReply AuthService::handle(const HttpCall &call, qint64 now)
{
    // What gets past this has had its method and path checked together, so the path alone picks
    // the handler below, and logout is the one left over.
    if (const std::optional<HttpReply> answer = answer_at_once(call, now))
        return *answer;
    if (call.path == "/auth/v1/signup")
        return signup(call, now);
    if (call.path == "/auth/v1/token")
        return refresh(call, now);
    // The token was found good above.
    HttpReply refusal;
    // Taking the value unchecked relies on passing the same call and the same now as above. With a
    // later time the token could have expired in between, and there would be no value.
    const Player caller = *player(call, now, &refusal);
    if (call.path == "/auth/v1/user")
        return user(call, caller);
    return logout(call, caller);
}

HttpReply AuthService::signup(const HttpCall &call, qint64 now)
{
    const std::optional<QJsonObject> body = call.json_object();
    if (!body)
        return bad_json(call);
    // Only anonymous sign-up is offered. An absent or empty email or phone counts as none, so
    // {"email": ""} still goes through.
    if (!body->value("email").toString().isEmpty() || !body->value("phone").toString().isEmpty())
        return refuse(call, 422, "signup_disabled", "Signups not allowed for this instance");
    const QJsonValue data = body->value("data");
    // Missing and null data are both accepted and measured as "{}"; an array, string or number is
    // refused.
    if (!data.isUndefined() && !data.isNull() && !data.isObject())
        return refuse(call, 400, "validation_failed", "data must be an object");
    // Measured in compact form, so the client's spacing does not count against the limit. Exactly
    // MAX_METADATA_BYTES is still accepted.
    const QByteArray metadata = QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact);
    if (metadata.size() > MAX_METADATA_BYTES)
        return refuse(call, 400, "validation_failed",
                      QString("User metadata must not exceed %1 bytes").arg(MAX_METADATA_BYTES));

    // The metadata is stored as it was written (its numbers as exact as jsonb keeps them).
    const std::optional<QJsonObject> issued =
        run(_db, QStringLiteral("select auth.gateway_signup($1::jsonb -> 'data')::text"),
            {QString::fromUtf8(call.body)}, "sign-up");
    if (!issued)
        return unavailable(call);
    return session(*issued, call, now);
}

HttpReply AuthService::refresh(const HttpCall &call, qint64 now)
{
    // The grant type is read from the query, not from the body. Any other grant, such as
    // "password", is refused before the body is parsed.
    if (call.query.queryItemValue("grant_type") != "refresh_token")
        return refuse(call, 400, "unsupported_grant_type", "unsupported_grant_type");
    const std::optional<QJsonObject> body = call.json_object();
    if (!body)
        return bad_json(call);
    const QString token = body->value("refresh_token").toString();
    if (token.isEmpty())
        return refuse(call, 400, "validation_failed", "Refresh Token is required");

    // The reuse time and the rate limit go along with each call because the SQL function decides
    // on them. The parameters travel as text, which is why the statement casts them to integers.
    const std::optional<QJsonObject> result = run(
        _db, QStringLiteral("select auth.gateway_refresh($1, $2::integer, $3::integer, $4::integer)::text"),
        {token, QString::number(_options.refresh_reuse_s), QString::number(MAX_REFRESHES),
         QString::number(REFRESH_WINDOW_S)},
        "refresh");
    if (!result)
        return unavailable(call);
    // Empty when the function reported no error, which then falls through the comparisons to the
    // new session.
    const QString error = result->value("error").toString();
    if (error == "refresh_token_not_found")
        return refuse(call, 400, error, "Invalid Refresh Token: Refresh Token Not Found");
    if (error == "refresh_token_already_used")
        return refuse(call, 400, error, "Invalid Refresh Token: Already Used");
    if (error == "over_request_rate_limit")
        return refuse(call, 429, error, "Request rate limit reached");
    return session(*result, call, now);
}

// Reads the caller from the token alone. When it returns nothing, *refusal holds the reply to
// send; on success *refusal is left as it was. The pointer must not be null.
std::optional<AuthService::Player> AuthService::player(const HttpCall &call, qint64 now,
                                                       HttpReply *refusal) const
{
    const RequestAuth::Bearer token = _tokens.bearer(call, now);
    // No token, or a scheme other than Bearer, is a missing sign-in and gets 401. A Bearer token
    // that does not hold up gets 403 below.
    if (!token.present || token.fault == RequestAuth::Fault::NOT_BEARER) {
        *refusal = refuse(call, 401, "no_authorization", "This endpoint requires a valid Bearer token");
        return std::nullopt;
    }
    if (token.fault != RequestAuth::Fault::NONE) {
        *refusal =
            refuse(call, 403, "bad_jwt",
                   "invalid JWT: unable to parse or verify signature, " + RequestAuth::describe(token.fault));
        return std::nullopt;
    }
    // Both ids are cast to uuid in the SQL, so text that is not a UUID is refused here instead of
    // failing there and looking like a database outage. The session id may be absent, but not
    // malformed.
    const QUuid user(token.claims.value("sub").toString());
    const QString session = token.claims.value("session_id").toString();
    if (user.isNull() || (!session.isEmpty() && QUuid(session).isNull())) {
        *refusal = refuse(call, 403, "bad_jwt", "invalid claim: missing sub claim");
        return std::nullopt;
    }
    // The user id is written anew in plain form, without braces. An absent session stays a null
    // string, as an empty one would be no valid uuid.
    return Player{user.toString(QUuid::WithoutBraces), session.isEmpty() ? QString() : session};
}

HttpReply AuthService::user(const HttpCall &call, const Player &caller)
{
    // A token can still be good after its user or session is gone, so both are looked up before
    // the user is returned.
    const std::optional<QJsonObject> found =
        run(_db, QStringLiteral("select auth.gateway_user($1::uuid, $2::uuid)::text"),
            {caller.user, caller.session}, "user look-up");
    if (!found)
        return unavailable(call);
    const QString error = found->value("error").toString();
    if (error == "user_not_found")
        return refuse(call, 403, error, "User from sub claim in JWT does not exist");
    if (error == "session_not_found")
        return refuse(call, 403, error, "Session from session_id claim in JWT does not exist");
    return HttpReply::json(200, found->value("user").toObject());
}

HttpReply AuthService::logout(const HttpCall &call, const Player &caller)
{
    const QString scope = call.query.queryItemValue("scope");
    // The scope was checked in answer_at_once, so only the empty one needs a meaning here:
    // "global".
    const std::optional<QJsonObject> done =
        run(_db, QStringLiteral("select auth.gateway_logout($1::uuid, $2::uuid, $3)::text"),
            {caller.user, caller.session, scope.isEmpty() ? QStringLiteral("global") : scope}, "sign-out");
    if (!done)
        return unavailable(call);
    if (done->value("error").toString() == "session_not_found")
        return refuse(call, 403, "session_not_found", "Session from session_id claim in JWT does not exist");
    return HttpReply::empty(204);
}

HttpReply AuthService::settings()
{
    // Anonymous sign-ins are the only way in that this stack offers.
    const QJsonObject external{{"anonymous_users", true}, {"email", false}, {"phone", false}};
    return HttpReply::json(200, QJsonObject{{"external", external},
                                            {"disable_signup", false},
                                            {"mailer_autoconfirm", false},
                                            {"phone_autoconfirm", false},
                                            {"sms_provider", ""},
                                            {"saml_enabled", false}});
}

HttpReply AuthService::session(const QJsonObject &issued, const HttpCall &call, qint64 now) const
{
    const QJsonObject user = issued.value("user").toObject();
    const QString host = QString::fromUtf8(call.header("host"));
    // The user's metadata stays out of the token: the token travels with every request, the
    // metadata is read from the user.
    const QJsonObject claims{
        {"iss", QString("http://" + (host.isEmpty() ? QString("127.0.0.1") : host) + "/auth/v1")},
        {"sub", user.value("id")},
        {"aud", "authenticated"},
        {"exp", double(now + _options.jwt_expiry_s)},
        {"iat", double(now)},
        {"email", ""},
        {"phone", ""},
        {"app_metadata", user.value("app_metadata")},
        {"role", "authenticated"},
        {"aal", "aal1"},
        {"amr", QJsonArray{QJsonObject{{"method", "anonymous"}, {"timestamp", double(now)}}}},
        {"session_id", issued.value("session_id")},
        {"is_anonymous", user.value("is_anonymous")},
    };
    // expires_at equals the token's own exp claim because both come from the same now. With now =
    // 1000 and a lifetime of 3600, expires_in is 3600 and expires_at 4600.
    return HttpReply::json(200, QJsonObject{
                                    {"access_token", QString::fromLatin1(_jwt.sign(claims))},
                                    {"token_type", "bearer"},
                                    {"expires_in", double(_options.jwt_expiry_s)},
                                    {"expires_at", double(now + _options.jwt_expiry_s)},
                                    {"refresh_token", issued.value("refresh_token")},
                                    {"user", user},
                                });
}
