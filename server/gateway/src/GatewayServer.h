#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QThreadPool>
#include <QTimer>
#include <functional>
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

// Hands each accepted connection over as its bare descriptor.
class DescriptorListener : public QTcpServer {
public:
    std::function<void(qintptr)> accepted;

protected:
    void incomingConnection(qintptr descriptor) override { accepted(descriptor); }
};

// Accepts connections on the socket thread (a few at a time per client address, and no more in
// all than the process can keep files for: the longest idle ones make room), answers there what
// needs no database (a wrong key or token, an unknown path, the sign-up limit, any armed fault),
// and runs the database work on a pool of workers, each with its own connections.
class GatewayServer : public QObject {
    Q_OBJECT
public:
    explicit GatewayServer(GatewayOptions options, QObject *parent = nullptr);
    ~GatewayServer() override;

    // Binds the configured address; the bound port, or 0 on failure.
    quint16 start();

private:
    void accept(qintptr descriptor);
    // Turns a connection away with a short answer; false when even that would take a file too many.
    bool turn_away(qintptr descriptor, const QByteArray &status, const QByteArray &message);
    // Closes the idle connection quiet for the longest; false when none is idle.
    bool shed_one();
    void forget(HttpConnection *connection, const QHostAddress &peer);
    void receive(HttpConnection *connection, quint64 request, const HttpCall &call);
    void proceed(const HttpCall &call, HttpConnection *connection, quint64 request);
    HttpReply route(const HttpCall &call, const std::optional<RequestAuth::Caller> &caller);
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
    QThreadPool _workers;      // REST calls, as authenticator
    QThreadPool _auth_workers; // auth calls, as the auth admin
    QElapsedTimer _clock;
    DescriptorListener _listener;
    QHash<QHostAddress, int> _connections; // open connections per client address
    QList<HttpConnection *> _open;         // every open connection, oldest first
    int _turning_away = 0;                 // refusals still being delivered
    QTimer _trim;                          // gives freed memory back once connections have closed
};
