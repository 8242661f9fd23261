#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

// Everything the gateway is started with. The JWT secret comes from the environment only, so that
// it never shows in a process list.
struct GatewayOptions {
    QHostAddress host = QHostAddress::LocalHost;
    quint16 port = 54321;
    QString port_file; // where the bound port is written once listening
    QString pg_host;   // socket folder or host name of the database
    int pg_port = 5432;
    QString pg_database = "postgres";
    QByteArray jwt_secret;
    qint64 jwt_expiry_s = 3600;
    int refresh_reuse_s = 10;
    int signup_limit_per_hour = 30;
    bool faults = false;  // the fault switch; honoured on a loopback address only
    int workers = 16;     // REST calls, each worker with one database connection
    int auth_workers = 4; // sign-ups and refreshes, likewise
    qsizetype max_body = 1 << 20;
    qsizetype max_head = 16 * 1024; // request line and headers
    int max_headers = 100;
    int request_timeout_ms = 30000;    // for a whole request to arrive, once the last one is answered
    int connections_per_address = 256; // open at once
    int total_connections = 1024;      // open at once from everywhere; below the process's file limit
    int statement_timeout_ms = 5000;   // for one call's statements, and for waiting on a worker
    int connect_timeout_s = 3;         // for opening a database connection
    qsizetype statement_cache = 256;   // prepared statements kept per database connection
};
