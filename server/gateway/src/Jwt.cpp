/*
 * Makes and checks tokens of three base64url parts: header, claims and an HMAC-SHA256 over the
 * first two as encoded text. Signing and checking share signature(), so both must use the same
 * encoding. A check goes from form to header to signature, and only then reads the claims and
 * compares their times with the clock value the caller passes in. The project keys are ordinary
 * tokens signed over fixed claims.
 */
#include "Jwt.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>

namespace {

constexpr auto BASE64URL = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// Every byte is looked at whatever the first difference, so that timing reveals nothing.
bool same_bytes(const QByteArray &a, const QByteArray &b)
{
    // Also keeps the loop below from reading past the end of b.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QJsonObject decode_part(const QByteArray &part, bool *ok)
{
    // Without the abort flag Qt skips characters outside the alphabet, and a part with stray bytes
    // would still decode.
    auto decoded = QByteArray::fromBase64Encoding(part, BASE64URL | QByteArray::AbortOnBase64DecodingErrors);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(*decoded, &error);
    *ok = decoded && error.error == QJsonParseError::NoError && doc.isObject();
    return doc.object();
}

} // namespace

Jwt::Jwt(QByteArray secret) : _secret(std::move(secret)) {}

QByteArray Jwt::signature(const QByteArray &signing_input) const
{
    return QMessageAuthenticationCode::hash(signing_input, _secret, QCryptographicHash::Sha256)
        .toBase64(BASE64URL);
}

// QJsonObject keeps its keys sorted, so equal claims and an equal secret give the same token byte
// for byte.
QByteArray Jwt::sign(const QJsonObject &claims) const
{
    const QJsonObject header{{"alg", "HS256"}, {"typ", "JWT"}};
    const QByteArray input = QJsonDocument(header).toJson(QJsonDocument::Compact).toBase64(BASE64URL) + '.' +
                             QJsonDocument(claims).toJson(QJsonDocument::Compact).toBase64(BASE64URL);
    return input + '.' + signature(input);
}

// The claims are written only on VALID; on any other answer the caller's object is left as it was.
Jwt::Check Jwt::verify(const QByteArray &token, qint64 now, QJsonObject *claims) const
{
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3)
        return Check::MALFORMED;
    bool ok = false;
    const QJsonObject header = decode_part(parts[0], &ok);
    if (!ok)
        return Check::MALFORMED;
    if (header.value("alg").toString() != "HS256")
        return Check::BAD_SIGNATURE;
    // Computed over the parts as received: writing the JSON out again could change spacing or key
    // order and so the signature.
    if (!same_bytes(signature(parts[0] + '.' + parts[1]), parts[2]))
        return Check::BAD_SIGNATURE;
    const QJsonObject payload = decode_part(parts[1], &ok);
    if (!ok)
        return Check::MALFORMED;
    // Refuses a missing expiry and also one written as a string.
    if (!payload.value("exp").isDouble())
        return Check::NO_EXPIRY;
    // With exp 1000 the token passes up to 1030 and is expired at 1031.
    if (now > payload.value("exp").toDouble() + CLOCK_SKEW_S)
        return Check::EXPIRED;
    // The skew works the other way here: with nbf 1000 the token passes from 970 on.
    if (payload.contains("nbf") && now + CLOCK_SKEW_S < payload.value("nbf").toDouble())
        return Check::NOT_YET_VALID;
    if (payload.contains("iat") && now + CLOCK_SKEW_S < payload.value("iat").toDouble())
        return Check::NOT_YET_VALID;
    *claims = payload;
    return Check::VALID;
}

namespace {

// Fixed times, so that a project key stays the same for as long as the secret does.
QJsonObject project_key_claims(const QString &role)
{
    constexpr qint64 ISSUED = 1767225600; // 2026-01-01
    // Leap days are not counted: exp is 1767225600 + 315360000 = 2082585600, two days before the
    // start of 2036.
    constexpr qint64 TEN_YEARS = 10LL * 365 * 24 * 3600;
    return QJsonObject{
        {"iss", "supabase"}, {"ref", "local"}, {"role", role}, {"iat", ISSUED}, {"exp", ISSUED + TEN_YEARS}};
}

} // namespace

QByteArray Jwt::anon_key() const
{
    return sign(project_key_claims("anon"));
}

QByteArray Jwt::service_role_key() const
{
    return sign(project_key_claims("service_role"));
}
