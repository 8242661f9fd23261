/*
 * Accepts TCP connections on a loopback port, counts them and pairs each with its own connection
 * to the service, copying bytes both ways. It does not look into the bytes, so several requests
 * sent over one kept-alive connection count once. When either side closes, the other is closed
 * too.
 */
#include "ConnectionCounter.h"

#include <QTcpSocket>
#include <QUrl>

using namespace Qt::StringLiterals;

ConnectionCounter::ConnectionCounter(const QString &service_url)
    : _service_port(quint16(QUrl(service_url).port()))
{
    // No port is given, so the system picks a free one, which url() reads back.
    _server.listen(QHostAddress::LocalHost);
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *client = _server.nextPendingConnection())
            relay(client);
    });
}

QString ConnectionCounter::url() const
{
    return u"http://127.0.0.1:%1"_s.arg(_server.serverPort());
}

void ConnectionCounter::relay(QTcpSocket *client)
{
    ++_connections;
    // As a child of the client, the service socket is deleted along with it.
    auto *service = new QTcpSocket(client);
    // Loopback: the connection is made at once, and nothing the client sends is written before it.
    service->connectToHost(QHostAddress::LocalHost, _service_port);
    if (!service->waitForConnected(5000)) {
        client->disconnectFromHost();
        return;
    }
    connect(client, &QTcpSocket::readyRead, service,
            [client, service] { service->write(client->readAll()); });
    connect(service, &QTcpSocket::readyRead, client,
            [client, service] { client->write(service->readAll()); });
    connect(client, &QTcpSocket::disconnected, service, &QTcpSocket::disconnectFromHost);
    connect(service, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    // Bytes that arrived before readyRead was connected have had their signal already; without
    // this the first request could stay unsent.
    if (client->bytesAvailable() > 0)
        service->write(client->readAll());
}
