#pragma once

#include "core/Question.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Every question of every section, loaded from one file per section, indexed by stage and ordered.
// Records are shared: whoever gets a question from the bank holds the same record the bank holds.
// Loaded lazily, or ahead of need on a worker thread; while no question at all is loaded, every use
// reads the files again.
class QuestionBank {
public:
    static inline const QString DIR = QStringLiteral("data/questions/");
    static inline const QStringList DIFFICULTIES{QStringLiteral("easy"), QStringLiteral("medium"),
                                                 QStringLiteral("hard")};

    // On in debug builds, off in release builds: drafts (and questions without status) become playable.
    static bool include_drafts() { return _include_drafts; }
    static void set_include_drafts(bool on) { _include_drafts = on; }

    static void reload();
    // Starts reading the question files on a worker thread (the section list is read here first), so
    // that the first use, on the window's thread, finds them read; a use that comes earlier waits for
    // the rest. A reload or a reset drops what is read ahead.
    static void load_ahead();
    static QList<Question> all_questions();
    static bool is_playable(const Question &question);
    static QList<Question> stage_questions(const QString &section_id, int stage);
    static bool stage_ready(const QString &section_id, int stage);
    static QStringList validate(const QList<Question> &questions);

    static QString stage_key(const QString &section_id, int stage);
    static QString file_of(const QString &section_id); // the question file of a section

    // What the last reload could not use, for the content tool to report: the question files that are
    // not a JSON object, and the file of every record that is not an object (skipped), once per record.
    static QStringList invalid_files() { return _invalid_files; }
    static QStringList skipped_records() { return _skipped_records; }

    // Forgets everything loaded and restores the build's draft setting.
    static void reset();

private:
    struct Loaded;
    // Reads the files given as (section id, path): touches nothing shared, so it runs on any thread.
    static Loaded read(const QList<std::pair<QString, QString>> &files);
    static Loaded read_file(const QString &section_id, const QString &path);
    static QList<std::pair<QString, QString>> section_files();
    static void take(Loaded loaded);
    static void drop_ahead();
    static void ensure_loaded();

    static bool _include_drafts;
    static QList<Question> _all;
    static QHash<QString, QList<Question>> _by_stage;
    static QStringList _invalid_files;
    static QStringList _skipped_records;
};
