#include "services/MediaModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace {
Q_LOGGING_CATEGORY(lc_media, "zentorra.media")
}

QStringList MediaModule::candidates()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/" ZENTORRA_MEDIA_FROM_BINDIR),
            QStringLiteral(ZENTORRA_MEDIA_BUILT)};
}

QObject *MediaModule::backend()
{
    static QObject *const loaded = []() -> QObject * {
        for (const QString &path : candidates()) {
            if (!QFileInfo::exists(path))
                continue;
            const QString file = QFileInfo(path).canonicalFilePath();
            QPluginLoader loader(file);
            if (QObject *backend = loader.instance()) {
                // Which module a start took tells an installed game apart from one run from its build.
                qCInfo(lc_media).noquote() << "Media module:" << file;
                return backend;
            }
            qCWarning(lc_media).noquote()
                << "The media module" << file << "does not load:" << loader.errorString();
        }
        qCWarning(lc_media) << "No media module: the game plays without sound and video";
        return nullptr;
    }();
    return loaded;
}
