// Measures what the question screen pays when it shows an answer widget: building it for the question
// (setup, which for photos includes decoding the pair) and painting it once, at a phone's width.
#include "Median.h"
#include "core/ContentRoot.h"
#include "core/QuestionBank.h"
#include "core/Scoring.h"
#include "services/DataDir.h"
#include "services/Sfx.h"
#include "shell/Services.h"
#include "ui/ScreenInfo.h"
#include "ui/ThemeBuilder.h"
#include "ui/answers/ChoiceAnswers.h"
#include "ui/answers/DifferenceAnswer.h"
#include "ui/answers/LettersAnswer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int RUNS = 60;

struct Case {
    QString name;
    double budget_ms;
    Question question;
    std::function<AnswerWidget *()> make;
};

Question content_question(const QString &id)
{
    for (const Question &question : QuestionBank::all_questions())
        if (question.id() == id)
            return question;
    return Question();
}

// Median of the runs after a first one, which loads fonts and plugins once for the whole process.
double measure(QWidget &window, const Case &c)
{
    QList<double> times;
    QElapsedTimer clock;
    for (int run = 0; run <= RUNS; ++run) {
        // Photos are decoded afresh each time, as for a new question, not taken from the pixmap cache.
        QPixmapCache::clear();
        clock.start();
        AnswerWidget *widget = c.make();
        window.layout()->addWidget(widget);
        widget->setup(c.question);
        window.layout()->activate();
        QImage frame(widget->size(), QImage::Format_ARGB32_Premultiplied);
        widget->render(&frame);
        const double ms = clock.nsecsElapsed() / 1e6;
        if (run > 0)
            times << ms;
        delete widget;
        QCoreApplication::processEvents();
    }
    return median(times);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "*=false");
    QApplication app(argc, argv);
    ThemeBuilder::install(app);
    QTemporaryDir data;
    DataDir::set_path(data.path());
    ContentRoot::set_path(QStringLiteral(ZENTORRA_SOURCE_ROOT));
    Services services;
    QWidget window;
    window.resize(720, 1280);
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(32, 32, 32, 32);
    window.show();

    // Twelve tiles: a nine-letter word and three decoys.
    const Question twelve(QJsonObject{{u"id"_s, u"bench-letters"_s},
                                      {u"type"_s, u"letters"_s},
                                      {u"answer"_s, QJsonObject{{u"all"_s, u"ADVENTURE"_s}}},
                                      {u"extra"_s, QJsonObject{{u"all"_s, u"XQZ"_s}}}});
    const QList<Case> cases{
        {u"choice, 4 text options (gen-001)"_s, 3, content_question(u"gen-001"_s),
         [&] { return new ChoiceAnswers(services.screen_info); }},
        {u"letters, 12 tiles"_s, 4, twelve, [] { return new LettersAnswer; }},
        {u"photo difference, two 600x676 WebP (differences-06-5)"_s, 15,
         content_question(u"differences-06-5"_s),
         [&] {
             return new DifferenceAnswer(services.screen_info, services.sfx,
                                         Scoring::difference_max_mistakes());
         }},
    };
    QTextStream out(stdout);
    bool ok = true;
    for (const Case &c : cases) {
        if (c.question.is_empty()) {
            out << c.name << ": question missing from the content\n";
            ok = false;
            continue;
        }
        const double median = measure(window, c);
        const bool within = median <= c.budget_ms;
        ok = ok && within;
        out << QStringLiteral("%1: setup + first paint median %2 ms, budget %3 ms%4\n")
                   .arg(c.name)
                   .arg(median, 0, 'f', 2)
                   .arg(c.budget_ms)
                   .arg(within ? QString() : u"  OVER BUDGET"_s);
    }
    out << (ok ? "within budget\n" : "OVER BUDGET\n");
    services.sfx.shutdown();
    return ok ? 0 : 1;
}
