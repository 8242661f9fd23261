/*
 * Opens a file by path to write or read it whole, closing it on return. WriteOnly also empties a
 * file that already exists.
 */
#include "FileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool FileText::write(const QString &path, const QByteArray &text)
{
    // The result of mkpath is not looked at, because a folder that could not be made shows up as a
    // failed open below.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray FileText::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
