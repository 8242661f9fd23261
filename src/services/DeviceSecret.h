#pragma once

#include <QString>

// What ties the session file to this device. Normally the machine's own unique id; where the system
// gives none, every such device would share one passphrase, so a random secret made once in the data
// folder (owner-only) takes its place: a session file copied without it opens nowhere.
class DeviceSecret {
public:
    static inline const QString FILE_NAME = QStringLiteral("device.key");

    // The machine id when it is not empty, else the data folder's secret, made on first use. When the
    // secret cannot be stored, a fresh one serves this run only (the session then lasts as long).
    static QString device_id(const QString &machine_id, const QString &data_dir);
};
