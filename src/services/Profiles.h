#pragma once

#include "services/ProfileUpgrade.h"

#include <QString>
#include <QStringList>

// The players of this device. Each keeps every file of their own (progress, preferences, online
// session, queue of unsent calls) in a folder named by a random token under profiles/ of the data
// folder, never by the nickname. One small device-wide file lists them in the order the chooser
// shows them and remembers who played last. The first start of a data folder of the single-player
// layout makes its player the first profile (ProfileUpgrade).
class Profiles {
public:
    static constexpr int MAX = 8;
    static inline const QString FILE_NAME = QStringLiteral("profiles.json");
    static inline const QString FOLDER = QStringLiteral("profiles");

    // Reads the list of the data folder, finishing an upgrade or a removal a power cut interrupted;
    // a data folder without players gets its first one. The device's settings file hands the first
    // profile the preferences its player set before there were profiles.
    // `last` cuts the upgrade short after that step, as a power cut would (for tests).
    Profiles(QString data_dir, QString device_settings_path,
             ProfileUpgrade::Step last = ProfileUpgrade::Step::Done);

    const QStringList &ids() const { return _ids; }
    int count() const { return int(_ids.size()); }
    bool contains(const QString &id) const { return _ids.contains(id); }
    QString current() const { return _current; }
    // The player's folder, made when missing.
    QString folder(const QString &id) const;
    QString current_folder() const { return folder(_current); }
    // A new player at the end of the list, not yet current; empty when MAX play here already.
    QString add();
    // Forgets the player and their folder; the last one stays (false). When the current player
    // goes, the first of the others becomes current.
    bool remove(const QString &id);
    void set_current(const QString &id);

    // A token fit to name a player's folder: what add makes, and all that a listed id may be.
    static bool is_id(const QString &text);
    static QString fresh_id();

private:
    void load(ProfileUpgrade::Step last = ProfileUpgrade::Step::Done);
    bool save() const;
    // Folders under profiles/ that the list does not name are what a removal left when cut short,
    // or an add that never got listed: they go.
    void drop_unlisted_folders() const;

    QString _data_dir;
    QString _device_settings_path;
    QStringList _ids;
    QString _current;
};
