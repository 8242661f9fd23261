/*
 * Loads a content folder, prints the problems found in the files and in the questions, and turns
 * the outcome into an exit code. The messages go to standard output, so they can be piped or saved
 * together with the closing counts.
 */
#include "ValidateCommand.h"

#include "Console.h"
#include "ContentDir.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"

int ValidateCommand::run(const QStringList &arguments)
{
    const ContentDir content(arguments.value(0));
    // Without a catalog the game has nothing to play: a wrong folder must not read as clean content.
    if (!content.unreadable().contains(content.path()) && !content.has_catalog()) {
        Console::out() << "no content found in " << content.path() << ": " << SectionCatalog::PATH
                       << " is missing\n";
        return 2;
    }
    // A folder that could not be read itself skips the catalog test above and is reported here
    // instead.
    const QStringList unreadable = content.unreadable();
    for (const QString &path : unreadable)
        Console::out() << "cannot read " << path << '\n';
    QStringList messages = content.problems();
    messages.append(QuestionBank::validate(content.questions()));
    for (const QString &message : messages)
        Console::out() << message << '\n';
    Console::out() << messages.size() << " messages, " << content.questions().size() << " questions, "
                   << unreadable.size() << " unreadable files in " << content.path() << '\n';
    // Unreadable files outrank messages, because the checks then covered only part of the content.
    if (!unreadable.isEmpty())
        return 2;
    return messages.isEmpty() ? 0 : 1;
}
