#include "ui/PictureFile.h"

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

// Runs `use` on a reader that knows only the handler of the file's own format: built in for PNG, the
// one plugin for WebP or JPEG. A file that does not open gives `fallback` (the reader would warn).
template <typename Result, typename Use> Result with_reader(const QString &path, Result fallback, Use use)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    QImageReader reader(&file, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return use(reader);
}

} // namespace

QImage PictureFile::read(const QString &path)
{
    return with_reader(path, QImage(), [](QImageReader &reader) { return reader.read(); });
}

QImage PictureFile::read_kept(const QString &path)
{
    // Costs in KiB, so that the limit fits the cache's int.
    static QCache<QString, QImage> kept(int(KEPT_BYTES / 1024));
    const QFileInfo file(path);
    const QString key =
        file.canonicalFilePath() + u'@' + QString::number(file.lastModified().toMSecsSinceEpoch());
    if (const QImage *found = kept.object(key))
        return *found;
    QImage picture = read(path);
    if (!picture.isNull())
        kept.insert(key, new QImage(picture), int(picture.sizeInBytes() / 1024));
    return picture;
}

QSize PictureFile::size(const QString &path)
{
    return with_reader(path, QSize(),
                       [](QImageReader &reader) { return reader.canRead() ? reader.size() : QSize(); });
}

bool PictureFile::readable(const QString &path)
{
    return with_reader(path, false, [](QImageReader &reader) { return reader.canRead(); });
}

QIcon PictureFile::icon(const QString &path)
{
    const QImage picture = read(path);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}
