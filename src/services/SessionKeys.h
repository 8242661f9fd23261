#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The keys stretched from session passphrases. Stretching is slow on purpose (tens of milliseconds, more
// on a phone) and the session is sealed on the UI thread after every sign-up and renewal, so each key is
// derived once per process per salt and remembered. A passphrase goes on sealing under one salt (the one
// its file last opened or was sealed with): only the first use in a run pays, and a fresh nonce for every
// seal keeps AES-GCM sound under the one key.
class SessionKeys {
public:
    struct Sealing {
        QByteArray salt;
        QByteArray key;
    };

    static constexpr int SALT_LEN = 16;
    static constexpr int KEY_LEN = 32;

    static std::optional<Sealing> for_sealing(const QString &passphrase);
    static std::optional<QByteArray> for_opening(const QString &passphrase, const QByteArray &salt);
    // A file under this salt opened with the passphrase: seal the next ones under it too.
    static void opened(const QString &passphrase, const QByteArray &salt);
};
