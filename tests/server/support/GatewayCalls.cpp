/*
 * Gives the HTTP tests a blocking client and a stack of their own to talk to. http() does one
 * exchange and turns it into a Reply; FixtureStack::call() adds the stack's address and key
 * headers to it, and sign_up() and refresh() are built on call(). Tokens from mint() are signed
 * with the stack's own secret, so they verify like issued ones. start() has to succeed before
 * anything that uses the address, key or secret.
 */
#include "GatewayCalls.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "Jwt.h"

QJsonValue Reply::json() const
{
    // The brackets let a bare value parse too: a body of "abc" in quotes becomes a one-element
    // array. An empty or broken body gives an undefined value, not an error.
    return QJsonDocument::fromJson("[" + body + "]").array().at(0);
}

QByteArray Reply::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        // The stored names are already in lower case, so lowering the asked name makes the match
        // case-insensitive. Of repeated headers the first wins.
        if (key == name.toLower())
            return value;
    }
    return {};
}

Reply http(const QString &url, const QByteArray &method, const QByteArray &body, const Headers &headers)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(15000);
    for (const auto &[key, value] : headers)
        request.setRawHeader(key, value);
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Without an HTTP answer the attribute is missing and the status comes out as 0.
    Reply answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(), {}};
    for (const auto &[key, value] : reply->rawHeaderPairs())
        answer.headers.append({key.toLower(), value});
    reply->deleteLater();
    return answer;
}

FixtureStack::FixtureStack(QStringList options) : _options(std::move(options)), _stack(_dir.path() + "/stack")
{
}

FixtureStack::~FixtureStack()
{
    // Runs while the temporary folder that holds the stack still exists; the members are destroyed
    // after this body.
    _stack.reset();
}

bool FixtureStack::start()
{
    return _stack.start(QStringList{"--ephemeral", "--content", ZENTORRA_FIXTURES "/content"} + _options);
}

Headers FixtureStack::as(const QByteArray &token) const
{
    Headers headers{{"apikey", key()}, {"Content-Type", "application/json"}};
    if (!token.isEmpty())
        headers.append({"Authorization", "Bearer " + token});
    return headers;
}

Reply FixtureStack::call(const QByteArray &method, const QString &path, const QByteArray &body,
                         const QByteArray &token, const Headers &extra) const
{
    return http(url() + path, method, body, as(token) + extra);
}

Player FixtureStack::sign_up(const QString &nickname, const QByteArray &body) const
{
    const QJsonObject session = call("POST", "/auth/v1/signup", body).json().toObject();
    Player player{session.value("access_token").toString().toUtf8(),
                  session.value("refresh_token").toString(),
                  session.value("user").toObject().value("id").toString(),
                  {}};
    QJsonObject claims;
    // The session id is taken from the access token's claims, not from a field of the sign-up
    // answer.
    Jwt(_stack.jwt_secret()).verify(player.access, QDateTime::currentSecsSinceEpoch(), &claims);
    player.session = claims.value("session_id").toString();
    if (!nickname.isEmpty())
        call("POST", "/rest/v1/rpc/ensure_player",
             QJsonDocument(QJsonObject{{"p_nickname", nickname}, {"p_language", "en"}}).toJson(),
             player.access);
    return player;
}

Reply FixtureStack::refresh(const QString &token, const Headers &extra) const
{
    return call("POST", "/auth/v1/token?grant_type=refresh_token",
                QJsonDocument(QJsonObject{{"refresh_token", token}}).toJson(), {}, extra);
}

QByteArray FixtureStack::mint(const QJsonObject &claims) const
{
    return Jwt(_stack.jwt_secret()).sign(claims);
}

QByteArray FixtureStack::service_key() const
{
    return mint({{"role", "service_role"}, {"exp", double(QDateTime::currentSecsSinceEpoch() + 3600)}});
}
