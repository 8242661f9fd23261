#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Seals small secrets (the device's session) with AES-256-GCM under a passphrase. The key is
// stretched from the passphrase with PBKDF2 over a random salt (derived once per run, SessionKeys), each
// file gets a fresh nonce, and the tag covers the header too: a file sealed under another passphrase, or
// altered in any byte, opens to nothing rather than to garbage.
class SessionCrypto {
public:
    static QByteArray seal(const QByteArray &plain, const QString &passphrase);
    static std::optional<QByteArray> open(const QByteArray &sealed, const QString &passphrase);

    // The passphrase of this device: never stored, rebuilt from the prefix and the device's id.
    static QString device_passphrase(const QString &prefix, const QString &device_id);
    static QString this_device_id();
};
