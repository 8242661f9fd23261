#pragma once

#include <QString>

// The per-user folders where the game keeps its own files: the one place that decides them.
// Chosen on the command line (`--data-dir=DIR`) or by the environment variable ZENTORRA_DATA_DIR,
// one folder holds everything. Otherwise the platform's folders do: the players' folders (Profiles:
// progress, own preferences, session, queue of unsent actions) in the data folder
// ($XDG_DATA_HOME/zentorra), the device's settings in the configuration folder
// ($XDG_CONFIG_HOME/zentorra). What earlier versions kept in
// $XDG_DATA_HOME/Zentorra/Zentorra is moved there on first use.
class DataDir {
public:
    static inline const QString FOLDER = QStringLiteral("zentorra");

    static QString path();
    static QString config_path();
    // A chosen folder, for both kinds of file.
    static void set_path(const QString &dir);
    // The file of that name inside the data (or configuration) folder; the folder is created when
    // missing.
    static QString file(const QString &name);
    static QString config_file(const QString &name);
    // The folder chosen on the command line (empty: none) or else by the environment; empty when
    // neither chose one.
    static QString chosen(const QString &option);
    // The data folder for such a choice: the chosen one, else the platform's.
    static QString resolve(const QString &option);
    static void reset();

private:
    struct Folders {
        QString data;
        QString config;
    };
    static Folders &_folders();
    static const Folders &resolved();
};
