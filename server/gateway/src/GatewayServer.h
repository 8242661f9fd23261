#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QThreadPool>
#include <optional>

#include "AuthService.h"
#include "Database.h"
#include "FaultSwitch.h"
#include "GatewayOptions.h"
#include "HttpCall.h"
#include "HttpConnection.h"
#include "HttpReply.h"
#include "Jwt.h"
#include "RequestAuth.h"
#include "RestService.h"
#include "SignupLimiter.h"

// Accepts connections on the socket thread (a few at a time per client address), checks the
// project key, applies the sign-up limit and any armed fault there, and runs the database work on
// a pool of workers, each with its own connections.
class GatewayServer : public QObject {
    Q_OBJECT
public:
    explicit GatewayServer(GatewayOptions options, QObject *parent = nullptr);
    ~GatewayServer() override;

    // Binds the configured address; the bound port, or 0 on failure.
    quint16 start();

private:
    void accept();
    void receive(HttpConnection *connection, quint64 request, const HttpCall &call);
    void proceed(const HttpCall &call, HttpConnection *connection, quint64 request);
    HttpReply route(const HttpCall &call);
    HttpReply fault_admin(const HttpCall &call);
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
    QTcpServer _listener;
    QHash<QHostAddress, int> _connections; // open connections per client address
};
