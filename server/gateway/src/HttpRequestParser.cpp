#include "HttpRequestParser.h"

#include <QUrl>

namespace {

constexpr qsizetype MAX_CHUNK_LINE = 1024;

bool is_token(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c <= ' ' || c >= 127 || QByteArrayView("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    }
    return true;
}

bool has_token(const QByteArray &list, const QByteArray &token)
{
    for (const QByteArray &item : list.split(','))
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

HttpRequestParser::HttpRequestParser(Limits limits) : _limits(limits) {}

bool HttpRequestParser::refuse(int status, const QByteArray &message)
{
    _refusal_status = status;
    _refusal_message = message;
    _buffer.clear();
    _at = 0;
    return false;
}

bool HttpRequestParser::read_head(qsizetype end)
{
    const QList<QByteArray> lines = _buffer.mid(_at, end - _at).split('\n');
    _at = end + 4;
    const QList<QByteArray> request_line = lines.first().trimmed().split(' ');
    if (request_line.size() != 3 || !is_token(request_line[0]) || !request_line[1].startsWith('/') ||
        (request_line[2] != "HTTP/1.1" && request_line[2] != "HTTP/1.0"))
        return refuse(400, "Malformed request line");
    if (lines.size() - 1 > _limits.max_headers)
        return refuse(431, "Too many header fields");
    _call = HttpCall{};
    _call.method = request_line[0];
    const QUrl target = QUrl::fromEncoded(request_line[1]);
    _call.path = target.path();
    _call.query = QUrlQuery(target);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !is_token(line.left(colon)))
            return refuse(400, "Malformed header field");
        _call.headers.append(qMakePair(line.left(colon), line.mid(colon + 1).trimmed()));
    }
    const QByteArray connection = _call.header("connection");
    _keep_alive =
        request_line[2] == "HTTP/1.1" ? !has_token(connection, "close") : has_token(connection, "keep-alive");
    const bool expects_continue = _call.header("expect").compare("100-continue", Qt::CaseInsensitive) == 0;
    const QByteArray encoding = _call.header("transfer-encoding");
    const QByteArray length = _call.header("content-length");
    if (!encoding.isEmpty()) {
        if (!length.isEmpty() || encoding.trimmed().compare("chunked", Qt::CaseInsensitive) != 0)
            return refuse(400, "Unsupported transfer encoding");
        _phase = Phase::CHUNK_SIZE;
        _continue = expects_continue;
        return true;
    }
    bool ok = !length.isEmpty();
    for (const char c : length)
        ok = ok && c >= '0' && c <= '9';
    const qint64 declared = ok && length.size() <= 18 ? length.toLongLong() : (length.isEmpty() ? 0 : -1);
    if (declared < 0)
        return refuse(length.size() > 18 ? 413 : 400, "Bad Content-Length");
    if (declared > _limits.max_body)
        return refuse(413, "Request body too large");
    _remaining = qsizetype(declared);
    _phase = Phase::BODY;
    _continue = _remaining > 0 && expects_continue;
    return true;
}

bool HttpRequestParser::take_body()
{
    const qsizetype take = qMin(_remaining, _buffer.size() - _at);
    _call.body.append(_buffer.constData() + _at, take);
    _at += take;
    _remaining -= take;
    return _remaining == 0;
}

void HttpRequestParser::finish(HttpCall *call)
{
    *call = std::move(_call);
    _call = HttpCall{};
    _close_after = !_keep_alive;
    _phase = Phase::HEAD;
}

HttpRequestParser::Outcome HttpRequestParser::next(HttpCall *call)
{
    if (_refusal_status != 0)
        return Outcome::REFUSED;
    auto refused = [this](int status, const QByteArray &message) {
        refuse(status, message);
        return Outcome::REFUSED;
    };
    auto more = [this] {
        _buffer.remove(0, _at);
        _at = 0;
        return Outcome::NEED_MORE;
    };
    for (;;) {
        switch (_phase) {
        case Phase::HEAD: {
            // Blank lines between requests are allowed before a request line.
            while (_buffer.size() - _at >= 2 && _buffer.at(_at) == '\r' && _buffer.at(_at + 1) == '\n')
                _at += 2;
            const qsizetype end = _buffer.indexOf("\r\n\r\n", _at);
            if (end < 0)
                return _buffer.size() - _at > _limits.max_head
                           ? refused(431, "Request header fields too large")
                           : more();
            if (end - _at > _limits.max_head)
                return refused(431, "Request header fields too large");
            if (!read_head(end))
                return Outcome::REFUSED;
            if (_phase == Phase::BODY && _remaining == 0) {
                finish(call);
                return Outcome::REQUEST;
            }
            break;
        }
        case Phase::BODY:
            if (!take_body())
                return more();
            finish(call);
            return Outcome::REQUEST;
        case Phase::CHUNK_SIZE: {
            const qsizetype end = _buffer.indexOf("\r\n", _at);
            if (end < 0)
                return _buffer.size() - _at > MAX_CHUNK_LINE ? refused(400, "Malformed chunk") : more();
            QByteArray size = _buffer.mid(_at, end - _at);
            size.truncate(size.indexOf(';') < 0 ? size.size() : size.indexOf(';'));
            size = size.trimmed();
            bool ok = !size.isEmpty() && size.size() <= 8;
            const qsizetype bytes = ok ? qsizetype(size.toLongLong(&ok, 16)) : 0;
            if (!ok || bytes < 0)
                return refused(size.size() > 8 ? 413 : 400,
                               size.size() > 8 ? "Request body too large" : "Malformed chunk");
            if (_call.body.size() + bytes > _limits.max_body)
                return refused(413, "Request body too large");
            _at = end + 2;
            _remaining = bytes;
            _phase = bytes == 0 ? Phase::TRAILER : Phase::CHUNK_DATA;
            break;
        }
        case Phase::CHUNK_DATA:
            if (!take_body())
                return more();
            _phase = Phase::CHUNK_END;
            break;
        case Phase::CHUNK_END:
            if (_buffer.size() - _at < 2)
                return more();
            if (_buffer.at(_at) != '\r' || _buffer.at(_at + 1) != '\n')
                return refused(400, "Malformed chunk");
            _at += 2;
            _phase = Phase::CHUNK_SIZE;
            break;
        case Phase::TRAILER: {
            const qsizetype end = _buffer.indexOf("\r\n", _at);
            if (end < 0)
                return _buffer.size() - _at > _limits.max_head
                           ? refused(431, "Request header fields too large")
                           : more();
            const bool last = end == _at;
            _at = end + 2;
            if (last) {
                finish(call);
                return Outcome::REQUEST;
            }
            break;
        }
        }
    }
}
