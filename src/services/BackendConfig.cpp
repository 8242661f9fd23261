/*
 * Picks the first existing file from an ordered list of candidates and turns it into the service
 * configuration. Entries that file lacks leave the address and key empty.
 */
#include "services/BackendConfig.h"

#include "services/ConfigFile.h"
#include "services/DataDir.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

BackendConfig BackendConfig::read(const QString &config_path)
{
    BackendConfig config;
    ConfigFile file;
    if (file.load(config_path)) {
        config.url = file.value(u"supabase"_s, u"url"_s).toString();
        // Drops a single trailing slash: `base/` becomes `base`.
        if (config.url.endsWith(u'/'))
            config.url.chop(1);
        config.anon_key = file.value(u"supabase"_s, u"anon_key"_s).toString();
        const QString prefix = file.value(u"session"_s, u"prefix"_s).toString();
        // An empty prefix counts as unset, so the default stays.
        if (!prefix.isEmpty())
            config.session_prefix = prefix;
    }
    return config;
}

QStringList BackendConfig::search_paths()
{
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {QDir(user).filePath(DataDir::FOLDER + u'/' + FILE_NAME), QDir(SYSTEM_DIR).filePath(FILE_NAME)};
}

BackendConfig BackendConfig::read_first(const QStringList &paths)
{
    for (const QString &path : paths) {
        // Existence alone decides; files further down the list are neither read nor merged.
        if (QFileInfo::exists(path))
            return read(path);
    }
    return BackendConfig();
}
