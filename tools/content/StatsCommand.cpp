/*
 * Prints a summary for each section of the catalog. run() makes one pass over the loaded questions
 * per section and counts them in maps, which tally() turns into lines of text. Questions whose
 * section is not in the catalog appear in no summary.
 */
#include "StatsCommand.h"

#include "Console.h"
#include "ContentDir.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace {

// "name count" pairs, the known names first in their own order, then any others by name.
QString tally(const QMap<QString, int> &counts, const QStringList &known)
{
    // Known names are printed even at zero, as in "approved 12, draft 0", so the lines of
    // different sections can be compared. A name outside the known list still shows up at the end.
    QStringList parts;
    for (const QString &name : known)
        parts.append(name + u' ' + QString::number(counts.value(name)));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (!known.contains(it.key()))
            parts.append(it.key() + u' ' + QString::number(it.value()));
    }
    return parts.join(u", ");
}

// Gives an empty field a visible name in the tallies.
QString or_none(const QString &value)
{
    return value.isEmpty() ? u"(none)"_s : value;
}

} // namespace

int StatsCommand::run(const QStringList &arguments)
{
    const ContentDir content(arguments.value(0));
    // Unreadable files do not stop the report: the figures cover what could be loaded, and the
    // exit code at the end tells that they may be incomplete.
    const QStringList unreadable = content.unreadable();
    for (const QString &path : unreadable)
        Console::err() << "cannot read " << path << '\n';
    // Must come before the stage_ready() calls below, so that drafts do not make a stage count as
    // ready.
    QuestionBank::set_include_drafts(false);
    const QList<Section> sections = SectionCatalog::all();
    for (const Section &section : sections) {
        const int stages = section.stages();
        int ready = 0;
        for (int stage = 1; stage <= stages; ++stage)
            ready += QuestionBank::stage_ready(section.id(), stage) ? 1 : 0;
        QMap<QString, int> types, statuses, difficulties;
        int count = 0;
        for (const Question &question : content.questions()) {
            if (question.section() != section.id())
                continue;
            ++count;
            ++types[or_none(question.type())];
            ++statuses[or_none(question.status())];
            ++difficulties[or_none(question.difficulty())];
        }
        Console::out() << section.id() << ": " << stages << " stages, " << ready << " ready, " << count
                       << " questions\n"
                       << "  type: " << tally(types, QuestionKinds::TYPES) << '\n'
                       << "  status: " << tally(statuses, {u"approved"_s, u"draft"_s}) << '\n'
                       << "  difficulty: " << tally(difficulties, QuestionBank::DIFFICULTIES) << '\n';
    }
    return unreadable.isEmpty() ? 0 : 2;
}
