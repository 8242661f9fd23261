#include "ui/components/CharacterPictures.h"

#include "core/ContentRoot.h"
#include "ui/PictureFile.h"

#include <QFileInfo>

QString CharacterPictures::path(const QString &id, const QString &mood)
{
    return ContentRoot::file(DIR + id + u'_' + mood + QStringLiteral(".webp"));
}

QImage CharacterPictures::picture(const QString &id, const QString &mood)
{
    const QString file = path(id, mood);
    QHash<QString, QImage> &loaded = cache();
    auto found = loaded.constFind(file);
    if (found == loaded.constEnd()) {
        // Decoded once per real file, also for content roots that link the same pictures.
        const QString real = QFileInfo(file).canonicalFilePath();
        QImage picture; // a missing file has no real path and stays null
        if (!real.isEmpty()) {
            picture = loaded.contains(real) ? loaded.value(real) : PictureFile::read(real);
            loaded.insert(real, picture);
        }
        found = loaded.insert(file, picture);
    }
    return *found;
}

bool CharacterPictures::exists(const QString &id, const QString &mood)
{
    return !picture(id, mood).isNull();
}

void CharacterPictures::reset()
{
    cache().clear();
}

QHash<QString, QImage> &CharacterPictures::cache()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}
