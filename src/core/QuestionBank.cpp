#include "core/QuestionBank.h"

#include "core/ContentRoot.h"
#include "core/CoreLog.h"
#include "core/JsonFile.h"
#include "core/QuestionValidator.h"
#include "core/SectionCatalog.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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
// The bank a reload replaced, being freed.
std::future<void> g_released;

} // namespace

QList<std::pair<QString, QString>> QuestionBank::section_files()
{
    QList<std::pair<QString, QString>> files;
    const QList<Section> sections = SectionCatalog::all();
    for (const Section &section : sections)
        files.append({section.id(), file_of(section.id())});
    return files;
}

namespace {

// Two hashes of a file's bytes with its size: a file whose three agree with those of its last parse
// holds what it held then.
struct Fingerprint {
    qsizetype size = -1;
    size_t hash = 0;
    size_t second_hash = 0;

    explicit Fingerprint(const QByteArray &bytes)
        : size(bytes.size()), hash(qHash(bytes, 0)), second_hash(qHash(bytes, 0x9e3779b97f4a7c15u))
    {
    }
    bool operator==(const Fingerprint &) const = default;
};

// A question file as it was last parsed: its records (the section written, otherwise as the file has
// them) and each stage's records in play order, by index. A reload that finds the file unchanged
// makes new handles on these records instead of parsing and ordering them again; a handle that
// writes to its record writes to a copy of its own, so what is kept here stays as the file says.
struct ParsedFile {
    QString section_id;
    Fingerprint fingerprint;
    QList<QJsonObject> records;
    QHash<QString, QList<qsizetype>> stages;
    qsizetype skipped = 0; // records that are not objects
};

std::mutex g_parsed_lock;
QHash<QString, std::shared_ptr<const ParsedFile>> g_parsed; // by path

std::shared_ptr<const ParsedFile> parsed_before(const QString &path, const QString &section_id,
                                                const Fingerprint &fingerprint)
{
    const std::lock_guard lock(g_parsed_lock);
    const std::shared_ptr<const ParsedFile> parsed = g_parsed.value(path);
    if (parsed && parsed->section_id == section_id && parsed->fingerprint == fingerprint)
        return parsed;
    return nullptr;
}

// Null when the bytes are not a JSON object.
std::shared_ptr<const ParsedFile> parse(const QString &section_id, const QByteArray &bytes,
                                        Fingerprint fingerprint)
{
    QJsonArray records;
    {
        const JsonFile file = JsonFile::parse(bytes);
        if (!file.ok())
            return nullptr;
        records = file.object().value(u"questions").toArray();
    }
    auto parsed = std::make_shared<ParsedFile>(ParsedFile{section_id, fingerprint, {}, {}, 0});
    parsed->records.reserve(records.size());
    QList<int> orders;
    orders.reserve(records.size());
    // With the file's document gone and each record released from the list as it is taken, every
    // record owns its data alone, so writing its section costs no copy of the record.
    for (qsizetype i = 0; i < records.size(); ++i) {
        QJsonObject record = records.at(i).toObject();
        const bool is_record = records.at(i).isObject();
        records.replace(i, QJsonValue());
        if (!is_record) {
            ++parsed->skipped;
            continue;
        }
        record.insert(u"section"_s, section_id);
        const Question question(std::move(record));
        parsed->stages[QuestionBank::stage_key(section_id, question.stage())].append(parsed->records.size());
        orders.append(question.order());
        parsed->records.append(question.record());
    }
    // Stable, so that questions of equal order keep their file order.
    for (QList<qsizetype> &stage : parsed->stages) {
        std::stable_sort(stage.begin(), stage.end(),
                         [&orders](qsizetype a, qsizetype b) { return orders.at(a) < orders.at(b); });
    }
    return parsed;
}

} // namespace

