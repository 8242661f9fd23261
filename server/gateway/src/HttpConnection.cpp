#include "HttpConnection.h"

#include <QJsonObject>
#include <QScopedValueRollback>
#include <QTcpSocket>

namespace {

constexpr qint64 READ_CHUNK = 64 * 1024;
// After a refusal the client may still be sending what was refused: it is read and thrown away
// for this long, so that closing with unread bytes does not reset the connection before the
// client has read the refusal.
constexpr int LINGER_MS = 2000;

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 413:
        return "Content Too Large";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, Limits limits, QObject *parent)
    : QObject(parent), _socket(socket), _peer(socket->peerAddress()), _limits(limits), _parser(limits.request)
{
    _socket->setParent(this);
    // Qt stops taking bytes from the system past this, so that a client sending faster than its
    // requests are read is held back by TCP itself.
    _socket->setReadBufferSize(READ_CHUNK);
    // Each answer leaves in one write and the client waits for it: no waiting for an ACK first.
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _deadline.setSingleShot(true);
    _deadline.setInterval(_limits.request_timeout_ms);
    connect(&_deadline, &QTimer::timeout, this, &HttpConnection::timed_out);
    connect(_socket, &QTcpSocket::readyRead, this, &HttpConnection::read);
    connect(_socket, &QTcpSocket::bytesWritten, this, &HttpConnection::read);
    connect(_socket, &QTcpSocket::disconnected, this, &HttpConnection::end);
    _deadline.start();
    read();
}

bool HttpConnection::can_read() const
{
    return _reading && _next_request - _next_answer < quint64(_limits.max_waiting) &&
           _socket->bytesToWrite() <= _limits.max_unsent;
}

void HttpConnection::read()
{
    if (_lingering) {
        while (_socket->bytesAvailable() > 0)
            _socket->skip(READ_CHUNK);
        return;
    }
    // Answers given at once (a refused key) come back here from within the loop below, which
    // then goes on by itself: no recursion however many requests a client sends in one go.
    if (_in_read)
        return;
    const QScopedValueRollback<bool> reading(_in_read, true);
    while (can_read()) {
        HttpCall call;
        const HttpRequestParser::Outcome outcome = _parser.next(&call);
        if (outcome == HttpRequestParser::Outcome::REQUEST) {
            const quint64 number = _next_request++;
            if (_parser.close_after()) {
                _last_request = number;
                _reading = false;
            }
            call.peer = _peer;
            _deadline.start();
            Q_EMIT request_arrived(this, number, call);
            continue;
        }
        if (outcome == HttpRequestParser::Outcome::REFUSED) {
            // Nothing more is read: the answer goes out after those of the requests before it.
            _reading = false;
            _refused = true;
            _last_request = _next_request++;
            queue(_last_request,
                  HttpReply::json(_parser.refusal_status(),
                                  QJsonObject{{"message", QString::fromUtf8(_parser.refusal_message())}}));
            return;
        }
        // Only when no earlier answer is still to come, so that answers stay in order; a client
        // not told sends its body after a while of its own anyway.
        if (_parser.take_continue() && _next_answer == _next_request)
            _socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        if (_socket->bytesAvailable() == 0)
            return;
        _parser.feed(_socket->read(READ_CHUNK));
    }
}

void HttpConnection::answer(quint64 request, const HttpReply &reply)
{
    if (_ended)
        return;
    if (reply.drop) {
        _socket->abort();
        end();
        return;
    }
    queue(request, reply);
}

void HttpConnection::queue(quint64 request, const HttpReply &reply)
{
    _ready.insert(request, reply);
    while (!_ended && _ready.contains(_next_answer)) {
        const quint64 number = _next_answer++;
        write(_ready.take(number), number == _last_request);
    }
    if (_ended)
        return;
    if (_next_answer == _next_request)
        _deadline.start();
    read();
}

void HttpConnection::write(const HttpReply &reply, bool close)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    for (const auto &[key, value] : reply.headers)
        head += key + ": " + value + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (close)
        head += "Connection: close\r\n";
    head += "\r\n";
    _socket->write(head + reply.body);
    if (close && _refused) {
        _lingering = true;
        QTimer::singleShot(LINGER_MS, this, [this] { _socket->disconnectFromHost(); });
        read();
    } else if (close) {
        _socket->disconnectFromHost();
        if (_socket->state() == QAbstractSocket::UnconnectedState)
            end();
    }
}

void HttpConnection::timed_out()
{
    // A request that is being answered is no idle client.
    if (_next_answer != _next_request) {
        _deadline.start();
        return;
    }
    _socket->abort();
    end();
}

void HttpConnection::end()
{
    if (_ended)
        return;
    _ended = true;
    _deadline.stop();
    Q_EMIT closed(this);
    deleteLater();
}
