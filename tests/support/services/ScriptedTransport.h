#pragma once

#include "services/SendResult.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

// Plays the online service from a script: for each route (a fragment of the address) a list of
// answers given in order, the last one repeated. A request no route matches gets no response.
// Every request is recorded as it was sent.
class ScriptedTransport {
public:
    struct Request {
        QString method;
        QString url;
        QStringList headers;
        QString body;

        QString header(const QString &name) const;
        QJsonObject json() const;
    };

    void script(const QString &route, const QList<SendResult> &replies);
    Transport transport();

    const QList<Request> &sent() const { return _sent; }
    // The requests whose address holds the fragment.
    QList<Request> sent_to(const QString &fragment) const;
    void forget_sent() { _sent.clear(); }
    // Called with each request's address as it goes out, before it is answered: what the device holds
    // at the moment a call is under way.
    std::function<void(const QString &url)> on_send;

    static SendResult json(int code, const QJsonObject &body);
    // An auth answer as the service gives it.
    static SendResult tokens(const QString &access, const QString &refresh, const QString &user_id,
                             int expires_in = 3600);

private:
    SendResult _next(const QString &url);

    QList<QPair<QString, QList<SendResult>>> _routes;
    QList<Request> _sent;
};
