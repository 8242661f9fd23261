#pragma once

#include <QByteArray>
#include <utility>

#include "HttpCall.h"

// Reads HTTP/1.1 requests off one connection's bytes as they arrive, within limits that hold
// before anything large is kept: a head over its size or header count is refused as soon as that
// is known, a declared body over the limit at the head, a chunked one when it passes the limit.
class HttpRequestParser {
public:
    struct Limits {
        qsizetype max_head = 16 * 1024; // request line and headers
        int max_headers = 100;
        qsizetype max_body = 1 << 20;
    };
    enum class Outcome { NEED_MORE, REQUEST, REFUSED };

    explicit HttpRequestParser(Limits limits);

    void feed(const QByteArray &bytes) { _buffer.append(bytes); }
    // The next whole request, when the bytes so far hold one; REFUSED ends the connection, with
    // refusal_status() and refusal_message() to answer.
    Outcome next(HttpCall *call);
    // The request just returned asked to close the connection after its answer.
    bool close_after() const { return _close_after; }
    // A head read so far asked to hear that its body is welcome (Expect: 100-continue); asked once.
    bool take_continue() { return std::exchange(_continue, false); }
    int refusal_status() const { return _refusal_status; }
    QByteArray refusal_message() const { return _refusal_message; }

private:
    enum class Phase { HEAD, BODY, CHUNK_SIZE, CHUNK_DATA, CHUNK_END, TRAILER };

    bool read_head(qsizetype end);
    bool refuse(int status, const QByteArray &message);
    // Moves up to what the current body part still needs from the buffer into the body.
    bool take_body();
    void finish(HttpCall *call);

    Limits _limits;
    QByteArray _buffer;
    qsizetype _at = 0; // bytes of _buffer already read
    Phase _phase = Phase::HEAD;
    qsizetype _remaining = 0;
    HttpCall _call;
    bool _close_after = false;
    bool _keep_alive = true;
    bool _continue = false;
    int _refusal_status = 0;
    QByteArray _refusal_message;
};
