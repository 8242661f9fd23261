#include "HttpConnection.h"

#include <QJsonObject>
#include <QScopedValueRollback>

namespace {

constexpr qsizetype READ_CHUNK = 64 * 1024;
// After our last answer the client may still be sending (what was refused, or what it
// pipelined): it is read and thrown away for this long, so that closing with unread bytes does
// not reset the connection before the client has read that answer.
constexpr int LINGER_MS = 2000;

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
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
    case 406:
        return "Not Acceptable";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 413:
        return "Content Too Large";
    case 416:
        return "Range Not Satisfiable";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Status";
    }
}

} // namespace

HttpConnection::HttpConnection(qintptr descriptor, Limits limits, QObject *parent)
    : QObject(parent), _socket(descriptor), _limits(limits), _parser(limits.request)
{
    _deadline.setSingleShot(true);
    _deadline.setInterval(_limits.request_timeout_ms);
    _activity.start();
    connect(&_deadline, &QTimer::timeout, this, &HttpConnection::timed_out);
    connect(&_socket, &ClientSocket::readable, this, &HttpConnection::read);
    connect(&_socket, &ClientSocket::written, this, &HttpConnection::read);
    connect(&_socket, &ClientSocket::closed, this, &HttpConnection::end);
    // Reading starts from the event loop, once whoever made the connection has heard of it.
    _deadline.start();
}

bool HttpConnection::can_read() const
{
    return !_ended && !_finished && !_waiting && _socket.bytes_to_write() < _limits.max_unsent;
}

bool HttpConnection::idle() const
{
    return !_ended && !_waiting && _socket.bytes_to_write() == 0 && _parser.between_requests();
}

void HttpConnection::read()
{
    // Answers given at once (a refused key) come back here from within the loop below, which
    // then goes on by itself: no recursion however many requests a client sends in one go.
    if (_in_read)
        return;
    const QScopedValueRollback<bool> reading(_in_read, true);
    while (can_read()) {
        HttpCall call;
        const HttpRequestParser::Outcome outcome = _parser.next(&call);
        if (outcome == HttpRequestParser::Outcome::REQUEST) {
            _waiting = _next_request++;
            _close_after = _parser.close_after();
            _head_only = call.method == "HEAD";
            call.peer = _socket.peer();
            _deadline.stop();
            _activity.start();
            Q_EMIT request_arrived(this, *_waiting, call);
            continue;
        }
        if (outcome == HttpRequestParser::Outcome::REFUSED) {
            refuse();
            return;
        }
        if (_parser.take_continue())
            _socket.write("HTTP/1.1 100 Continue\r\n\r\n");
        const QByteArray bytes = _socket.read(READ_CHUNK);
        if (_ended)
            return;
        if (bytes.isEmpty()) {
            // The client sent its last request and ended its side: nothing more comes.
            if (_socket.at_end()) {
                _finished = true;
                _socket.finish(LINGER_MS);
                return;
            }
            break;
        }
        _parser.feed(bytes);
    }
    // The system keeps what is not read; its notifier stays quiet until reading makes sense.
    _socket.set_reading(can_read());
}

void HttpConnection::answer(quint64 request, const HttpReply &reply)
{
    if (_ended || _waiting != request)
        return;
    if (reply.drop) {
        _socket.abort();
        return;
    }
    _waiting.reset();
    _activity.start();
    // A client that ended its side may still have whole requests waiting behind this one: reading
    // on answers them and then ends ours.
    write(reply, _close_after);
    if (_ended || _finished)
        return;
    _deadline.start();
    read();
}

void HttpConnection::write(const HttpReply &reply, bool close)
{
    // The answer to a HEAD is its head alone, whoever made it (refusals included): a body would
    // be read by the client as the start of the next answer on the connection.
    const QByteArray body = _head_only ? QByteArray() : reply.body;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    for (const auto &[key, value] : reply.headers)
        head += key + ": " + value + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (close)
        head += "Connection: close\r\n";
    head += "\r\n";
    _socket.write(head + body);
    if (close) {
        _finished = true;
        _deadline.stop();
        _socket.finish(LINGER_MS);
    }
}

void HttpConnection::refuse()
{
    _deadline.stop();
    _head_only = false; // the refused request was never read whole
    write(HttpReply::json(_parser.refusal_status(),
                          QJsonObject{{"message", QString::fromUtf8(_parser.refusal_message())}}),
          true);
}

void HttpConnection::shed()
{
    _socket.abort();
}

void HttpConnection::timed_out()
{
    // A request that is being answered is no idle client.
    if (_waiting) {
        _deadline.start();
        return;
    }
    _socket.abort();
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
