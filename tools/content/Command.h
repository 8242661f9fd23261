#pragma once

#include <QStringList>

// One subcommand of the tool: its name, its usage line and the function that runs it with the
// arguments after the name. The function returns the process exit code.
struct Command {
    const char *name;
    const char *usage;
    int (*run)(const QStringList &arguments);
};
