#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

#include "ClientSocket.h"
#include "HttpCall.h"
#include "HttpReply.h"
#include "HttpRequestParser.h"

// One client connection: one request at a time, its answer, then the next. What a client can
// make the gateway hold is bounded in bytes: the request being read (the parser's limits), one
// answer being made, and answers written but not yet taken by the client up to `max_unsent`;
// past that nothing more is read until the client reads. A request must arrive whole within a
// deadline of the last answer. A client that ends its side after a request still gets the answer.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    struct Limits {
        HttpRequestParser::Limits request;
        int request_timeout_ms = 30000;
        qsizetype max_unsent = 1 << 20; // answer bytes the client has not taken yet
    };

    HttpConnection(qintptr descriptor, Limits limits, QObject *parent = nullptr);

    // The answer to the request of this number; a drop closes the connection without one.
    void answer(quint64 request, const HttpReply &reply);
    // Nothing asked, half-received or still being delivered: closing it loses nothing.
    bool idle() const;
    // Milliseconds since the connection last asked or was answered.
    qint64 quiet_ms() const { return _activity.elapsed(); }
    // Closes an idle connection to make room for others.
    void shed();

Q_SIGNALS:
    void request_arrived(HttpConnection *connection, quint64 request, const HttpCall &call);
    void closed(HttpConnection *connection);

private:
    void read();
    void write(const HttpReply &reply, bool close);
    void refuse();
    void timed_out();
    void end();
    bool can_read() const;

    ClientSocket _socket;
    Limits _limits;
    HttpRequestParser _parser;
    QTimer _deadline;
    QElapsedTimer _activity;
    quint64 _next_request = 0;
    std::optional<quint64> _waiting; // the request being answered
    bool _close_after = false;       // after the answer being made
    bool _head_only = false;         // the request being answered is a HEAD
    bool _finished = false;          // our side is ended or ending: nothing more is read
    bool _in_read = false;
    bool _ended = false;
};
