/*
 * Derives keys with PBKDF2 and keeps them in one process-wide memo behind a mutex. Sealing uses
 * the passphrase's current salt or draws a random one, opening brings its own, and both then share
 * the same look-up-or-derive step. The lock is held while deriving, so a second thread wanting the
 * same key waits and then finds it.
 */
#include "services/SessionKeys.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int KDF_ROUNDS = 100000;
// Every file opened adds a key; a run sees a handful, so the memo is simply emptied when it grows past this.
constexpr qsizetype MAX_REMEMBERED = 32;

struct Memo {
    QMutex lock;
    QHash<QByteArray, QByteArray> keys;      // passphrase, NUL, salt -> key
    QHash<QString, QByteArray> sealing_salt; // passphrase -> salt
};

Memo &memo()
{
    static Memo instance;
    return instance;
}

// The NUL keeps the two parts apart: without it, passphrase "ab" with salt "c" and "a" with "bc"
// would share one name.
QByteArray memo_key(const QString &passphrase, const QByteArray &salt)
{
    return passphrase.toUtf8() + '\0' + salt;
}

std::optional<QByteArray> derive(const QString &passphrase, const QByteArray &salt)
{
    const QByteArray secret = passphrase.toUtf8();
    QByteArray key(SessionKeys::KEY_LEN, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                          KDF_ROUNDS, EVP_sha256(), SessionKeys::KEY_LEN,
                          reinterpret_cast<unsigned char *>(key.data())) != 1)
        return std::nullopt;
    return key;
}

// With the memo locked.
std::optional<QByteArray> remembered_or_derived(Memo &m, const QString &passphrase, const QByteArray &salt)
{
    const QByteArray name = memo_key(passphrase, salt);
    if (const auto found = m.keys.constFind(name); found != m.keys.constEnd())
        return *found;
    const auto key = derive(passphrase, salt);
    if (!key)
        return std::nullopt;
    // Emptying costs only repeated derivations: sealing_salt is untouched, so each passphrase goes
    // on under its salt.
    if (m.keys.size() >= MAX_REMEMBERED)
        m.keys.clear();
    m.keys.insert(name, *key);
    return key;
}

} // namespace

std::optional<SessionKeys::Sealing> SessionKeys::for_sealing(const QString &passphrase)
{
    Memo &m = memo();
    QMutexLocker locked(&m.lock);
    QByteArray salt = m.sealing_salt.value(passphrase);
    if (salt.isEmpty()) {
        salt.resize(SALT_LEN);
        if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), SALT_LEN) != 1)
            return std::nullopt;
    }
    const auto key = remembered_or_derived(m, passphrase, salt);
    if (!key)
        return std::nullopt;
    // Recorded only once the key exists, so a failed derivation leaves no new salt behind.
    m.sealing_salt.insert(passphrase, salt);
    return Sealing{salt, *key};
}

std::optional<QByteArray> SessionKeys::for_opening(const QString &passphrase, const QByteArray &salt)
{
    Memo &m = memo();
    QMutexLocker locked(&m.lock);
    return remembered_or_derived(m, passphrase, salt);
}

void SessionKeys::opened(const QString &passphrase, const QByteArray &salt)
{
    Memo &m = memo();
    QMutexLocker locked(&m.lock);
    // Replaces any earlier salt. The key for this one was normally remembered while opening, so
    // the next seal need not derive it.
    m.sealing_salt.insert(passphrase, salt);
}