QuestionBank::Loaded QuestionBank::read_file(const QString &section_id, const QString &path)
{
    Loaded loaded;
    JsonFile::Status status = JsonFile::Status::Missing;
    const QByteArray bytes = JsonFile::contents(path, status);
    if (status == JsonFile::Status::Missing)
        return loaded;
    const Fingerprint fingerprint(bytes);
    std::shared_ptr<const ParsedFile> parsed;
    if (status == JsonFile::Status::Ok) {
        parsed = parsed_before(path, section_id, fingerprint);
        if (!parsed)
            parsed = parse(section_id, bytes, fingerprint);
    }
    if (!parsed) {
        qCCritical(lc_core).noquote() << u"QuestionBank: invalid JSON in " + path;
        loaded.invalid_files.append(path);
        return loaded;
    }
    {
        const std::lock_guard lock(g_parsed_lock);
        g_parsed.insert(path, parsed);
    }
    for (qsizetype i = 0; i < parsed->skipped; ++i) {
        loaded.skipped_records.append(path);
        qCWarning(lc_core).noquote() << u"QuestionBank: skipped a record that is not an object in " + path;
    }
    loaded.all.reserve(parsed->records.size());
    for (const QJsonObject &record : parsed->records)
        loaded.all.append(Question(record));
    for (auto stage = parsed->stages.cbegin(); stage != parsed->stages.cend(); ++stage) {
        QList<Question> &questions = loaded.by_stage[stage.key()];
        questions.reserve(stage.value().size());
        for (const qsizetype index : stage.value())
            questions.append(loaded.all.at(index));
    }
    return loaded;
}

QuestionBank::Loaded QuestionBank::read(const QList<std::pair<QString, QString>> &files)
{
    // Parsing and ordering are nearly all of a load and the files share nothing (a stage belongs to
    // one section): a few workers take the files in turn, and their parts are joined in the
    // catalog's order, as one reader would have read them.
    std::vector<Loaded> parts(files.size());
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype i = next++; i < files.size(); i = next++)
            parts[i] = read_file(files.at(i).first, files.at(i).second);
    };
    const qsizetype workers =
        std::min<qsizetype>(files.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::future<void>> running;
    for (qsizetype i = 1; i < workers; ++i)
        running.push_back(std::async(std::launch::async, work));
    work();
    for (std::future<void> &worker : running)
        worker.get();
    {
        // What is kept of files no longer read (another content root, a section gone) is let go.
        QSet<QString> paths;
        for (const auto &file : files)
            paths.insert(file.second);
        const std::lock_guard lock(g_parsed_lock);
        g_parsed.removeIf([&paths](const auto &entry) { return !paths.contains(entry.key()); });
    }

    Loaded loaded;
    for (Loaded &part : parts) {
        loaded.all.append(std::move(part.all));
        loaded.invalid_files.append(std::move(part.invalid_files));
        loaded.skipped_records.append(std::move(part.skipped_records));
        // Stage keys name their section, so no two parts share one.
        for (auto stage = part.by_stage.begin(); stage != part.by_stage.end(); ++stage)
            loaded.by_stage.insert(stage.key(), std::move(stage.value()));
    }
    return loaded;
}

void QuestionBank::take(Loaded loaded)
{
    // Freeing tens of thousands of records takes as long as a third of reading them: the bank that
    // is replaced is let go on a worker. Its records are shared handles, so whoever still holds one
    // keeps it; the worker only drops the bank's own references.
    auto replaced = std::make_shared<Loaded>();
    replaced->all = std::exchange(_all, std::move(loaded.all));
    replaced->by_stage = std::exchange(_by_stage, std::move(loaded.by_stage));
    _invalid_files = std::move(loaded.invalid_files);
    _skipped_records = std::move(loaded.skipped_records);
    if (g_released.valid())
        g_released.get();
    g_released =
        std::async(std::launch::async, [replaced = std::move(replaced)]() mutable { replaced.reset(); });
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
    {
        const std::lock_guard lock(g_parsed_lock);
        g_parsed.clear();
    }
    _include_drafts = DRAFTS_IN_THIS_BUILD;
}
