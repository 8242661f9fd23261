#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// One content file read as a JSON object, telling a missing file apart from a damaged one.
class JsonFile {
public:
    enum class Status { Ok, Missing, Unreadable, NotObject };

    static JsonFile read(const QString &path);
    // A file's bytes, for a reader that looks at them before parsing: empty, with the status Missing
    // or Unreadable, when there are none to be had (Ok otherwise).
    static QByteArray contents(const QString &path, Status &status);
    // Bytes read by contents(), parsed.
    static JsonFile parse(const QByteArray &bytes);

    Status status() const { return _status; }
    bool ok() const { return _status == Status::Ok; }
    const QJsonObject &object() const { return _object; }

private:
    Status _status = Status::Missing;
    QJsonObject _object;
};
