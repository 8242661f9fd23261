#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// The mascots' pictures, one per character and mood, loaded at first use and kept for the whole run
// by every view together. A picture that is missing is remembered as missing, so a view asking for
// it again costs no file access.
class CharacterPictures {
public:
    // Inline, so that it is made before any other file's constants that copy it (CharacterView::DIR).
    static inline const QString DIR = QStringLiteral("assets/characters/");

    static QString path(const QString &id, const QString &mood);
    // A null image when the picture does not exist.
    static QImage picture(const QString &id, const QString &mood);
    static bool exists(const QString &id, const QString &mood);

    // Forgets every loaded picture; for tests that change the files between cases.
    static void reset();

private:
    static QHash<QString, QImage> &cache();
};
