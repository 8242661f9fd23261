#include "services/BackendConfig.h"

#include "core/ContentRoot.h"
#include "services/ConfigFile.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The text after the first "=" up to the next one.
QString option_value(const QString &argument)
{
    return argument.section(u'=', 1, 1);
}

} // namespace

BackendConfig BackendConfig::read(const QString &config_path, const QStringList &arguments, bool debug_build)
{
    BackendConfig config;
    ConfigFile file;
    if (file.load(config_path)) {
        config.url = file.value(u"supabase"_s, u"url"_s).toString();
        if (config.url.endsWith(u'/'))
            config.url.chop(1);
        config.anon_key = file.value(u"supabase"_s, u"anon_key"_s).toString();
        const QString prefix = file.value(u"session"_s, u"prefix"_s).toString();
        if (!prefix.isEmpty())
            config.session_prefix = prefix;
    }
    if (debug_build) {
        for (const QString &argument : arguments) {
            if (argument.startsWith(u"--backend="))
                config.url = option_value(argument);
            else if (argument.startsWith(u"--anon="))
                config.anon_key = option_value(argument);
        }
    }
    return config;
}

BackendConfig BackendConfig::for_this_run()
{
#ifdef QT_DEBUG
    constexpr bool debug_build = true;
#else
    constexpr bool debug_build = false;
#endif
    return read(ContentRoot::file(CONFIG), QCoreApplication::arguments(), debug_build);
}
