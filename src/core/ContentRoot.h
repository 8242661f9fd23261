#pragma once

#include <QString>
#include <QStringList>

// The folder that holds data/, config/ and assets/. Resolved once, on first use, from the command line
// option --content=DIR, else the environment variable ZENTORRA_CONTENT, else ../share/zentorra next to
// the executable when it exists (an installed game), else the source tree the game was built from.
class ContentRoot {
public:
    static QString path();
    // An empty dir forgets the choice, so the next path() resolves again.
    static void set_path(const QString &dir);
    static QString file(const QString &relative);

    // The resolution for a given command line; path() uses the application's.
    static QString resolve(const QStringList &arguments);

private:
    static QString _path;
};
