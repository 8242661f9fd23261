#pragma once

#include <QString>
#include <QStringList>

// The per-user data folder where the game keeps its own files. Chosen on the command line
// (`--data-dir=DIR`), else the environment variable ZENTORRA_DATA_DIR, else the platform's application
// data location.
class DataDir {
public:
    static QString path();
    static void set_path(const QString &dir);
    // The file of that name inside the folder; the folder is created when missing.
    static QString file(const QString &name);
    // The folder for a choice made on the command line (empty: none), the environment or the platform.
    static QString resolve(const QString &chosen);
    static void reset();

private:
    static QString &_path();
};
