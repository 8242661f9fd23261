#pragma once

#include "shell/Services.h"

#include <QHash>
#include <QSize>
#include <QStringList>

// The game's one reader of its command line. Every option is "--name" or "--name=value": the name
// runs to the first "=", the value from there to the next "=" (or the end), "1" when there is no
// "="; a later argument overrides an earlier one and anything not beginning "--" is skipped.
class LaunchOptions {
public:
    using Map = QHash<QString, QString>;

    static Map parse(const QStringList &arguments);
    // The process's arguments before the application object exists (Qt's own are still among them).
    static QStringList from_argv(int argc, char **argv);
    // The --ui-scale= factor, needed before the application object exists.
    static std::optional<double> ui_scale(const Map &given);
    // The window's first size from --window-size=WxH (logical pixels), when it names one.
    static std::optional<QSize> window_size(const Map &given);
    // What a run takes from its command line: the folders, the service (a debug build's --backend=
    // and --anon= over config/backend.cfg), the UI scale, the switches and, in a debug build, the
    // developer options.
    static Services::Options read(const QStringList &arguments, bool debug_build);

    static constexpr bool debug_build()
    {
#ifdef QT_DEBUG
        return true;
#else
        return false;
#endif
    }
};
