/*
 * Turns a stream of bytes into whole HTTP/1 requests, one for each successful call of next(). That
 * method runs a state machine over the buffer: request line and fields first, then either a body
 * of declared length or chunks followed by a trailer, each step setting the phase for the
 * following one. When bytes run out, phase and position are kept, so parsing resumes there once
 * more have arrived. A refusal is final: the buffer is dropped and later calls of next() answer
 * REFUSED again. Bytes behind a finished request stay buffered for the following call.
 */
#include "HttpRequestParser.h"

#include <QUrl>
#include <algorithm>

namespace {

// A chunk-size line with its extensions; a size needs at most 16 digits however many leading
// zeros it has.
constexpr qsizetype MAX_CHUNK_LINE = 1024;

// The characters HTTP allows in a token, which methods and field names must consist of.
bool is_tchar(char c)
{
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool is_token(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (!is_tchar(c))
            return false;
    }
    return true;
}

bool is_whitespace(char c)
{
    return c == ' ' || c == '\t';
}

// Strips only spaces and tabs, the whitespace HTTP allows around a value; QByteArray::trimmed()
// would also take other control characters.
QByteArray trimmed_whitespace(QByteArrayView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && is_whitespace(text[from]))
        ++from;
    while (to > from && is_whitespace(text[to - 1]))
        --to;
    return text.sliced(from, to - from).toByteArray();
}

