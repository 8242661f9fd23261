// Loading, validating and answer normalisation over a generated bank of 2,000 questions in 8 sections,
// against the budgets of this machine; then the same bank at 16 times the size (32,000 questions): its
// reload (and, as a figure, a reload that must parse every file again), and how long the window's
// thread is held when the bank is read ahead (the call that starts it, and the first use once the
// splash's time has passed). Prints each figure; exits 1 when one is out of budget.

#include "core/AnswerChecker.h"
#include "core/ContentRoot.h"
#include "core/QuestionBank.h"
#include "core/SectionCatalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int SECTIONS = 8;
// Has to be a multiple of SECTIONS: each section gets QUESTIONS / SECTIONS = 250 records by
// integer division. With 2001 the division would still give 250, only 2000 records would be
// written, and the size check in main() would end the run with 2.
constexpr int QUESTIONS = 2000;
// Odd, as SCALED_RUNS is, so that median_ms() has a true middle value to return.
constexpr int RUNS = 15;
constexpr int SCALE = 16;
constexpr int SCALED_RUNS = 5;
constexpr double SCALED_RELOAD_BUDGET_MS = 100.0;
// About one frame at 60 Hz (1000 / 60 = 16.7 ms): a longer hold of the window's thread would drop
// a frame.
constexpr double FRAME_BUDGET_MS = 16.0;
constexpr double RELOAD_BUDGET_MS = 25.0;
constexpr double VALIDATE_BUDGET_MS = 60.0;
// A floor, unlike the budgets above: main() passes it to report() with at_most false.
constexpr double NORMALIZE_BUDGET_PER_S = 1'000'000.0;

QJsonObject localized(const QString &ar, const QString &tr, const QString &en)
{
    return QJsonObject{{u"ar"_s, ar}, {u"tr"_s, tr}, {u"en"_s, en}};
}

// Six items on a 4 x 4 grid; the remainders keep x and y within 0 to 3. Both advance by one per
// item, so items 4 and 5 land on the cells of items 0 and 1: for seed 1 the cells run (1,3),
// (2,0), (3,1), (0,2), (1,3), (2,0).
QJsonObject figure(int seed)
{
    QJsonArray items;
    for (int i = 0; i < 6; ++i)
        items.append(QJsonObject{{u"x"_s, (seed + i) % 4},
                                 {u"y"_s, (seed * 3 + i) % 4},
                                 {u"c"_s, u"red"_s},
                                 {u"s"_s, u"star"_s},
                                 {u"r"_s, 0.35}});
    return QJsonObject{{u"w"_s, 4}, {u"h"_s, 4}, {u"items"_s, items}};
}

// Every type in turn, each record as authored: three languages, realistic sizes.
QJsonObject generated(const QString &section, int n)
{
    // n starts again at 0 in each section, so the section's id is what keeps the record's id
    // unique across the bank. The tag also ends each text, so that no two questions read the same.
    const QString tag = section + u'-' + QString::number(n);
    // Five neighbours share a stage, one for each case of the switch below: n 0 to 4 are stage 1,
    // n 145 to 149 stage 30, and n 150 is stage 1 again. Their order values differ from file order
    // (0, 7, 1, 8, 2 for the first five). Every tenth record is a draft, and as a multiple of ten
    // it is always a choice question.
    QJsonObject record{
        {u"id"_s, tag},
        {u"stage"_s, 1 + (n / 5) % 30},
        {u"order"_s, (n * 7) % 13},
        {u"status"_s, n % 10 == 0 ? u"draft"_s : u"approved"_s},
        {u"difficulty"_s, QuestionBank::DIFFICULTIES.at(n % 3)},
        {u"text"_s, localized(u"ما هو الجواب الصحيح؟ "_s + tag, u"Doğru cevap hangisi? "_s + tag,
                              u"Which answer is right? "_s + tag)}};
    switch (n % 5) {
    case 0:
    case 1:
        record.insert(u"type"_s, u"choice"_s);
        record.insert(u"options"_s, QJsonArray{localized(u"أحمر"_s, u"Kırmızı"_s, u"Red"_s),
                                               localized(u"أزرق"_s, u"Mavi"_s, u"Blue"_s),
                                               localized(u"أخضر"_s, u"Yeşil"_s, u"Green"_s),
                                               localized(u"أصفر"_s, u"Sarı"_s, u"Yellow"_s)});
        // Stays within the four options above; n = 6 gives 2, the green one.
        record.insert(u"answer"_s, n % 4);
        record.insert(u"figure"_s, figure(n));
        break;
    case 2:
        record.insert(u"type"_s, u"input"_s);
        record.insert(u"answer"_s, QJsonObject{{u"ar"_s, QJsonArray{u"اثنا عشر"_s, u"١٢"_s}},
                                               {u"all"_s, QJsonArray{u"12"_s, u"on iki"_s, u"twelve"_s}}});
        break;
    case 3:
        record.insert(u"type"_s, u"letters"_s);
        record.insert(u"answer"_s,
                      QJsonObject{{u"ar"_s, u"مدرسة"_s}, {u"tr"_s, u"OKUL"_s}, {u"en"_s, u"SCHOOL"_s}});
        record.insert(u"extra"_s, QJsonObject{{u"all"_s, u"XYZ"_s}});
        break;
    default:
        record.insert(u"type"_s, u"difference"_s);
        record.insert(u"figure"_s, figure(n));
        // The indexes must exist in the figure's six items, and the answer below names the same
        // two, in another order. Change the three together.
        record.insert(u"changes"_s, QJsonArray{QJsonObject{{u"i"_s, 1}, {u"c"_s, u"blue"_s}},
                                               QJsonObject{{u"i"_s, 4}, {u"hide"_s, true}}});
        record.insert(u"answer"_s, QJsonArray{4, 1});
        break;
    }
    return record;
}

