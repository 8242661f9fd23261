#include "shell/AppIcon.h"

#include "core/ContentRoot.h"

#include <QDir>
#include <QPixmap>

QIcon AppIcon::load()
{
    const QDir dir(ContentRoot::file(QStringLiteral("assets/appicon")));
    QIcon icon;
    const QStringList names = dir.entryList({QStringLiteral("zentorra_*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        // A damaged file is left out rather than handing the window manager an empty picture.
        const QPixmap picture(dir.filePath(name));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}