bool is_digits(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool is_hex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The elements of a comma-separated list over every field line of that name; empty elements are
// skipped as lists allow, so that an empty value is an empty list.
QByteArrayList list_elements(const HttpCall &call, const QByteArray &name, int *lines)
{
    QByteArrayList elements;
    *lines = 0;
    for (const auto &[key, value] : call.headers) {
        if (key.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Lines are counted even when their value is empty, so a caller can tell an absent field
        // from an empty one.
        ++*lines;
        for (const QByteArray &item : value.split(',')) {
            QByteArray element = trimmed_whitespace(item);
            if (!element.isEmpty())
                elements.append(std::move(element));
        }
    }
    return elements;
}

// Compares whole elements without regard to case: "Keep-Alive, Close" lists close, "closed" does
// not.
bool lists_token(const HttpCall &call, const QByteArray &name, const QByteArray &token)
{
    int lines = 0;
    for (const QByteArray &element : list_elements(call, name, &lines)) {
        if (element.compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A field line's name and value, when it is one: a token, a colon right after it, the value
// without the whitespace around it. A line that starts with whitespace (a folded continuation,
// or whitespace before the first field) is none.
bool split_field(const QByteArray &line, QByteArray *name, QByteArray *value)
{
    // The first colon separates, so a value may hold more of them: "Host: a:80" gives "Host" and
    // "a:80".
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0 || !is_token(QByteArrayView(line).first(colon)))
        return false;
    *name = line.left(colon);
    *value = trimmed_whitespace(QByteArrayView(line).sliced(colon + 1));
    return true;
}

} // namespace

HttpRequestParser::HttpRequestParser(Limits limits) : _limits(limits) {}

// Records the answer to give and drops what is buffered. Returning false lets the read_ methods
// refuse and report failure in one statement.
bool HttpRequestParser::refuse(int status, const QByteArray &message)
{
    _refusal_status = status;
    _refusal_message = message;
    _buffer.clear();
    _at = 0;
    _scanned = 0;
    return false;
}

// Resets what belongs to a single request. The buffer and _at stay as they are, since the next
// request may already be waiting there.
void HttpRequestParser::start_head()
{
    _call = HttpCall{};
    _section = 0;
    _lines = 0;
    _line_seen = false;
    _phase = Phase::HEAD;
}

// Looks for the line that starts at _at. LINE leaves its length without the CRLF in _scanned; MORE
// leaves how far the search got, so a line arriving in pieces is not searched again from its
// start. The budget includes the CRLF: with 10, a line of 8 characters passes and one of 9 fails.
// Exceeding it returns FAILED without a refusal, leaving the status to the caller, while a
// forbidden byte is refused with 400 here.
HttpRequestParser::Scan HttpRequestParser::scan_line(qsizetype budget)
{
    const qsizetype size = _buffer.size();
    const char *bytes = _buffer.constData();
    for (qsizetype p = _at + _scanned; p < size; ++p) {
        const char c = bytes[p];
        const bool over = p - _at + 1 > budget;
        if (over) {
            _scanned = p - _at;
            return Scan::FAILED;
        }
        if (c == '\r') {
            if (p + 1 == size) {
                // The LF may come with the next bytes. Stopping at the CR, not after it, makes the
                // next scan check the pair together.
                _scanned = p - _at;
                return Scan::MORE;
            }
            if (bytes[p + 1] != '\n') {
                refuse(400, "Bare CR in a line");
                return Scan::FAILED;
            }
            if (p + 2 - _at > budget) {
                _scanned = p - _at;
                return Scan::FAILED;
            }
            _scanned = p - _at;
            return Scan::LINE;
        }
        if (c == '\n') {
            refuse(400, "Line not ended by CRLF");
            return Scan::FAILED;
        }
        // Tabs and bytes from 0x80 up pass here; the request target is held to a narrower range in
        // read_request_line().
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) {
            refuse(400, "Control character in a line");
            return Scan::FAILED;
        }
    }
    _scanned = size - _at;
    return Scan::MORE;
}

bool HttpRequestParser::read_request_line(const QByteArray &line)
{
    // Exactly two spaces must separate the three parts; a missing or additional one refuses the
    // line.
    const qsizetype first = line.indexOf(' ');
    const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
    if (second < 0 || line.indexOf(' ', second + 1) >= 0)
        return refuse(400, "Malformed request line");
    const QByteArrayView method = QByteArrayView(line).first(first);
    const QByteArrayView target = QByteArrayView(line).sliced(first + 1, second - first - 1);
    const QByteArrayView version = QByteArrayView(line).sliced(second + 1);
    // Only targets that begin with a slash are taken, so "*" and absolute URLs get a 400.
    if (!is_token(method) || !target.startsWith('/'))
        return refuse(400, "Malformed request line");
    for (const char c : target) {
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f)
            return refuse(400, "Malformed request target");
    }
    // The form is checked before the number, so "HTTP/2.0" gets a 505 but "HTTP/11" a 400.
    const bool well_formed = version.size() == 8 && version.startsWith("HTTP/") && version[5] >= '0' &&
                             version[5] <= '9' && version[6] == '.' && version[7] >= '0' && version[7] <= '9';
    if (!well_formed)
        return refuse(400, "Malformed request line");
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return refuse(505, "HTTP version not supported");
    _http10 = version == "HTTP/1.0";
    _call.method = method.toByteArray();
    const QUrl url = QUrl::fromEncoded(target.toByteArray());
    // path() returns the path with its percent escapes decoded: "/a%20b" becomes "/a b".
    _call.path = url.path();
    _call.query = QUrlQuery(url);
    return true;
}

bool HttpRequestParser::read_field(const QByteArray &line)
{
    QByteArray name;
    QByteArray value;
    if (!split_field(line, &name, &value))
        return refuse(400, "Malformed header field");
    _call.headers.append(qMakePair(std::move(name), std::move(value)));
    return true;
}

// Decides, once the head is complete, where the body ends and whether the connection may go on. On
// success it has set the phase to CHUNK_SIZE or BODY; a request without either length field gets a
// BODY of 0 bytes.
bool HttpRequestParser::read_framing()
{
    int hosts = 0;
    // Called for its line count alone. HTTP/1.0 may leave Host out, but neither version may repeat
    // it.
    list_elements(_call, "host", &hosts);
    if (hosts > 1 || (!_http10 && hosts == 0))
        return refuse(400, "One Host header field is required");
    // HTTP/1.1 stays open unless the client lists close; HTTP/1.0 closes unless it lists
    // keep-alive.
    _keep_alive =
        _http10 ? lists_token(_call, "connection", "keep-alive") : !lists_token(_call, "connection", "close");
    const bool expects_continue = _call.header("expect").compare("100-continue", Qt::CaseInsensitive) == 0;

    int encoding_lines = 0;
    const QByteArrayList codings = list_elements(_call, "transfer-encoding", &encoding_lines);
    int length_lines = 0;
    const QByteArrayList lengths = list_elements(_call, "content-length", &length_lines);
    if (encoding_lines > 0) {
        // An HTTP/1.0 recipient may not know chunked at all: its framing cannot be trusted.
        if (_http10 || length_lines > 0)
            return refuse(400, "Ambiguous message framing");
        const auto chunked = [](const QByteArray &coding) {
            return coding.compare("chunked", Qt::CaseInsensitive) == 0;
        };
        // "chunked, gzip" fails here because its end could not be found; "gzip, chunked" passes
        // and gets the 501 below.
        if (codings.isEmpty() || !chunked(codings.last()) ||
            std::count_if(codings.begin(), codings.end(), chunked) > 1)
            return refuse(400, "Chunked must be the final transfer coding, once");
        // Anything before it would have to be decoded, and no coding but chunked is.
        if (codings.size() > 1)
            return refuse(501, "Transfer coding not implemented");
        _phase = Phase::CHUNK_SIZE;
        _continue = expects_continue;
        return true;
    }
    qsizetype declared = 0;
    if (length_lines > 0) {
        // One length, however often repeated; an empty one or two different ones leave the
        // body's end unknown.
        if (lengths.isEmpty() || lengths.count(lengths.first()) != lengths.size() ||
            !is_digits(lengths.first()))
            return refuse(400, "Bad Content-Length");
        // Leading zeros go first so that the digit count reflects the size. Up to 18 digits fit a
        // qint64, so the conversion cannot overflow; longer numbers are refused without
        // converting.
        QByteArrayView digits = lengths.first();
        while (digits.size() > 1 && digits.front() == '0')
            digits = digits.sliced(1);
        if (digits.size() > 18 || digits.toLongLong() > _limits.max_body)
            return refuse(413, "Request body too large");
        declared = qsizetype(digits.toLongLong());
    }
    _remaining = declared;
    _phase = Phase::BODY;
    // A client that announced no body has nothing to hold back, so it needs no interim answer.
    _continue = _remaining > 0 && expects_continue;
    return true;
}

// Reads the hexadecimal size and picks the next phase. "1a;x=y" announces 26 bytes; whitespace
// after the size is accepted only when a semicolon follows it.
bool HttpRequestParser::read_chunk_size(const QByteArray &line)
{
    qsizetype digits = 0;
    while (digits < line.size() && is_hex(line[digits]))
        ++digits;
    qsizetype rest = digits;
    while (rest < line.size() && is_whitespace(line[rest]))
        ++rest;
    // Extensions are allowed and ignored; nothing else may follow the size.
    if (digits == 0 || (rest < line.size() && line[rest] != ';') || (rest == line.size() && rest != digits))
        return refuse(400, "Malformed chunk size");
    QByteArrayView size = QByteArrayView(line).first(digits);
    while (size.size() > 1 && size.front() == '0')
        size = size.sliced(1);
    // 15 hex digits stay below 2^60, which leaves room to add the body collected so far. The limit
    // applies to that sum, before any of the chunk is read, so many small chunks cannot exceed it.
    bool ok = size.size() <= 15;
    const qint64 bytes = ok ? size.toLongLong(&ok, 16) : 0;
    if (!ok || _call.body.size() + bytes > _limits.max_body)
        return refuse(413, "Request body too large");
    _remaining = qsizetype(bytes);
    // A zero size marks the last chunk. The trailer then gets a byte and line allowance of its
    // own, separate from the head's.
    if (bytes == 0) {
        _section = 0;
        _lines = 0;
        _phase = Phase::TRAILER;
    } else {
        _phase = Phase::CHUNK_DATA;
    }
    return true;
}

// Moves what is available and still due into the body; true once nothing is due. With 10 bytes due
// and 4 buffered it takes 4, leaves 6 due and returns false. Used for declared bodies and single
// chunks alike.
bool HttpRequestParser::take_body()
{
    const qsizetype take = qMin(_remaining, _buffer.size() - _at);
    _call.body.append(_buffer.constData() + _at, take);
    _at += take;
    _remaining -= take;
    return _remaining == 0;
}

// Hands the request over and prepares for the next head. _close_after keeps this request's
// decision for the caller to read after next() returns.
void HttpRequestParser::finish(HttpCall *call)
{
    *call = std::move(_call);
    _close_after = !_keep_alive;
    start_head();
}

// Fills *call only when it returns REQUEST. Within the loop, break leaves just the switch, so the
// next round acts on whatever phase was set.
HttpRequestParser::Outcome HttpRequestParser::next(HttpCall *call)
{
    if (_refusal_status != 0)
        return Outcome::REFUSED;
    auto refused = [this](int status, const QByteArray &message) {
        // A refusal already recorded by scan_line() stands: a bare CR remains a 400 and does not
        // turn into the 431 for an oversized head.
        if (_refusal_status == 0)
            refuse(status, message);
        return Outcome::REFUSED;
    };
    auto more = [this] {
        // What is kept is only what is still to be read: the rest is handed back.
        if (_at == _buffer.size())
            _buffer.clear();
        else
            _buffer.remove(0, _at);
        // _scanned is left alone: it counts from _at, so it still fits after the consumed bytes
        // are removed.
        _at = 0;
        return Outcome::NEED_MORE;
    };
    // The current line, once scan_line() found it whole.
    auto take_line = [this] {
        QByteArray line = _buffer.mid(_at, _scanned);
        // Skips the CRLF too, which _scanned does not include.
        _at += _scanned + 2;
        _scanned = 0;
        return line;
    };
    for (;;) {
        switch (_phase) {
        case Phase::HEAD:
        case Phase::TRAILER: {
            // _section holds the bytes this head or trailer has used, so each line may take only
            // what remains of the limit.
            const Scan scan = scan_line(_limits.max_head - _section);
            if (scan == Scan::MORE)
                return more();
            if (scan == Scan::FAILED)
                return refused(431, "Request header fields too large");
            const QByteArray line = take_line();
            if (_phase == Phase::HEAD && !_line_seen) {
                // Empty lines before a request line are allowed and count for nothing.
                if (line.isEmpty())
                    break;
                // Assigned, not added: the count begins with the request line.
                _section = line.size() + 2;
                _line_seen = true;
                if (!read_request_line(line))
                    return Outcome::REFUSED;
                break;
            }
            _section += line.size() + 2;
            if (line.isEmpty()) {
                if (_phase == Phase::TRAILER) {
                    finish(call);
                    return Outcome::REQUEST;
                }
                // read_framing() needs the complete field list, so it runs only at the empty line
                // that ends the head.
                if (!read_framing())
                    return Outcome::REFUSED;
                if (_phase == Phase::BODY && _remaining == 0) {
                    finish(call);
                    return Outcome::REQUEST;
                }
                break;
            }
            if (++_lines > _limits.max_headers)
                return refused(431, "Too many header fields");
            if (_phase == Phase::HEAD) {
                if (!read_field(line))
                    return Outcome::REFUSED;
            } else {
                // Trailer fields are read for their form and dropped: nothing here uses them.
                QByteArray name;
                QByteArray value;
                if (!split_field(line, &name, &value))
                    return refused(400, "Malformed trailer field");
            }
            break;
        }
        case Phase::BODY:
            if (!take_body())
                return more();
            finish(call);
            return Outcome::REQUEST;
        case Phase::CHUNK_SIZE: {
            const Scan scan = scan_line(MAX_CHUNK_LINE);
            if (scan == Scan::MORE)
                return more();
            if (scan == Scan::FAILED)
                return refused(400, "Malformed chunk size");
            if (!read_chunk_size(take_line()))
                return Outcome::REFUSED;
            break;
        }
        case Phase::CHUNK_DATA:
            if (!take_body())
                return more();
            _phase = Phase::CHUNK_END;
            break;
        case Phase::CHUNK_END: {
            const qsizetype available = _buffer.size() - _at;
            // A wrong first byte is refused at once, without waiting for the second; nothing is
            // consumed until both are there.
            if (available >= 1 && _buffer.at(_at) != '\r')
                return refused(400, "Malformed chunk");
            if (available < 2)
                return more();
            if (_buffer.at(_at + 1) != '\n')
                return refused(400, "Malformed chunk");
            _at += 2;
            _phase = Phase::CHUNK_SIZE;
            break;
        }
        }
    }
}
