#pragma once

#include <QByteArray>
#include <utility>

#include "HttpCall.h"

// Reads HTTP/1.1 requests off one connection's bytes as they arrive. Framing is strict, as a
// server behind a proxy must have it so that both read the same requests from the same bytes:
// lines end in CRLF only, a body length is declared once or chunked (never both, never chunked
// on HTTP/1.0), and anything ambiguous is refused. Every decision depends on the bytes alone,
// never on how they were split into reads, and every limit holds before anything large is kept:
// a head over its size or field count is refused at the byte that passes it, a declared body
// over the limit at the head, a chunked one when it passes the limit.
class HttpRequestParser {
public:
    struct Limits {
        qsizetype max_head = 16 * 1024; // request line and header fields, with their line ends
        int max_headers = 100;
        qsizetype max_body = 1 << 20;
    };
    enum class Outcome { NEED_MORE, REQUEST, REFUSED };

    explicit HttpRequestParser(Limits limits);

    // Bytes after a refusal are not kept: nothing more is read from them.
    void feed(const QByteArray &bytes)
    {
        if (_refusal_status == 0)
            _buffer.append(bytes);
    }
    // The next whole request, when the bytes so far hold one; REFUSED ends the connection, with
    // refusal_status() and refusal_message() to answer.
    Outcome next(HttpCall *call);
    // The request just returned asked to close the connection after its answer.
    bool close_after() const { return _close_after; }
    // A head read so far asked to hear that its body is welcome (Expect: 100-continue); asked once.
    bool take_continue() { return std::exchange(_continue, false); }
    int refusal_status() const { return _refusal_status; }
    QByteArray refusal_message() const { return _refusal_message; }
    // Bytes received and not yet part of a returned request.
    qsizetype buffered() const { return _buffer.size() - _at; }
    // No part of a request has arrived since the last one was returned.
    bool between_requests() const { return _phase == Phase::HEAD && !_line_seen && buffered() == 0; }

private:
    enum class Phase { HEAD, BODY, CHUNK_SIZE, CHUNK_DATA, CHUNK_END, TRAILER };
    enum class Scan { MORE, LINE, FAILED };

    // Checks the bytes of the current line as they come: CR only before LF, no other control
    // character, the line within what is left of `budget`. LINE once the line is whole.
    Scan scan_line(qsizetype budget);
    bool read_request_line(const QByteArray &line);
    bool read_field(const QByteArray &line);
    bool read_framing();
    bool read_chunk_size(const QByteArray &line);
    bool refuse(int status, const QByteArray &message);
    // Moves up to what the current body part still needs from the buffer into the body.
    bool take_body();
    void finish(HttpCall *call);
    void start_head();

    Limits _limits;
    QByteArray _buffer;
    qsizetype _at = 0;       // bytes of _buffer already read
    qsizetype _scanned = 0;  // bytes of the current line already checked, from _at
    qsizetype _section = 0;  // bytes of the head (or trailer) so far, whole lines
    int _lines = 0;          // field lines of the head (or trailer) so far
    bool _line_seen = false; // the request line of this head has been read
    Phase _phase = Phase::HEAD;
    qsizetype _remaining = 0;
    HttpCall _call;
    bool _http10 = false;
    bool _close_after = false;
    bool _keep_alive = true;
    bool _continue = false;
    int _refusal_status = 0;
    QByteArray _refusal_message;
};
