/*
 * Keeps one session in one file, as compact JSON sealed by SessionCrypto under the passphrase
 * given at construction; loading undoes the same steps in reverse.
 */
#include "services/SessionStore.h"

#include "services/SessionCrypto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

SessionStore::SessionStore(QString path, QString passphrase)
    : _path(std::move(path)), _passphrase(std::move(passphrase))
{
}

std::optional<Session> SessionStore::load() const
{
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto plain = SessionCrypto::open(file.readAll(), _passphrase);
    if (!plain)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(*plain);
    if (!doc.isObject())
        return Session{};
    return Session::from_json(doc.object());
}

bool SessionStore::save(const Session &session) const
{
    const QByteArray sealed =
        SessionCrypto::seal(QJsonDocument(session.to_json()).toJson(QJsonDocument::Compact), _passphrase);
    // A successful seal always holds at least header and tag, so empty can only mean failure.
    // Leaving here keeps the existing file as it was.
    if (sealed.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(_path).absolutePath()); // a first run may come here before any other file
    QSaveFile file(_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Only the owner reads the tokens, even sealed.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(sealed);
    // QSaveFile writes to a temporary file and replaces the real one only here. An earlier write
    // error makes this return false, with the old file kept.
    return file.commit();
}

void SessionStore::remove() const
{
    QFile::remove(_path);
}
