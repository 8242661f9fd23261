/*
 * Parses one line as a JSON object and hands out its fields by type, storing a fault as text
 * instead of throwing. A bad read still returns a value (an empty text or the minimum), so a
 * handler must not act on what it read until it has found error() empty.
 */
#include "shell/DriverRequest.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

using namespace Qt::StringLiterals;

DriverRequest::DriverRequest(const QByteArray &line)
{
    if (line.trimmed().isEmpty()) {
        fail(u"empty request"_s);
        return;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parse);
    if (parse.error != QJsonParseError::NoError) {
        fail(u"malformed request: "_s + parse.errorString());
        return;
    }
    if (!document.isObject()) {
        fail(u"malformed request: not a JSON object"_s);
        return;
    }
    _fields = document.object();
    const QJsonValue cmd = _fields.value(u"cmd"_s);
    if (!cmd.isString() || cmd.toString().isEmpty()) {
        fail(u"malformed request: \"cmd\" must be a text"_s);
        return;
    }
    _cmd = cmd.toString();
}

void DriverRequest::fail(const QString &error)
{
    // Later faults are dropped: a line that did not parse leaves _fields empty, so every read
    // after it fails too and would hide the real cause.
    if (_error.isEmpty())
        _error = error;
}

QString DriverRequest::text(const QString &key)
{
    const QJsonValue value = _fields.value(key);
    if (!value.isString())
        fail(u"\""_s + key + u"\" must be a text"_s);
    return value.toString();
}

double DriverRequest::number(const QString &key, double min, double max)
{
    const QJsonValue value = _fields.value(key);
    // Qt reads JSON numbers as doubles; a value beyond them arrives as infinity and fails the range.
    const double n = value.toDouble(std::nan(""));
    if (!value.isDouble() || !(n >= min && n <= max)) {
        fail(u"\""_s + key + u"\" must be a number from "_s + QString::number(min) + u" to "_s +
             QString::number(max));
        return min;
    }
    return n;
}

double DriverRequest::number(const QString &key, double min, double max, double fallback)
{
    // The fallback is for an absent key only; one that is present with the wrong type, even null,
    // is still a fault.
    return has(key) ? number(key, min, max) : fallback;
}
