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
    };

    explicit RequestAuth(const Jwt &jwt);

    // An error reply when the project key is missing or wrong.
    std::optional<HttpReply> check_api_key(const HttpCall &call, qint64 now) const;
    // The caller of a REST request, or the 401 PostgREST answers for a bad token.
    std::optional<Caller> caller(const HttpCall &call, qint64 now, HttpReply *refusal) const;

private:
    const Jwt &_jwt;
};
