#include "RequestAuth.h"

#include <QJsonArray>

namespace {

const QStringList ROLES{"anon", "authenticated", "service_role"};
const QString AUDIENCE = QStringLiteral("authenticated");

HttpReply token_refusal(const QString &code, const QString &message)
{
    HttpReply reply = HttpReply::rest_error(401, code, message);
    reply.headers.append(
        qMakePair(QByteArray("WWW-Authenticate"),
                  "Bearer error=\"invalid_token\", error_description=\"" + message.toUtf8() + "\""));
    return reply;
}

} // namespace

RequestAuth::RequestAuth(const Jwt &jwt) : _jwt(jwt) {}

std::optional<HttpReply> RequestAuth::check_api_key(const HttpCall &call, qint64 now) const
{
    const QByteArray key = call.header("apikey");
    if (key.isEmpty())
        return HttpReply::json(401, QJsonObject{{"message", "No API key found in request"}});
    QJsonObject claims;
    if (_jwt.verify(key, now, &claims) != Jwt::Check::VALID ||
        !QStringList{"anon", "service_role"}.contains(claims.value("role").toString()))
        return HttpReply::json(401, QJsonObject{{"message", "Invalid API key"}});
    return std::nullopt;
}

std::optional<RequestAuth::Caller> RequestAuth::caller(const HttpCall &call, qint64 now,
                                                       HttpReply *refusal) const
{
    const QByteArray authorization = call.header("authorization");
    if (authorization.isEmpty())
        return Caller{"anon", QJsonObject{{"role", "anon"}}};
    if (!authorization.startsWith("Bearer ") && !authorization.startsWith("bearer ")) {
        *refusal = token_refusal("PGRST301", "Expected Authorization: Bearer");
        return std::nullopt;
    }
    QJsonObject claims;
    switch (_jwt.verify(authorization.mid(7).trimmed(), now, &claims)) {
    case Jwt::Check::VALID:
        break;
    case Jwt::Check::EXPIRED:
        *refusal = token_refusal("PGRST303", "JWT expired");
        return std::nullopt;
    case Jwt::Check::NOT_YET_VALID:
        *refusal = token_refusal("PGRST303", "JWT not yet valid");
        return std::nullopt;
    case Jwt::Check::BAD_SIGNATURE:
        *refusal = token_refusal("PGRST301", "JWSError JWSInvalidSignature");
        return std::nullopt;
    case Jwt::Check::MALFORMED:
        *refusal = token_refusal("PGRST301", "JWSError (CompactDecodeError Invalid number of parts)");
        return std::nullopt;
    }
    const QString role = claims.value("role").toString("anon");
    if (!ROLES.contains(role)) {
        *refusal = token_refusal("PGRST301", "JWT role is not allowed");
        return std::nullopt;
    }
    // A player's token names the audience the auth service issues them for; the project's keys
    // name none.
    const QJsonValue audience = claims.value("aud");
    const bool for_players = audience.isArray() ? audience.toArray().contains(QJsonValue(AUDIENCE))
                                                : audience.toString() == AUDIENCE;
    if ((role == "authenticated" || !audience.isUndefined()) && !for_players) {
        *refusal = token_refusal("PGRST303", "JWT not in audience");
        return std::nullopt;
    }
    return Caller{role, claims};
}
