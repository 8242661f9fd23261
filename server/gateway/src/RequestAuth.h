#pragma once

#include <QJsonObject>
#include <optional>

#include "HttpCall.h"
#include "HttpReply.h"
#include "Jwt.h"

// Who is calling: the apikey header must hold the project's key, and the bearer token (the key
// itself while signed out) decides the database role and the claims the functions see.
class RequestAuth {
public:
    struct Caller {
        QString role;
        QJsonObject claims;
        QString session; // the session a player's token belongs to; empty for the project's keys
    };
    // What is wrong with a bearer token, if anything.
    enum class Fault {
        NONE,
        NOT_BEARER,
        MALFORMED,
        BAD_SIGNATURE,
        EXPIRED,
        NOT_YET_VALID,
        NO_EXPIRY,
        ROLE,
        AUDIENCE
    };
    struct Bearer {
        bool present = false;
        Fault fault = Fault::NONE;
        QJsonObject claims;
    };

    explicit RequestAuth(const Jwt &jwt);

    // An error reply when the project key is missing or wrong.
    std::optional<HttpReply> check_api_key(const HttpCall &call, qint64 now) const;
    // The bearer token of a request, checked as PostgREST checks it.
    Bearer bearer(const HttpCall &call, qint64 now) const;
    // The caller of a REST request, or the 401 PostgREST answers for a bad token.
    std::optional<Caller> caller(const HttpCall &call, qint64 now, HttpReply *refusal) const;
    // What a client is told of a token refused for this fault.
    static QString describe(Fault fault);
    // PostgREST's 401 for a refused token.
    static HttpReply refusal(const QString &code, const QString &message);

private:
    const Jwt &_jwt;
};
