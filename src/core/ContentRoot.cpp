#include "core/ContentRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ContentRoot::_path;

QString ContentRoot::path()
{
    if (_path.isEmpty())
        _path = resolve(QString());
    return _path;
}

void ContentRoot::set_path(const QString &dir)
{
    _path = dir.isEmpty() ? QString() : QDir::cleanPath(QDir(dir).absolutePath());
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
    if (QCoreApplication::instance()) {
        const QString installed = QCoreApplication::applicationDirPath() + u"/../share/zentorra";
        if (QFileInfo(installed).isDir())
            return QDir::cleanPath(installed);
    }
    return QDir::cleanPath(QStringLiteral(ZENTORRA_SOURCE_ROOT));
}
