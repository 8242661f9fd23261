/*
 * Gives the id that stands for this device: the machine's own, else a stored secret, else a new
 * one that is stored for later runs.
 */
#include "services/DeviceSecret.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {

constexpr int SECRET_WORDS = 8; // 256 bits

QString fresh_secret()
{
    quint32 words[SECRET_WORDS];
    QRandomGenerator::system()->fillRange(words);
    // 8 words of 4 bytes are 32 bytes, hence 64 hex digits.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

} // namespace

QString DeviceSecret::device_id(const QString &machine_id, const QString &data_dir)
{
    if (!machine_id.isEmpty())
        return machine_id;
    const QString path = QDir(data_dir).filePath(FILE_NAME);
    QFile stored(path);
    if (stored.open(QIODevice::ReadOnly)) {
        const QString secret = QString::fromLatin1(stored.readAll()).trimmed();
        // An empty file counts as no secret and is replaced.
        if (!secret.isEmpty())
            return secret;
    }
    const QString secret = fresh_secret();
    QDir().mkpath(data_dir);
    // The file appears under its name only at commit, so an interrupted write leaves no partial
    // secret.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(secret.toLatin1());
        file.commit();
    }
    return secret;
}
