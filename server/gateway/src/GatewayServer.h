#pragma once

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHash>
#include <QThreadPool>
#include <memory>
#include <optional>

#include "AuthService.h"
#include "Database.h"
#include "FaultSwitch.h"
#include "GatewayOptions.h"
#include "HttpCall.h"
#include "HttpReply.h"
#include "Jwt.h"
#include "RequestAuth.h"
#include "RestService.h"
#include "SignupLimiter.h"

class QHttpServerResponder;

// Accepts requests on the socket thread, checks the project key, applies the sign-up limit and
// any armed fault there, and runs the database work on a pool of workers, each with its own
// connections.
class GatewayServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit GatewayServer(GatewayOptions options, QObject *parent = nullptr);
    ~GatewayServer() override;

    // Binds the configured address; the bound port, or 0 on failure.
    quint16 start();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    // One request of a connection. Answers leave in the order the requests came, whichever
    // worker finishes first.
    struct Exchange {
        std::shared_ptr<QHttpServerResponder> responder;
        std::optional<HttpReply> reply;
    };
    using ExchangePtr = std::shared_ptr<Exchange>;

    void proceed(const HttpCall &call, QTcpSocket *socket, const ExchangePtr &exchange);
    void answer(QTcpSocket *socket, const ExchangePtr &exchange, const HttpReply &reply);
    HttpReply route(const HttpCall &call);
    HttpReply fault_admin(const HttpCall &call);
    void write(QHttpServerResponder &responder, const HttpReply &reply);
    bool faults_enabled() const;

    GatewayOptions _options;
    Jwt _jwt;
    Database _db;
    RequestAuth _auth;
    AuthService _auth_service;
    RestService _rest;
    FaultSwitch _faults;
    SignupLimiter _signups;
    QThreadPool _workers;
    QElapsedTimer _clock;
    QHash<QTcpSocket *, QList<ExchangePtr>> _exchanges;
};
