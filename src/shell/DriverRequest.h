#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// One line an outside driver sent: a JSON object naming its request in "cmd". Reading a field that
// is missing, of the wrong type or out of range records the first such fault, so a handler reads
// every field it needs and then asks error() once.
class DriverRequest {
public:
    explicit DriverRequest(const QByteArray &line);

    // Empty while the line is a well-formed request and every field read so far was.
    QString error() const { return _error; }
    QString cmd() const { return _cmd; }
    bool has(const QString &key) const { return _fields.contains(key); }

    QString text(const QString &key);
    // A number from min to max; a missing one gives fallback when one is allowed.
    double number(const QString &key, double min, double max);
    double number(const QString &key, double min, double max, double fallback);

private:
    void fail(const QString &error);

    QJsonObject _fields;
    QString _cmd;
    QString _error;
};
