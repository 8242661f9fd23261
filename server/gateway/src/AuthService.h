#pragma once

#include "Database.h"
#include "GatewayOptions.h"
#include "HttpCall.h"
#include "HttpReply.h"
#include "Jwt.h"
#include "RequestAuth.h"

// The auth half of the surface: anonymous sign-up, refresh-token rotation, the signed-in user,
// signing out and the settings a client reads first, answered with the hosted auth service's
// session shape and error bodies.
class AuthService {
public:
    // What a user may keep in their metadata, as the hosted service caps it.
    static constexpr qsizetype MAX_METADATA_BYTES = 4096;
    // Refreshes of one session within a window: far beyond a client's hourly renewal, far below
    // what would let one session keep the gateway busy.
    static constexpr int MAX_REFRESHES = 30;
    static constexpr int REFRESH_WINDOW_S = 300;

    AuthService(Database &db, const Jwt &jwt, const GatewayOptions &options);

    // The answer to an auth call that needs no database (an unknown path, the settings, a token
    // or scope refused); nothing for the calls that do, which handle() answers.
    std::optional<HttpReply> answer_at_once(const HttpCall &call, qint64 now) const;
    HttpReply handle(const HttpCall &call, qint64 now);

private:
    struct Player {
        QString user;
        QString session;
    };

    HttpReply signup(const HttpCall &call, qint64 now);
    HttpReply refresh(const HttpCall &call, qint64 now);
    HttpReply user(const HttpCall &call, const Player &caller);
    HttpReply logout(const HttpCall &call, const Player &caller);
    static HttpReply settings();
    // The signed-in player a request's bearer token names, or the refusal the hosted service gives.
    std::optional<Player> player(const HttpCall &call, qint64 now, HttpReply *refusal) const;
    // The session answer for what the database returned: the user, the session and its token.
    HttpReply session(const QJsonObject &issued, const HttpCall &call, qint64 now) const;

    Database &_db;
    const Jwt &_jwt;
    RequestAuth _tokens;
    const GatewayOptions &_options;
};
