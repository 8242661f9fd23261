/*
 * Turns a data folder without profiles into one holding a first profile. Profiles::load runs the
 * steps in order: needed, noted_id, note_id, move_files, copy_preferences, and forget_note once
 * the list is saved. Progress lives on disk alone, in the marker and in the files still at the
 * root, so a repeated run picks up from what it finds there.
 */
#include "services/ProfileUpgrade.h"

#include "services/Backend.h"
#include "services/ConfigFile.h"
#include "services/Player.h"
#include "services/Profiles.h"
#include "services/ReportStore.h"
#include "services/Settings.h"
#include "services/StateLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

const QStringList &ProfileUpgrade::player_files()
{
    static const QStringList names{Player::FILE_NAME, Backend::SESSION_PATH, Backend::PENDING_PATH,
                                   Backend::ABANDONED_PATH, ReportStore::FILE_NAME};
    return names;
}

ProfileUpgrade::ProfileUpgrade(QString data_dir, QString device_settings_path)
    : _data_dir(std::move(data_dir)), _device_settings_path(std::move(device_settings_path))
{
}

bool ProfileUpgrade::needed() const
{
    const QDir root(_data_dir);
    // The marker counts on its own: once the files have moved, the root may hold none of them
    // while the preferences and the list are still to be done.
    if (root.exists(MARKER))
        return true;
    return std::any_of(player_files().cbegin(), player_files().cend(),
                       [&root](const QString &name) { return root.exists(name); });
}

QString ProfileUpgrade::noted_id() const
{
    QFile note(QDir(_data_dir).filePath(MARKER));
    if (!note.open(QIODevice::ReadOnly))
        return {};
    const QString id = QString::fromLatin1(note.readAll()).trimmed();
    if (Profiles::is_id(id))
        return id;
    // With exactly one profile folder, that must be the one being filled. With two there is no
    // telling which, so the result is empty and the caller makes a fresh id.
    const QStringList folders =
        QDir(QDir(_data_dir).filePath(Profiles::FOLDER)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return folders.size() == 1 && Profiles::is_id(folders.first()) ? folders.first() : QString();
}

bool ProfileUpgrade::note_id(const QString &id) const
{
    // QSaveFile puts the note in place only at commit, so a cut leaves no half-written id. The
    // folder is made first because open needs it.
    QSaveFile note(QDir(_data_dir).filePath(MARKER));
    return QDir().mkpath(_data_dir) && note.open(QIODevice::WriteOnly) && note.write(id.toLatin1()) >= 0 &&
           note.commit();
}

void ProfileUpgrade::move_files(const QString &folder) const
{
    QDir().mkpath(folder);
    const QDir root(_data_dir);
    for (const QString &name : player_files()) {
        const QString from = root.filePath(name);
        if (!QFileInfo::exists(from))
            continue;
        const QString to = QDir(folder).filePath(name);
        // A file already in the profile is the newer one; the leftover is never written over it.
        if (QFileInfo::exists(to)) {
            qCWarning(lc_state).noquote() << "Kept" << from << "where it is:" << to << "exists";
            continue;
        }
        // A failed move does not stop the others. The file stays in the root, where needed() finds
        // it at the next start.
        if (!QDir().rename(from, to))
            qCWarning(lc_state).noquote() << "Could not move" << from << "to" << folder;
    }
}

void ProfileUpgrade::copy_preferences(const QString &folder) const
{
    const QString target = QDir(folder).filePath(Settings::FILE_NAME);
    // Preferences already in the profile may have been changed since, so they are never
    // overwritten.
    if (QFileInfo::exists(target))
        return;
    ConfigFile device;
    if (!device.load(_device_settings_path))
        return;
    ConfigFile own;
    for (const QString &key : device.keys(Settings::SECTION)) {
        if (!Settings::is_device_wide(key))
            own.set_value(Settings::SECTION, key, device.value(Settings::SECTION, key));
    }
    // Without personal keys no file is written.
    if (!own.keys(Settings::SECTION).isEmpty() && !own.save(target))
        qCWarning(lc_state).noquote() << "Could not copy the preferences into" << folder;
}

void ProfileUpgrade::forget_note() const
{
    QFile::remove(QDir(_data_dir).filePath(MARKER));
}
