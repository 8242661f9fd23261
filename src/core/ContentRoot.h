#pragma once

#include <QString>
#include <QStringList>

// The folder that holds data/, config/ and assets/. Resolved once, on first use, from the folder the
// command line chose (--content=DIR), else the environment variable ZENTORRA_CONTENT, else
// ../share/zentorra next to the executable when it exists (an installed game), else, in a
// developer's build only, the source tree the game was built from. Nothing found leaves it empty.
class ContentRoot {
public:
    static QString path();
    // An empty dir forgets the choice, so the next path() resolves again.
    static void set_path(const QString &dir);
    static QString file(const QString &relative);

    // The resolution for a folder chosen on the command line (empty: none chosen); path() resolves
    // with none, so a run with --content sets its choice through set_path.
    static QString resolve(const QString &chosen);
    // Empty when the folder holds content; else what is wrong with it, for a program to say before
    // it exits rather than play from anywhere else.
    static QString problem(const QString &root);
};
