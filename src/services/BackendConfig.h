#pragma once

#include <QString>
#include <QStringList>

// Where the online service is and how this device's session is sealed. Read from the first
// backend.cfg of the player's configuration folder ($XDG_CONFIG_HOME/zentorra) and the machine's
// (/etc/zentorra), never from the installed content; a debug build's --backend= and --anon= replace
// what the file says (the launch options decide that).
struct BackendConfig {
    static inline const QString FILE_NAME = QStringLiteral("backend.cfg");
    static inline const QString SYSTEM_DIR = QStringLiteral("/etc/zentorra");
    // Mixed into the passphrase of the session file. Deployments may set their own in
    // [session] prefix; changing it only means that old session files no longer open.
    static inline const QString DEFAULT_SESSION_PREFIX = QStringLiteral("ztr");

    QString url;
    QString anon_key;
    QString session_prefix = DEFAULT_SESSION_PREFIX;

    // The places a configuration is looked for, the player's own first.
    static QStringList search_paths();
    // The first of the paths that exists; none is no service: the game plays offline.
    static BackendConfig read_first(const QStringList &paths);
    // A missing or unreadable file is no service: the game plays offline.
    static BackendConfig read(const QString &config_path);
};
