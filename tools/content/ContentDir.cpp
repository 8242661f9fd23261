/*
 * Loads a content folder through the same static classes the game uses and gathers whatever is
 * wrong with it. The constructor does all the work: it points the content root at the folder,
 * resets the loaders, then fills two lists, one for what cannot be read and one for content
 * problems. Nothing is thrown or printed, so a caller has to look at both lists. The root is
 * shared static state, so building a second object with another folder moves it for the first one
 * too.
 */
#include "ContentDir.h"

#include "core/ContentRoot.h"
#include "core/JsonFile.h"
#include "core/QuestionBank.h"
#include "core/Scoring.h"
#include "core/SectionCatalog.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

ContentDir::ContentDir(const QString &dir)
{
    if (!dir.isEmpty())
        ContentRoot::set_path(dir);
    // The resets come after the root is set and before the first read, so that nothing kept from
    // an earlier folder is mixed in.
    SectionCatalog::reset();
    Scoring::reset();
    QuestionBank::reset();
    _path = ContentRoot::path();
    // Without a folder the load ends here: its path is the one entry reported and the question
    // list stays empty.
    if (!QFileInfo(_path).isDir()) {
        _unreadable.append(_path);
        return;
    }
    check_file(ContentRoot::file(SectionCatalog::PATH));
    check_file(ContentRoot::file(Scoring::PATH));
    _questions = QuestionBank::all_questions();
    _unreadable.append(QuestionBank::invalid_files());
    const QStringList skipped = QuestionBank::skipped_records();
    for (const QString &file : skipped)
        _problems.append(file + u": a question record that is not an object was skipped"_s);
    check_orphans();
    _problems.append(SectionCatalog::validate());
}

void ContentDir::check_file(const QString &path)
{
    // A missing file is not counted as unreadable; has_catalog() answers that separately for the
    // sections catalog.
    const JsonFile::Status status = JsonFile::read(path).status();
    if (status != JsonFile::Status::Ok && status != JsonFile::Status::Missing)
        _unreadable.append(path);
}

void ContentDir::check_orphans()
{
    // Both sides are compared as absolute paths, since a relative and an absolute spelling of one
    // file would not match as strings.
    QStringList read;
    const QList<Section> sections = SectionCatalog::all();
    for (const Section &section : sections)
        read.append(QFileInfo(QuestionBank::file_of(section.id())).absoluteFilePath());
    const QDir folder(ContentRoot::file(QuestionBank::DIR));
    const QFileInfoList files = folder.entryInfoList({u"*.json"_s}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        if (read.contains(file.absoluteFilePath()))
            continue;
        // An orphan that is also broken ends up in both lists.
        check_file(file.absoluteFilePath());
        _problems.append(file.absoluteFilePath() + u": no section of the catalog reads this file"_s);
    }
}

bool ContentDir::has_catalog() const
{
    return QFileInfo::exists(ContentRoot::file(SectionCatalog::PATH));
}

Question ContentDir::find(const QString &id) const
{
    for (const Question &question : _questions) {
        if (question.id() == id)
            return question;
    }
    return Question();
}
