#include "core/JsonFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

JsonFile JsonFile::read(const QString &path)
{
    JsonFile result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result._status = Status::Missing;
        return result;
    }
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        result._status = Status::Unreadable;
        return result;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        result._status = Status::NotObject;
        return result;
    }
    result._status = Status::Ok;
    result._object = document.object();
    return result;
}
