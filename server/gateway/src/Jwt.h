#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// HS256 tokens as the hosted service issues them. The secret comes from the configuration; a
// token is accepted only with the HS256 header and a matching signature, never with "none", and
// only with an expiry: a token that never expires cannot be taken back.
class Jwt {
public:
    enum class Check { VALID, MALFORMED, BAD_SIGNATURE, EXPIRED, NOT_YET_VALID, NO_EXPIRY };

    static constexpr qint64 CLOCK_SKEW_S = 30;

    explicit Jwt(QByteArray secret);

    QByteArray sign(const QJsonObject &claims) const;
    // Checks the token at the given Unix time; the claims are filled for a valid token.
    Check verify(const QByteArray &token, qint64 now, QJsonObject *claims) const;
    // The public key of the project: a token of role anon that does not expire for ten years.
    QByteArray anon_key() const;
    // The project's secret key for its own tools: role service_role, past every row's policy. Never
    // for a game; printed only on request.
    QByteArray service_role_key() const;

private:
    QByteArray signature(const QByteArray &signing_input) const;

    QByteArray _secret;
};
