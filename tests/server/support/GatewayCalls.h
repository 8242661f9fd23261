#pragma once

// What the gateway's HTTP tests share: a throwaway stack with the server fixture's content, one
// exchange with it as a client sees it, and players signed up on it.
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "LocalStack.h"

using Headers = QList<QPair<QByteArray, QByteArray>>;

struct Reply {
    int status = 0;
    QByteArray body;
    Headers headers; // names in lower case

    QJsonValue json() const;
    QByteArray header(const QByteArray &name) const;
};

// One request on a connection of its own; HEAD and every other method as given.
Reply http(const QString &url, const QByteArray &method, const QByteArray &body, const Headers &headers);

struct Player {
    QByteArray access;
    QString refresh;
    QString id;
    QString session;
};

class FixtureStack {
public:
    explicit FixtureStack(QStringList options = {});
    ~FixtureStack();

    bool start();
    QString failure() const { return _stack.failure(); }
    LocalStack &local() { return _stack; }
    QString url() const { return _stack.url(); }
    QByteArray key() const { return _stack.anon_key(); }

    // The project key and, when given, a bearer token.
    Headers as(const QByteArray &token = {}) const;
    Reply call(const QByteArray &method, const QString &path, const QByteArray &body = {},
               const QByteArray &token = {}, const Headers &extra = {}) const;
    // A new anonymous user, with a profile when a nickname is given.
    Player sign_up(const QString &nickname = {}, const QByteArray &body = R"({"data":{}})") const;
    Reply refresh(const QString &token, const Headers &extra = {}) const;
    // A token of the project's own making with these claims (the secret is the stack's).
    QByteArray mint(const QJsonObject &claims) const;
    // The service role's key: every row, past row-level security.
    QByteArray service_key() const;

private:
    QStringList _options;
    QTemporaryDir _dir;
    LocalStack _stack;
};
