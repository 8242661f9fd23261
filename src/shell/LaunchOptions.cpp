/*
 * Turns the arguments into a map from name to value, and that map into typed start-up options.
 * parse() judges no names, so an unknown option just sits in the map unread. The typed readers
 * treat an absent value and an unusable one alike and report neither.
 */
#include "shell/LaunchOptions.h"

#include "core/ContentRoot.h"
#include "services/DataDir.h"
#include "shell/UiScale.h"

using namespace Qt::StringLiterals;

LaunchOptions::Map LaunchOptions::parse(const QStringList &arguments)
{
    Map options;
    for (const QString &argument : arguments) {
        if (!argument.startsWith(u"--"_s))
            continue;
        const QString body = argument.mid(2);
        const qsizetype equals = body.indexOf(u'=');
        // "--window-size=720x1280" gives window-size the value 720x1280, "--a=b=c" gives a the
        // value b, and a bare "--no-ads" gives no-ads the value 1.
        if (equals < 0)
            options.insert(body, u"1"_s);
        else
            options.insert(body.left(equals), body.mid(equals + 1).section(u'=', 0, 0));
    }
    return options;
}

QStringList LaunchOptions::from_argv(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::optional<double> LaunchOptions::ui_scale(const Map &given)
{
    const auto it = given.constFind(u"ui-scale"_s);
    return it == given.constEnd() ? std::nullopt : UiScale::parse(*it);
}

std::optional<QSize> LaunchOptions::window_size(const Map &given)
{
    // value() past the end of the list gives an empty text, which toInt() refuses, so a missing
    // option or a lone "720" ends in nullopt. "720x1280x2" has three parts and fails too.
    const QStringList parts = given.value(u"window-size"_s).split(u'x');
    bool w_ok = false, h_ok = false;
    const int w = parts.value(0).toInt(&w_ok), h = parts.value(1).toInt(&h_ok);
    if (parts.size() != 2 || !w_ok || !h_ok || w < 100 || h < 100 || w > 10000 || h > 10000)
        return std::nullopt;
    return QSize(w, h);
}

Services::Options LaunchOptions::read(const QStringList &arguments, bool debug_build)
{
    const Map given = parse(arguments);
    Services::Options options;
    options.content_root = ContentRoot::resolve(given.value(u"content"_s));
    options.data_dir = DataDir::chosen(given.value(u"data-dir"_s));
    options.backend = BackendConfig::read_first(BackendConfig::search_paths());
    if (debug_build) {
        // Taken unchanged: a slash at the end stays, unlike the file's.
        if (given.contains(u"backend"_s))
            options.backend.url = given.value(u"backend"_s);
        if (given.contains(u"anon"_s))
            options.backend.anon_key = given.value(u"anon"_s);
        options.developer = given;
    }
    options.ui_scale = ui_scale(given);
    // Presence alone counts for this switch and the next: "--no-ads=0" still turns advertisements
    // off.
    options.ads_enabled = !given.contains(u"no-ads"_s);
    options.demo_combo = given.contains(u"demo_combo"_s);
    if (given.contains(u"animation-speed"_s)) {
        bool ok = false;
        const double speed = given.value(u"animation-speed"_s).toDouble(&ok);
        // Zero is accepted; a negative number, NaN or text that is no number leaves the default
        // speed.
        if (ok && speed >= 0)
            options.animation_speed = speed;
    }
    return options;
}
