#include "CheckCommand.h"
#include "Command.h"
#include "Console.h"
#include "GenerateCommand.h"
#include "ReportsCommand.h"
#include "SeedCommand.h"
#include "StatsCommand.h"
#include "ValidateCommand.h"
#include "core/ContentRoot.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace {

// Every subcommand, in the order the usage lists them. A new subcommand is one line here.
const Command COMMANDS[] = {
    {"validate", "validate [CONTENT_DIR]", ValidateCommand::run},
    {"check", "check QUESTION_ID LANG RESPONSE_JSON [CONTENT_DIR]", CheckCommand::run},
    {"stats", "stats [CONTENT_DIR]", StatsCommand::run},
    {"generate", "generate [CONTENT_DIR]", GenerateCommand::run},
    {"seed", "seed [CONTENT_DIR] [--include-drafts]", SeedCommand::run},
    {"reports", "reports list|show QUESTION_ID|resolve QUESTION_ID fixed|not_a_fault AR TR EN [--url=URL]",
     ReportsCommand::run},
};

int usage()
{
    Console::err() << "usage: zentorra-content COMMAND [ARGUMENTS]\n";
    for (const Command &command : COMMANDS)
        Console::err() << "  zentorra-content " << command.usage << '\n';
    Console::err() << "CONTENT_DIR is the folder holding data/ and assets/; by default the game's own.\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The tool reports unreadable files itself, in its own lines; the game's load log would repeat them.
    QLoggingCategory::setFilterRules(
        QStringLiteral("zentorra.core.warning=false\nzentorra.core.critical=false"));
    QStringList arguments = app.arguments().mid(1);
    // --content=DIR chooses the content root as it does for the game; it is no positional argument.
    arguments.removeIf([](const QString &argument) {
        if (!argument.startsWith(u"--content="))
            return false;
        ContentRoot::set_path(ContentRoot::resolve(argument.section(u'=', 1, 1)));
        return true;
    });
    const QString name = arguments.isEmpty() ? QString() : arguments.takeFirst();
    int code = -1;
    for (const Command &command : COMMANDS) {
        if (name == QLatin1String(command.name))
            code = command.run(arguments);
    }
    if (code < 0)
        code = usage();
    Console::out().flush();
    Console::err().flush();
    return code;
}
