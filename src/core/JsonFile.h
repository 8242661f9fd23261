#pragma once

#include <QJsonObject>
#include <QString>

// One content file read as a JSON object, telling a missing file apart from a damaged one.
class JsonFile {
public:
    enum class Status { Ok, Missing, Unreadable, NotObject };

    static JsonFile read(const QString &path);

    Status status() const { return _status; }
    bool ok() const { return _status == Status::Ok; }
    const QJsonObject &object() const { return _object; }

private:
    Status _status = Status::Missing;
    QJsonObject _object;
};
