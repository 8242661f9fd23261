#include "services/OldDataFolder.h"

#include "services/Settings.h"
#include "services/StateLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Moves a file or a folder; across file systems it is copied and the original removed only once
// the copy is complete.
bool move_entry(const QString &from, const QString &to)
{
    if (QDir().rename(from, to))
        return true;
    const QFileInfo source(from);
    if (source.isDir() && !source.isSymLink()) {
        if (!QDir().mkpath(to))
            return false;
        bool all = true;
        const QStringList entries =
            QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : entries)
            all &= move_entry(QDir(from).filePath(name), QDir(to).filePath(name));
        return all && QDir().rmdir(from);
    }
    if (!QFile::copy(from, to))
        return false;
    if (QFileInfo(to).size() != source.size()) {
        QFile::remove(to);
        return false;
    }
    return QFile::remove(from);
}

} // namespace

QString OldDataFolder::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Zentorra/Zentorra"_s;
}

void OldDataFolder::move_into(const QString &data_dir, const QString &config_dir)
{
    const QDir old(path());
    if (!old.exists())
        return;
    const QStringList entries =
        old.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        // The developer modes' settings files ("e2e_settings.cfg") go with the player's own.
        const QString target = name.endsWith(Settings::FILE_NAME) ? config_dir : data_dir;
        const QString to = QDir(target).filePath(name);
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) {
            qCWarning(lc_state).noquote() << "Kept" << old.filePath(name) << "where it is:" << to << "exists";
            continue;
        }
        if (!QDir().mkpath(target) || !move_entry(old.filePath(name), to))
            qCWarning(lc_state).noquote() << "Could not move" << old.filePath(name) << "to" << target;
    }
    // Only empty folders go.
    QDir().rmdir(old.path());
    QDir().rmdir(QFileInfo(old.path()).path());
}
