/*
 * Builds the question file of one section after another and writes each as indented JSON under the
 * content directory. Setup comes first: the section catalog must not be empty, the output
 * directory is created and the photos are read, so a failure there leaves the question files
 * untouched. Each section then gets a freshly seeded random source, which its maker draws on while
 * a question set is filled, and the finished set is saved. The first section that fails ends the
 * run, but files written before it stay.
 */
#include "GenerateCommand.h"

#include "ColorQuestions.h"
#include "Console.h"
#include "ContentDir.h"
#include "DifferenceQuestions.h"
#include "LogicQuestions.h"
#include "MathQuestions.h"
#include "MemoryQuestions.h"
#include "QuestionSet.h"
#include "SeededRandom.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// FNV-1a of the section id: each section draws from its own sequence, so that changing one
// generator leaves the other files as they are.
quint64 seed_of(const QString &section)
{
    quint64 h = 0xCBF29CE484222325ull;
    for (char c : section.toUtf8()) {
        // The cast keeps a byte above 127 from being sign-extended into the upper bits where char
        // is signed, which would change the seed between platforms.
        h ^= quint8(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

bool write_json(const QString &path, const QJsonObject &doc, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // keeps the previous file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = u"cannot write "_s + path;
        return false;
    }
    file.write(QJsonDocument(doc).toJson(QJsonDocument::Indented));
    // An earlier failed write also makes commit return false, so the result of write needs no
    // check of its own.
    if (!file.commit()) {
        *error = u"cannot write "_s + path;
        return false;
    }
    return true;
}

} // namespace

// Returns 0 on success, 1 when a section cannot be filled or saved, and 2 when the setup fails.
int GenerateCommand::run(const QStringList &arguments)
{
    QTextStream &out = Console::out();
    QTextStream &err = Console::err();
    const ContentDir content(arguments.value(0));
    const QString dir = content.path();
    if (SectionCatalog::all().isEmpty()) {
        err << u"cannot read "_s << QDir(dir).filePath(SectionCatalog::PATH) << Qt::endl;
        return 2;
    }
    if (!QDir(dir).mkpath(QuestionBank::DIR)) {
        err << u"cannot write "_s << QDir(dir).filePath(QuestionBank::DIR) << Qt::endl;
        return 2;
    }
    QString error;
    const QList<DifferenceQuestions::Photo> photos = DifferenceQuestions::read_photos(dir, &error);
    // Only the error text decides here; an empty photo list without one goes on.
    if (!error.isEmpty()) {
        err << error << Qt::endl;
        return 2;
    }
    const DifferenceQuestions differences(photos, SectionCatalog::stages_of(u"differences"_s));
    using Make = MadeQuestion (*)(SeededRandom &, int, int);
    const QList<QPair<QString, Make>> generators{
        {u"logic"_s, &LogicQuestions::make},
        {u"math"_s, &MathQuestions::make},
        {u"colors"_s, &ColorQuestions::make},
        {u"memory"_s, &MemoryQuestions::make},
    };
    auto generate = [&](const QString &section, const QuestionSet::Maker &maker) {
        QuestionSet set(section, SectionCatalog::stages_of(section), SectionCatalog::questions_per_stage());
        if (!set.fill(maker)) {
            err << section << u": ran out of distinct questions"_s << Qt::endl;
            return false;
        }
        const QString relative = QuestionBank::DIR + section + u".json"_s;
        QString write_error;
        if (!write_json(QDir(dir).filePath(relative), set.document(), &write_error)) {
            err << write_error << Qt::endl;
            return false;
        }
        out << u"wrote %1 (%2 questions)"_s.arg(relative).arg(
                   set.document().value(u"questions"_s).toArray().size())
            << Qt::endl;
        return true;
    };
    for (const auto &[section, make] : generators) {
        // Declared inside the loop so that no draws carry over between sections; the lambda holds
        // it by reference, so draws do carry on from question to question.
        SeededRandom rng(seed_of(section));
        if (!generate(section, [&rng, make](int s, int k) { return make(rng, s, k); }))
            return 1;
    }
    // Kept out of the table because this maker needs an object holding the photos, which a plain
    // function pointer cannot carry.
    SeededRandom rng(seed_of(u"differences"_s));
    if (!generate(u"differences"_s, [&](int s, int k) { return differences.make(rng, s, k); }))
        return 1;
    return 0;
}
