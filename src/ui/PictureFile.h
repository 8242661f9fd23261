#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// The game's own pictures, read in the format their file name gives. Qt's plain reading first asks
// every installed image plugin whether it takes the file, which loads them all (TIFF, MNG, ICNS and
// their libraries) at the first picture: start-up time the game never needs, since its files are
// always what their names say. A file that is missing or damaged reads as a null picture.
class PictureFile {
public:
    static QImage read(const QString &path);
    // The same, decoded once and kept while there is room (the most recent few full-screen
    // pictures): for backdrops that one screen after another shows, such as a round's questions and
    // its result. A file is known by its real path and its time of change.
    static QImage read_kept(const QString &path);
    static constexpr qsizetype KEPT_BYTES = 12 * 1024 * 1024;
    // The picture's size from its header alone; empty when it cannot be read.
    static QSize size(const QString &path);
    static bool readable(const QString &path);
    // A null icon when the picture cannot be read, so a button shows none rather than an empty one.
    static QIcon icon(const QString &path);
};
