#pragma once

#include <QString>
#include <QStringList>

// Where the online service is and how this device's session is sealed. Read from the content's
// config/backend.cfg; a debug build's --backend= and --anon= replace what the file says (the launch
// options decide that).
struct BackendConfig {
    static inline const QString CONFIG = QStringLiteral("config/backend.cfg");
    // Mixed into the passphrase of the session file. Deployments may set their own in
    // [session] prefix; changing it only means that old session files no longer open.
    static inline const QString DEFAULT_SESSION_PREFIX = QStringLiteral("ztr");

    QString url;
    QString anon_key;
    QString session_prefix = DEFAULT_SESSION_PREFIX;

    // A missing or unreadable file is no service: the game plays offline.
    static BackendConfig read(const QString &config_path);
};
