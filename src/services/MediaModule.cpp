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
    const QString program_dir = QCoreApplication::applicationDirPath();
    QStringList paths{program_dir + QStringLiteral("/" ZENTORRA_MEDIA_FROM_BINDIR)};
#ifdef ZENTORRA_MEDIA_BUILT
    // Code is loaded from the build tree only by programs of that build tree (benchmarks and tools
    // in folders of their own), and only in a developer's build: an installed game never runs a
    // module from where it was built.
    if (program_dir.startsWith(QStringLiteral(ZENTORRA_BUILD_TREE "/")))
        paths << QStringLiteral(ZENTORRA_MEDIA_BUILT);
#endif
    return paths;
}

QObject *MediaModule::backend()
{
    static QObject *const loaded = []() -> QObject * {
        for (const QString &path : candidates()) {
            const QFileInfo found(path);
            if (!found.exists())
                continue;
            const QString file = found.canonicalFilePath();
            QPluginLoader loader(file);
            if (QObject *backend = loader.instance()) {
                // Which module a start took tells an installed game apart from one run from its build.
                qCInfo(lc_media).noquote() << "Media module:" << file;
                return backend;
            }
            qCWarning(lc_media).noquote()
                << "The media module" << file << "does not load:" << loader.errorString();
        }
        qCWarning(lc_media) << "No media module: the game plays without sound";
        return nullptr;
    }();
    return loaded;
}
