#pragma once

#include <QObject>
#include <QString>
#include <QTcpServer>

// A loopback relay in front of a local service that counts the TCP connections made through it, so
// that a test can see how many connections the game opened for its calls.
class ConnectionCounter : public QObject {
public:
    // Relays to the service at this address ("http://127.0.0.1:PORT").
    explicit ConnectionCounter(const QString &service_url);

    // The relay's own address, to give the game instead of the service's.
    QString url() const;
    int connections() const { return _connections; }

private:
    void relay(QTcpSocket *client);

    QTcpServer _server;
    quint16 _service_port;
    int _connections = 0;
};
