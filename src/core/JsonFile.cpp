/*
 * Loads a file and parses it as a JSON object, with the outcome kept as a status. Reading and
 * parsing are separate steps that read() chains, and a failure in either leaves the object empty.
 */
#include "core/JsonFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

QByteArray JsonFile::contents(const QString &path, Status &status)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        status = Status::Missing;
        return QByteArray();
    }
    QFile file(path);
    // A directory passes the existence check but has no bytes to give, so it counts as unreadable.
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        status = Status::Unreadable;
        return QByteArray();
    }
    status = Status::Ok;
    return file.readAll();
}

JsonFile JsonFile::parse(const QByteArray &bytes)
{
    JsonFile result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Well-formed JSON with a list at the top is refused too, under the same status as a syntax
    // error.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        result._status = Status::NotObject;
        return result;
    }
    result._status = Status::Ok;
    result._object = document.object();
    return result;
}

JsonFile JsonFile::read(const QString &path)
{
    Status status = Status::Missing;
    const QByteArray bytes = contents(path, status);
    if (status != Status::Ok) {
        JsonFile result;
        result._status = status;
        return result;
    }
    return parse(bytes);
}
