#pragma once

#include <QString>

// Earlier versions kept every per-user file in $XDG_DATA_HOME/Zentorra/Zentorra (the organisation
// and application names, one level too many). On the first start after the update its files move to
// today's folders: the settings files to the configuration folder, everything else (progress, the
// session, the queue, the device key) to the data folder. A file whose new place is taken already
// stays where it was, so that nothing is ever overwritten; the old folders go once they are empty.
class OldDataFolder {
public:
    static QString path();
    static void move_into(const QString &data_dir, const QString &config_dir);
};
