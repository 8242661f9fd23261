#pragma once

#include "Database.h"
#include "GatewayOptions.h"
#include "HttpCall.h"
#include "HttpReply.h"
#include "Jwt.h"

// The auth half of the surface: anonymous sign-up and refresh-token rotation, answered with the
// hosted auth service's session shape and error bodies.
class AuthService {
public:
    AuthService(Database &db, const Jwt &jwt, const GatewayOptions &options);

    HttpReply handle(const HttpCall &call, qint64 now);

private:
    HttpReply signup(const HttpCall &call, qint64 now);
    HttpReply refresh(const HttpCall &call, qint64 now);
    // The session answer for what the database returned: the user, the session and its token.
    HttpReply session(const QJsonObject &issued, const HttpCall &call, qint64 now) const;

    Database &_db;
    const Jwt &_jwt;
    const GatewayOptions &_options;
};
