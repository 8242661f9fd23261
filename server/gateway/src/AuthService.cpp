#include "AuthService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "GatewayLog.h"

namespace {

HttpReply bad_json()
{
    return HttpReply::auth_error(400, "bad_json", "Could not parse request body as JSON");
}

HttpReply unavailable()
{
    return HttpReply::auth_error(503, "unexpected_failure", "Database unavailable");
}

} // namespace

AuthService::AuthService(Database &db, const Jwt &jwt, const GatewayOptions &options)
    : _db(db), _jwt(jwt), _options(options)
{
}

HttpReply AuthService::handle(const HttpCall &call, qint64 now)
{
    if (call.method == "POST" && call.path == "/auth/v1/signup")
        return signup(call, now);
    if (call.method == "POST" && call.path == "/auth/v1/token")
        return refresh(call, now);
    return HttpReply::auth_error(404, "not_found", "Not found");
}

HttpReply AuthService::signup(const HttpCall &call, qint64 now)
{
    const std::optional<QJsonObject> body = call.json_object();
    if (!body)
        return bad_json();
    if (!body->value("email").toString().isEmpty() || !body->value("phone").toString().isEmpty())
        return HttpReply::auth_error(422, "signup_disabled", "Signups not allowed for this instance");
    const QJsonValue data = body->value("data");
    if (!data.isUndefined() && !data.isNull() && !data.isObject())
        return HttpReply::auth_error(400, "validation_failed", "data must be an object");

    Database::Transaction tx(_db, Database::Login::AUTH);
    if (!tx.started())
        return unavailable();
    const SqlOutcome outcome = tx.commit_after(
        {{QStringLiteral("select auth.gateway_signup($1::jsonb)::text"),
          {QString::fromUtf8(QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact))}}});
    const QString issued = outcome.value;
    if (!outcome.ok) {
        qCWarning(GATEWAY_LOG) << "sign-up failed:" << outcome.sqlstate << outcome.message;
        return unavailable();
    }
    return session(QJsonDocument::fromJson(issued.toUtf8()).object(), call, now);
}

HttpReply AuthService::refresh(const HttpCall &call, qint64 now)
{
    if (call.query.queryItemValue("grant_type") != "refresh_token")
        return HttpReply::auth_error(400, "unsupported_grant_type", "unsupported_grant_type");
    const std::optional<QJsonObject> body = call.json_object();
    if (!body)
        return bad_json();
    const QString token = body->value("refresh_token").toString();
    if (token.isEmpty())
        return HttpReply::auth_error(400, "validation_failed", "Refresh Token is required");

    Database::Transaction tx(_db, Database::Login::AUTH);
    if (!tx.started())
        return unavailable();
    const SqlOutcome outcome =
        tx.commit_after({{QStringLiteral("select auth.gateway_refresh($1, $2::integer)::text"),
                          {token, QString::number(_options.refresh_reuse_s)}}});
    const QString issued = outcome.value;
    if (!outcome.ok) {
        qCWarning(GATEWAY_LOG) << "refresh failed:" << outcome.sqlstate << outcome.message;
        return unavailable();
    }
    const QJsonObject result = QJsonDocument::fromJson(issued.toUtf8()).object();
    const QString error = result.value("error").toString();
    if (error == "refresh_token_not_found")
        return HttpReply::auth_error(400, error, "Invalid Refresh Token: Refresh Token Not Found");
    if (error == "refresh_token_already_used")
        return HttpReply::auth_error(400, error, "Invalid Refresh Token: Already Used");
    return session(result, call, now);
}

HttpReply AuthService::session(const QJsonObject &issued, const HttpCall &call, qint64 now) const
{
    const QJsonObject user = issued.value("user").toObject();
    const QString host = QString::fromUtf8(call.header("host"));
    const QJsonObject claims{
        {"iss", QString("http://" + (host.isEmpty() ? QString("127.0.0.1") : host) + "/auth/v1")},
        {"sub", user.value("id")},
        {"aud", "authenticated"},
        {"exp", double(now + _options.jwt_expiry_s)},
        {"iat", double(now)},
        {"email", ""},
        {"phone", ""},
        {"app_metadata", user.value("app_metadata")},
        {"user_metadata", user.value("user_metadata")},
        {"role", "authenticated"},
        {"aal", "aal1"},
        {"amr", QJsonArray{QJsonObject{{"method", "anonymous"}, {"timestamp", double(now)}}}},
        {"session_id", issued.value("session_id")},
        {"is_anonymous", user.value("is_anonymous")},
    };
    return HttpReply::json(200, QJsonObject{
                                    {"access_token", QString::fromLatin1(_jwt.sign(claims))},
                                    {"token_type", "bearer"},
                                    {"expires_in", double(_options.jwt_expiry_s)},
                                    {"expires_at", double(now + _options.jwt_expiry_s)},
                                    {"refresh_token", issued.value("refresh_token")},
                                    {"user", user},
                                });
}