bool write(const QString &path, const QJsonObject &object)
{
    // The result is not checked here: without the folder, the open below fails and the caller gets
    // false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(object).toJson()) > 0;
}

// Writes one file per section and then the list naming them, stopping at the first failure. The
// ids run from section0, which main() relies on when it asks for a stage.
bool write_content(const QString &root, int questions_per_section = QUESTIONS / SECTIONS)
{
    QJsonArray sections;
    for (int s = 0; s < SECTIONS; ++s) {
        const QString id = u"section%1"_s.arg(s);
        sections.append(QJsonObject{{u"id"_s, id},
                                    {u"name_key"_s, u"SECTION"_s},
                                    {u"color"_s, u"#336699"_s},
                                    {u"bg_top"_s, u"#FFFFFF"_s},
                                    {u"bg_bottom"_s, u"#000000"_s}});
        QJsonArray questions;
        for (int n = 0; n < questions_per_section; ++n)
            questions.append(generated(id, n));
        if (!write(root + u"/data/questions/"_s + id + u".json"_s, QJsonObject{{u"questions"_s, questions}}))
            return false;
    }
    return write(root + u"/data/sections.json"_s, QJsonObject{{u"sections"_s, sections}});
}

// The median of RUNS timings in milliseconds, after one warm-up run; `before` runs untimed ahead of
// each run.
double median_ms(const std::function<void()> &work, int runs = RUNS, const std::function<void()> &before = {})
{
    // The warm-up runs without `before`, so whatever state the caller left is what it meets.
    work();
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // Index 7 of 15 or 2 of 5. An even count would give the upper of the two middle values, and
    // runs must be at least 1.
    return times.at(runs / 2);
}

