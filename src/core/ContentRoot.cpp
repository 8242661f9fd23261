/*
 * Finds the content folder and remembers it for later file lookups. A choice set beforehand wins;
 * otherwise the first lookup resolves one and keeps it, while an empty outcome is not kept and is
 * resolved again next time.
 */
#include "core/ContentRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString chosen_path;
}

QString ContentRoot::path()
{
    if (chosen_path.isEmpty())
        chosen_path = resolve(QString());
    return chosen_path;
}

void ContentRoot::set_path(const QString &dir)
{
    chosen_path = dir.isEmpty() ? QString() : QDir::cleanPath(QDir(dir).absolutePath());
}

QString ContentRoot::file(const QString &relative)
{
    return path() + u'/' + relative;
}

QString ContentRoot::resolve(const QString &chosen)
{
    if (!chosen.isEmpty())
        return QDir::cleanPath(QDir(chosen).absolutePath());
    const QString from_env = qEnvironmentVariable("ZENTORRA_CONTENT");
    if (!from_env.isEmpty())
        return QDir::cleanPath(QDir(from_env).absolutePath());
    // applicationDirPath() needs an application object, so before one exists the installed folder
    // is passed over. With the program in /opt/game/bin, the folder tried is
    // /opt/game/share/zentorra.
    if (QCoreApplication::instance()) {
        const QString installed = QCoreApplication::applicationDirPath() + u"/../share/zentorra";
        if (QFileInfo(installed).isDir())
            return QDir::cleanPath(installed);
    }
#ifdef ZENTORRA_FALLBACK_CONTENT
    return QDir::cleanPath(QStringLiteral(ZENTORRA_FALLBACK_CONTENT));
#else
    return QString();
#endif
}

QString ContentRoot::problem(const QString &root)
{
    if (root.isEmpty())
        return QStringLiteral("no content folder: none was given (--content=DIR or ZENTORRA_CONTENT) "
                              "and none is installed beside the program (../share/zentorra)");
    // Only data/ is checked, so a folder lacking config/ or assets/ still passes.
    if (!QFileInfo(root + u"/data").isDir())
        return QStringLiteral("no content folder at %1: it holds no data/").arg(root);
    return QString();
}
