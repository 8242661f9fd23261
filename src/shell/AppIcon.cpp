/*
 * Builds one icon from several sizes of a picture: read_pictures decodes the files into QImage
 * objects, which needs no GUI thread, and from_pictures makes the pixmaps, which does.
 */
#include "shell/AppIcon.h"

#include "core/ContentRoot.h"
#include "ui/PictureFile.h"

#include <QDir>
#include <QPixmap>
#include <utility>

QIcon AppIcon::load()
{
    return from_pictures(read_pictures());
}

QList<QImage> AppIcon::read_pictures()
{
    const QDir dir(ContentRoot::file(QStringLiteral("assets/appicon")));
    QList<QImage> pictures;
    // A missing folder gives an empty list, and so an empty icon.
    const QStringList names = dir.entryList({QStringLiteral("zentorra_*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        // A damaged file is left out rather than handing the window manager an empty picture.
        QImage picture = PictureFile::read(dir.filePath(name));
        if (!picture.isNull())
            pictures.append(std::move(picture));
    }
    return pictures;
}

QIcon AppIcon::from_pictures(const QList<QImage> &pictures)
{
    QIcon icon;
    for (const QImage &picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}
