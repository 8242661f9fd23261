#include "core/QuestionBank.h"

#include "core/ContentRoot.h"
#include "core/CoreLog.h"
#include "core/JsonFile.h"
#include "core/QuestionValidator.h"
#include "core/SectionCatalog.h"

#include <QJsonArray>

#include <algorithm>
#include <future>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr bool DRAFTS_IN_THIS_BUILD =
#if !defined(NDEBUG) || defined(QT_DEBUG)
    true;
#else
    false;
#endif

} // namespace

bool QuestionBank::_include_drafts = DRAFTS_IN_THIS_BUILD;
QList<Question> QuestionBank::_all;
QHash<QString, QList<Question>> QuestionBank::_by_stage;
QStringList QuestionBank::_invalid_files;
QStringList QuestionBank::_skipped_records;

QString QuestionBank::stage_key(const QString &section_id, int stage)
{
    return section_id + u':' + QString::number(stage);
}

QString QuestionBank::file_of(const QString &section_id)
{
    return ContentRoot::file(DIR + section_id + u".json"_s);
}

struct QuestionBank::Loaded {
    QList<Question> all;
    QHash<QString, QList<Question>> by_stage;
    QStringList invalid_files;
    QStringList skipped_records;
};

namespace {

// The files being read ahead, until the first use takes them.
std::future<std::shared_ptr<void>> g_ahead;

} // namespace

QList<std::pair<QString, QString>> QuestionBank::section_files()
{
    QList<std::pair<QString, QString>> files;
    const QList<Section> sections = SectionCatalog::all();
    for (const Section &section : sections)
        files.append({section.id(), file_of(section.id())});
    return files;
}

QuestionBank::Loaded QuestionBank::read(const QList<std::pair<QString, QString>> &files)
{
    Loaded loaded;
    for (const auto &[section_id, path] : files) {
        QJsonArray records;
        {
            const JsonFile file = JsonFile::read(path);
            if (file.status() == JsonFile::Status::Missing)
                continue;
            if (!file.ok()) {
                qCCritical(lc_core).noquote() << u"QuestionBank: invalid JSON in " + path;
                loaded.invalid_files.append(path);
                continue;
            }
            records = file.object().value(u"questions").toArray();
        }
        // With the file's document gone and each record released from the list as it is taken, every
        // record owns its data alone, so writing its section costs no copy of the record.
        for (qsizetype i = 0; i < records.size(); ++i) {
            QJsonObject record = records.at(i).toObject();
            const bool is_record = records.at(i).isObject();
            records.replace(i, QJsonValue());
            if (!is_record) {
                loaded.skipped_records.append(path);
                qCWarning(lc_core).noquote()
                    << u"QuestionBank: skipped a record that is not an object in " + path;
                continue;
            }
            record.insert(u"section"_s, section_id);
            const Question question(std::move(record));
            loaded.all.append(question);
            loaded.by_stage[stage_key(section_id, question.stage())].append(question);
        }
    }
    // Stable, so that questions of equal order keep their file order. Each order is read once.
    for (QList<Question> &questions : loaded.by_stage) {
        QList<std::pair<int, Question>> keyed;
        keyed.reserve(questions.size());
        for (const Question &question : std::as_const(questions))
            keyed.append({question.order(), question});
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (qsizetype i = 0; i < keyed.size(); ++i)
            questions[i] = keyed.at(i).second;
    }
    return loaded;
}

void QuestionBank::take(Loaded loaded)
{
    _all = std::move(loaded.all);
    _by_stage = std::move(loaded.by_stage);
    _invalid_files = std::move(loaded.invalid_files);
    _skipped_records = std::move(loaded.skipped_records);
}

void QuestionBank::drop_ahead()
{
    if (g_ahead.valid())
        g_ahead.get();
}

void QuestionBank::reload()
{
    drop_ahead();
    take(read(section_files()));
}

void QuestionBank::load_ahead()
{
    drop_ahead();
    // Paths and sections are resolved here: the worker reads files and nothing else shared.
    g_ahead = std::async(std::launch::async, [files = section_files()] {
        return std::shared_ptr<void>(std::make_shared<Loaded>(read(files)));
    });
}

void QuestionBank::ensure_loaded()
{
    if (g_ahead.valid())
        take(std::move(*std::static_pointer_cast<Loaded>(g_ahead.get())));
    if (_all.isEmpty())
        reload();
}

QList<Question> QuestionBank::all_questions()
{
    ensure_loaded();
    return _all;
}

bool QuestionBank::is_playable(const Question &question)
{
    const QString status = question.status();
    return status == u"approved" || (_include_drafts && status == u"draft");
}

QList<Question> QuestionBank::stage_questions(const QString &section_id, int stage)
{
    ensure_loaded();
    QList<Question> playable;
    const QList<Question> questions = _by_stage.value(stage_key(section_id, stage));
    for (const Question &question : questions) {
        if (is_playable(question))
            playable.append(question);
    }
    return playable;
}

bool QuestionBank::stage_ready(const QString &section_id, int stage)
{
    return stage_questions(section_id, stage).size() >= SectionCatalog::questions_per_stage();
}

QStringList QuestionBank::validate(const QList<Question> &questions)
{
    return QuestionValidator().validate(questions);
}

void QuestionBank::reset()
{
    drop_ahead();
    take(Loaded{});
    _include_drafts = DRAFTS_IN_THIS_BUILD;
}
