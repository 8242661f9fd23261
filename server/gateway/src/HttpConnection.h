#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include "HttpCall.h"
#include "HttpReply.h"
#include "HttpRequestParser.h"

class QTcpSocket;

// One client connection: its requests as they complete, its answers in the order the requests
// came (whichever is ready first), and the limits that keep a client from holding the gateway's
// memory or its sockets: a deadline for each request to arrive whole, a bound on the requests
// waiting for their answers and on the answers it has not read yet.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    struct Limits {
        HttpRequestParser::Limits request;
        int request_timeout_ms = 30000;
        int max_waiting = 32;           // requests read but not answered yet
        qsizetype max_unsent = 1 << 20; // answer bytes the client has not taken yet
    };

    HttpConnection(QTcpSocket *socket, Limits limits, QObject *parent = nullptr);

    QHostAddress peer() const { return _peer; }
    // The answer to the request of this number; a drop closes the connection without one.
    void answer(quint64 request, const HttpReply &reply);

Q_SIGNALS:
    void request_arrived(HttpConnection *connection, quint64 request, const HttpCall &call);
    void closed(HttpConnection *connection);

private:
    void read();
    void write(const HttpReply &reply, bool close);
    void queue(quint64 request, const HttpReply &reply);
    void timed_out();
    void end();
    bool can_read() const;

    QTcpSocket *_socket;
    QHostAddress _peer;
    Limits _limits;
    HttpRequestParser _parser;
    QTimer _deadline;
    quint64 _next_request = 0;
    quint64 _next_answer = 0;
    QHash<quint64, HttpReply> _ready;
    quint64 _last_request = ~quint64(0); // the request after whose answer the connection closes
    bool _reading = true;
    bool _refused = false;   // the last request was refused unread
    bool _lingering = false; // its answer is written; what still comes is thrown away
    bool _in_read = false;
    bool _ended = false;
};
