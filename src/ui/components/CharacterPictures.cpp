#include "ui/components/CharacterPictures.h"

#include "core/ContentRoot.h"
#include "ui/PictureFile.h"

#include <QFile>

const QString CharacterPictures::DIR = QStringLiteral("assets/characters/");

QString CharacterPictures::path(const QString &id, const QString &mood)
{
    return ContentRoot::file(DIR + id + u'_' + mood + QStringLiteral(".webp"));
}

QImage CharacterPictures::picture(const QString &id, const QString &mood)
{
    const QString file = path(id, mood);
    QHash<QString, QImage> &loaded = cache();
    auto found = loaded.constFind(file);
    if (found == loaded.constEnd())
        found = loaded.insert(file, QFile::exists(file) ? PictureFile::read(file) : QImage());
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
