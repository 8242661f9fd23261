#include "services/DataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
constexpr auto ENVIRONMENT = "ZENTORRA_DATA_DIR";
} // namespace

QString &DataDir::_path()
{
    static QString path;
    return path;
}

QString DataDir::resolve(const QString &chosen)
{
    if (!chosen.isEmpty())
        return QDir::cleanPath(chosen);
    const QString from_env = qEnvironmentVariable(ENVIRONMENT);
    if (!from_env.isEmpty())
        return QDir::cleanPath(from_env);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString DataDir::path()
{
    QString &path = _path();
    if (path.isEmpty())
        path = resolve(QString());
    return path;
}

void DataDir::set_path(const QString &dir)
{
    _path() = QDir::cleanPath(dir);
}

QString DataDir::file(const QString &name)
{
    const QString dir = path();
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

void DataDir::reset()
{
    _path().clear();
}
