/*
 * Decides where the game's files live and keeps the answer in one static pair of folders. The
 * first path asked for settles it: the environment's folder if set, otherwise the platform's two,
 * into which the old folder's files are then moved. A set_path made before that first read
 * prevents both the choice and the move; reset makes the next read choose again.
 */
#include "services/DataDir.h"

#include "services/OldDataFolder.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr auto ENVIRONMENT = "ZENTORRA_DATA_DIR";

QString platform_folder(QStandardPaths::StandardLocation location)
{
    return QDir::cleanPath(QStandardPaths::writableLocation(location) + u'/' + DataDir::FOLDER);
}

} // namespace

DataDir::Folders &DataDir::_folders()
{
    static Folders folders;
    return folders;
}

const DataDir::Folders &DataDir::resolved()
{
    Folders &folders = _folders();
    // An empty data path means undecided, so the move below runs once until reset.
    if (!folders.data.isEmpty())
        return folders;
    if (const QString chosen_dir = chosen(QString()); !chosen_dir.isEmpty()) {
        folders = {chosen_dir, chosen_dir};
        return folders;
    }
    folders = {platform_folder(QStandardPaths::GenericDataLocation),
               platform_folder(QStandardPaths::GenericConfigLocation)};
    OldDataFolder::move_into(folders.data, folders.config);
    return folders;
}

QString DataDir::chosen(const QString &option)
{
    if (!option.isEmpty())
        return QDir::cleanPath(option);
    const QString from_env = qEnvironmentVariable(ENVIRONMENT);
    return from_env.isEmpty() ? QString() : QDir::cleanPath(from_env);
}

QString DataDir::resolve(const QString &option)
{
    // Unlike path(), this stores nothing and moves no old files.
    const QString chosen_dir = chosen(option);
    return chosen_dir.isEmpty() ? platform_folder(QStandardPaths::GenericDataLocation) : chosen_dir;
}

QString DataDir::path()
{
    return resolved().data;
}

QString DataDir::config_path()
{
    return resolved().config;
}

void DataDir::set_path(const QString &dir)
{
    // An empty dir stays empty, which resolved() takes as undecided.
    const QString clean = QDir::cleanPath(dir);
    _folders() = {clean, clean};
}

QString DataDir::file(const QString &name)
{
    const QString dir = path();
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

QString DataDir::config_file(const QString &name)
{
    const QString dir = config_path();
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

void DataDir::reset()
{
    _folders() = {};
}
