#pragma once

#include <QString>
#include <QStringList>

// The steps that make the single player of an older data folder the first profile (Profiles runs
// them). Each can be cut short by a power cut and is safe to run again: the profile's id is noted
// before anything moves, a file moves by one rename, the preferences are copied (the old file
// stays), the list of profiles is written after that, and the note goes last. The next start finds
// either the note (and finishes on the same id) or nothing left to do.
class ProfileUpgrade {
public:
    enum class Step { NoteId, MoveFiles, CopyPreferences, WriteList, Done };
    static inline const QString MARKER = QStringLiteral("profiles.upgrade");

    // The player's own files in the data folder before there were profiles: each moves into the
    // first profile's folder under the same name. Everything else there belongs to the device: its
    // key (it stands in for the machine's id, which every player shares), the window's place, the
    // developer modes' stores.
    static const QStringList &player_files();

    ProfileUpgrade(QString data_dir, QString device_settings_path);
    // A player of the old layout is there, or an upgrade was cut short.
    bool needed() const;
    // The id an unfinished upgrade noted; a note that cannot be read gives the one folder it may
    // have filled already, else empty.
    QString noted_id() const;
    bool note_id(const QString &id) const;
    void move_files(const QString &folder) const;
    // The preferences each player sets for themself, from the device's settings into the folder's,
    // unless the folder has its own already.
    void copy_preferences(const QString &folder) const;
    void forget_note() const;

private:
    QString _data_dir;
    QString _device_settings_path;
};
