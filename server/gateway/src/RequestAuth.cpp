/*
 * Works out from a request's headers whether it may come in and in which role. The apikey header
 * and the Authorization header are checked separately, both through Jwt::verify() at the time the
 * caller gives. bearer() reduces the Authorization header to a fault or a set of claims, and
 * caller() turns that into an identity or a 401 reply. Nothing is remembered between requests.
 */
#include "RequestAuth.h"

#include <QJsonArray>

namespace {

const QStringList ROLES{"anon", "authenticated", "service_role"};
const QString AUDIENCE = QStringLiteral("authenticated");

// Has no default case, so that a compiler can warn when a new Check value is not mapped.
RequestAuth::Fault fault_of(Jwt::Check check)
{
    switch (check) {
    case Jwt::Check::VALID:
        return RequestAuth::Fault::NONE;
    case Jwt::Check::EXPIRED:
        return RequestAuth::Fault::EXPIRED;
    case Jwt::Check::NOT_YET_VALID:
        return RequestAuth::Fault::NOT_YET_VALID;
    case Jwt::Check::NO_EXPIRY:
        return RequestAuth::Fault::NO_EXPIRY;
    case Jwt::Check::BAD_SIGNATURE:
        return RequestAuth::Fault::BAD_SIGNATURE;
    case Jwt::Check::MALFORMED:
        break;
    }
    return RequestAuth::Fault::MALFORMED;
}

} // namespace

RequestAuth::RequestAuth(const Jwt &jwt) : _jwt(jwt) {}

// The message goes into the body and, between quotes, into the header, so it must hold no quote or
// line break of its own; the texts of describe() hold none.
HttpReply RequestAuth::refusal(const QString &code, const QString &message)
{
    HttpReply reply = HttpReply::rest_error(401, code, message);
    reply.headers.append(
        qMakePair(QByteArray("WWW-Authenticate"),
                  "Bearer error=\"invalid_token\", error_description=\"" + message.toUtf8() + "\""));
    return reply;
}

// An empty result means the key is accepted. A missing header and an empty one get the same
// answer.
std::optional<HttpReply> RequestAuth::check_api_key(const HttpCall &call, qint64 now) const
{
    const QByteArray key = call.header("apikey");
    if (key.isEmpty())
        return HttpReply::json(401, QJsonObject{{"message", "No API key found in request"}});
    QJsonObject claims;
    // The role is looked at only after VALID, since the claims are not filled before. A player's
    // token with role authenticated may carry a good signature and is still refused as a project
    // key.
    if (_jwt.verify(key, now, &claims) != Jwt::Check::VALID ||
        !QStringList{"anon", "service_role"}.contains(claims.value("role").toString()))
        return HttpReply::json(401, QJsonObject{{"message", "Invalid API key"}});
    return std::nullopt;
}

// A request without the header is not a fault: present stays false and caller() decides what that
// means.
RequestAuth::Bearer RequestAuth::bearer(const HttpCall &call, qint64 now) const
{
    Bearer token;
    const QByteArray authorization = call.header("authorization");
    if (authorization.isEmpty())
        return token;
    token.present = true;
    if (!authorization.startsWith("Bearer ") && !authorization.startsWith("bearer ")) {
        token.fault = Fault::NOT_BEARER;
        return token;
    }
    QJsonObject claims;
    // 7 is the length of "Bearer " with its space; trimming drops any further spaces around the
    // token.
    token.fault = fault_of(_jwt.verify(authorization.mid(7).trimmed(), now, &claims));
    if (token.fault != Fault::NONE)
        return token;
    // A token without a role claim counts as anon and still goes through the audience check below.
    const QString role = claims.value("role").toString("anon");
    // A player's token names the audience the auth service issues them for; the project's keys
    // name none.
    const QJsonValue audience = claims.value("aud");
    // The aud claim may be one string or a list of them. A missing one reads as an empty string
    // and does not match.
    const bool for_players = audience.isArray() ? audience.toArray().contains(QJsonValue(AUDIENCE))
                                                : audience.toString() == AUDIENCE;
    // Role authenticated must name the audience; the other roles may leave aud out, but if they
    // have one it must match. So service_role without aud passes, while authenticated without aud,
    // or anon with another audience, is an AUDIENCE fault. The claims are handed over only when no
    // fault is found.
    if (!ROLES.contains(role))
        token.fault = Fault::ROLE;
    else if ((role == "authenticated" || !audience.isUndefined()) && !for_players)
        token.fault = Fault::AUDIENCE;
    else
        token.claims = claims;
    return token;
}

QString RequestAuth::describe(Fault fault)
{
    switch (fault) {
    case Fault::NONE:
        break;
    case Fault::NOT_BEARER:
        return QStringLiteral("Expected Authorization: Bearer");
    case Fault::MALFORMED:
        return QStringLiteral("JWSError (CompactDecodeError Invalid number of parts)");
    case Fault::BAD_SIGNATURE:
        return QStringLiteral("JWSError JWSInvalidSignature");
    case Fault::EXPIRED:
        return QStringLiteral("JWT expired");
    case Fault::NOT_YET_VALID:
        return QStringLiteral("JWT not yet valid");
    case Fault::NO_EXPIRY:
        return QStringLiteral("JWT has no exp claim");
    case Fault::ROLE:
        return QStringLiteral("JWT role is not allowed");
    case Fault::AUDIENCE:
        return QStringLiteral("JWT not in audience");
    }
    return {};
}

// An empty result means refused, the reverse of check_api_key(), and only then is *refusal
// written. The parameter hides the method of the same name, which is why the call to it is
// qualified.
std::optional<RequestAuth::Caller> RequestAuth::caller(const HttpCall &call, qint64 now,
                                                       HttpReply *refusal) const
{
    const Bearer token = bearer(call, now);
    // With no token the caller is anon, with claims made up to say just that and no session.
    if (!token.present)
        return Caller{"anon", QJsonObject{{"role", "anon"}}, {}};
    if (token.fault != Fault::NONE) {
        // Claims that fail their checks are PostgREST's PGRST303; a token that cannot be read or
        // trusted at all its PGRST301.
        const bool claims_fault = token.fault == Fault::EXPIRED || token.fault == Fault::NOT_YET_VALID ||
                                  token.fault == Fault::NO_EXPIRY || token.fault == Fault::AUDIENCE;
        *refusal = RequestAuth::refusal(claims_fault ? "PGRST303" : "PGRST301", describe(token.fault));
        return std::nullopt;
    }
    // The default repeats the one in bearer(): a token without a role runs as anon, while its
    // claims go on as signed, with no role added.
    return Caller{token.claims.value("role").toString("anon"), token.claims,
                  token.claims.value("session_id").toString()};
}
