#pragma once

#include <QString>
#include <QStringList>

// Where the online service is and how this device's session is sealed. Read from the content's
// config/backend.cfg; a debug build also takes --backend= and --anon= from the command line.
struct BackendConfig {
    static inline const QString CONFIG = QStringLiteral("config/backend.cfg");
    // Mixed into the passphrase of the session file. Deployments may set their own in
    // [session] prefix; changing it only means that old session files no longer open.
    static inline const QString DEFAULT_SESSION_PREFIX = QStringLiteral("ztr");

    QString url;
    QString anon_key;
    QString session_prefix = DEFAULT_SESSION_PREFIX;

    static BackendConfig read(const QString &config_path, const QStringList &arguments, bool debug_build);
    // The configuration of this run: the content root's file, the process's arguments and build type.
    static BackendConfig for_this_run();
};