// The budget itself still passes, in either direction.
bool report(const char *what, double value, const char *unit, double budget, bool at_most)
{
    const bool ok = at_most ? value <= budget : value >= budget;
    std::printf("%-28s %12.2f %-10s budget %s %.0f  %s\n", what, value, unit, at_most ? "<=" : ">=", budget,
                ok ? "ok" : "OVER BUDGET");
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Warnings logged in this category are dropped instead of printed, so they cannot add to the
    // timings.
    QLoggingCategory::setFilterRules(u"zentorra.core.warning=false"_s);
    QTemporaryDir dir;
    // Failing to prepare or load the content returns 2, which keeps it apart from a missed budget,
    // 1.
    if (!dir.isValid() || !write_content(dir.path())) {
        std::fprintf(stderr, "cannot write the generated content\n");
        return 2;
    }
    ContentRoot::set_path(dir.path());

    const double reload = median_ms([] { QuestionBank::reload(); });
    const QList<Question> all = QuestionBank::all_questions();
    // A bank that loaded only in part would give flattering times, so the counts are checked
    // before the figures are used. Drafts count here too.
    if (all.size() != QUESTIONS || SectionCatalog::all().size() != SECTIONS) {
        std::fprintf(stderr, "generated %lld questions, expected %d\n", qlonglong(all.size()), QUESTIONS);
        return 2;
    }
    qsizetype messages = 0;
    // Each run overwrites the count, so the number printed later is that of one validation, not a
    // sum.
    const double validate = median_ms([&] { messages = QuestionBank::validate(all).size(); });

    // A mix of inputs: outer and doubled spaces, a dotted capital I, Arabic vowel marks,
    // Arabic-Indic digits and a plain word.
    const QStringList answers{u"  Twelve "_s, u"İSTANBUL"_s, u"اَلْمَدْرَسَةُ"_s, u"١٢"_s,
                              u"Kırmızı"_s,   u"on  iki"_s,  u"مُصْطَفَى"_s,   u"blue"_s};
    // 250,000 rounds of 8 answers make 2,000,000 calls, about 2 s at exactly the budgeted rate.
    constexpr int ROUNDS = 250'000;
    qsizetype total_length = 0;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < ROUNDS; ++round) {
        for (const QString &answer : answers)
            total_length += AnswerChecker::normalize(answer).size();
    }
    const double per_second = double(ROUNDS) * answers.size() / (timer.nsecsElapsed() / 1e9);

    // 16 times the content, read ahead as the splash does, then used after a splash's wait.
    QTemporaryDir scaled_dir;
    if (!scaled_dir.isValid() || !write_content(scaled_dir.path(), SCALE * QUESTIONS / SECTIONS)) {
        std::fprintf(stderr, "cannot write the scaled content\n");
        return 2;
    }
    ContentRoot::set_path(scaled_dir.path());
    // Drops what was read from the smaller bank. The warm-up inside median_ms() then takes the
    // full first reading, and the timed runs reload files that have not changed.
    QuestionBank::reset();
    const double scaled_reload = median_ms([] { QuestionBank::reload(); }, SCALED_RUNS);
    // With nothing kept of an earlier reading, as when every file has changed: all are parsed again.
    const double scaled_fresh =
        median_ms([] { QuestionBank::reload(); }, SCALED_RUNS, [] { QuestionBank::reset(); });
    // Without this the bank would still be loaded from the runs above, and there would be nothing
    // to read ahead.
    QuestionBank::reset();
    QElapsedTimer held;
    held.start();
    QuestionBank::load_ahead();
    const double ahead_call = held.nsecsElapsed() / 1e6;
    // Waits three times a full parse, and at least 200 ms: 50 ms gives 200, 120.7 ms gives 360 as
    // the fraction is cut. The sleep blocks this thread and handles no events meanwhile.
    QThread::msleep(qMax<unsigned long>(200, 3 * (unsigned long)scaled_fresh));
    held.restart();
    // This has to be the first access after load_ahead(); the completeness check below also reads
    // the bank and so comes after the timing. At 4000 records a section, stage 1 holds 27 blocks
    // of five, 135 records with 27 drafts among them, so zero means the load went wrong.
    const qsizetype first_stage = QuestionBank::stage_questions(u"section0"_s, 1).size();
    const double first_use = held.nsecsElapsed() / 1e6;
    if (QuestionBank::all_questions().size() != SCALE * QUESTIONS || first_stage == 0) {
        std::fprintf(stderr, "the scaled bank is incomplete\n");
        return 2;
    }

    std::printf("%d questions in %d sections, %lld validation messages, %lld normalised characters\n",
                QUESTIONS, SECTIONS, qlonglong(messages), qlonglong(total_length));
    bool ok = report("QuestionBank reload", reload, "ms", RELOAD_BUDGET_MS, true);
    // report() stands before `&& ok` so that its line is printed even when an earlier figure has
    // failed.
    ok = report("QuestionBank validate", validate, "ms", VALIDATE_BUDGET_MS, true) && ok;
    ok = report("AnswerChecker normalize", per_second, "answers/s", NORMALIZE_BUDGET_PER_S, false) && ok;
    std::printf("at %dx: %d questions\n", SCALE, SCALE * QUESTIONS);
    ok = report("reload", scaled_reload, "ms", SCALED_RELOAD_BUDGET_MS, true) && ok;
    std::printf("%-28s %12.2f ms         (every file parsed again; no budget of its own)\n",
                "reload, every file changed", scaled_fresh);
    ok = report("read ahead: the call", ahead_call, "ms", FRAME_BUDGET_MS, true) && ok;
    ok = report("read ahead: first use", first_use, "ms", FRAME_BUDGET_MS, true) && ok;
    return ok ? 0 : 1;
}
