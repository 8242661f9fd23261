// Measures the round's screens on the tests' small round content: showing a question (widget setup,
// layout and the first paint) of each kind, laying an open question out again after the window is
// resized to another scale, the clock's work in one frame of a timed question, and building the
// result screen up to its first paint.
#include "Median.h"
#include "RoundFixture.h"
#include "screens/QuestionScreen.h"
#include "screens/ResultScreen.h"
#include "shell/Router.h"
#include "ui/ThemeBuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTextStream>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int RUNS = 15;
constexpr int FRAMES = 2000;

struct Budget {
    QString what;
    double budget_ms;
    QList<double> times;
};

// Lays out and paints the whole stage now, as the next frame would.
void paint_now(Services &s)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    s.router.view()->repaint();
}

// The question at `index` of a stage comes on display when the pause after the answer before it ends.
double show_question(int stage, int index)
{
    RoundFixture::Opened r = RoundFixture::open(stage);
    for (int i = 0; i < index; ++i) {
        RoundFixture::wait_answerable(*r.s);
        RoundFixture::answer(r.screen, true);
        if (i + 1 < index)
            r.pause(true);
    }
    paint_now(r.services());
    QElapsedTimer timer;
    timer.start();
    r.pause(true);
    paint_now(r.services());
    const double ms = timer.nsecsElapsed() / 1e6;
    return r.screen->session->index() == index && r.screen->is_waiting() ? ms : -1;
}

// From the canvas to a laptop's first window (another scale and orientation) and back to a phone's:
// every size set again, the layout and the next frame.
double relayout_after_resize()
{
    RoundFixture::Opened r = RoundFixture::open(RoundFixture::CHOICES);
    RoundFixture::wait_answerable(*r.s);
    QWidget *window = r.services().router.view()->window();
    paint_now(r.services());
    double spent = 0;
    for (const QSize &size : {QSize(720, 680), QSize(360, 640), QSize(720, 1280)}) {
        QElapsedTimer timer;
        timer.start();
        window->resize(size);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::Resize);
        paint_now(r.services());
        spent += timer.nsecsElapsed() / 1e6;
    }
    return r.screen->is_waiting() ? spent / 3 : -1;
}

double clock_frame()
{
    RoundFixture::Opened r = RoundFixture::open(RoundFixture::TIMED);
    RoundFixture::wait_answerable(*r.s);
    qint64 spent = 0;
    QElapsedTimer timer;
    for (int i = 0; i < FRAMES; ++i) {
        r.clock->advance(0.002);
        timer.start();
        r.screen->tick();
        spent += timer.nsecsElapsed();
    }
    return r.screen->is_waiting() ? spent / 1e6 / FRAMES : -1;
}

double build_result()
{
    TestServices s(RoundFixture::setup());
    RoundFixture::write(s.content());
    s.show_stage();
    const QJsonObject summary{{u"section_id"_s, RoundFixture::SECTION},
                              {u"stage"_s, 1},
                              {u"passed"_s, true},
                              {u"stars"_s, 2},
                              {u"correct"_s, 4},
                              {u"wrong"_s, 1},
                              {u"answer_points"_s, 26},
                              {u"stage_bonus"_s, 10},
                              {u"newly_scored"_s, QJsonArray{u"x-1-1"_s}}};
    paint_now(*s);
    QElapsedTimer timer;
    timer.start();
    auto *screen = new ResultScreen(*s, {{u"summary"_s, summary.toVariantMap()}}, s->router.view());
    screen->setGeometry(s->router.view()->rect());
    screen->show();
    paint_now(*s);
    const double ms = timer.nsecsElapsed() / 1e6;
    delete screen;
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "*=false");
    QApplication app(argc, argv);
    ThemeBuilder::install(app);

    QList<Budget> budgets{{u"showing a choice question"_s, 8, {}},
                          {u"showing a typed question"_s, 8, {}},
                          {u"showing a photo difference"_s, 20, {}},
                          {u"laying an open question out again after a resize"_s, 8, {}},
                          {u"clock work of one frame of a timed question"_s, 0.2, {}},
                          {u"result screen build to first paint"_s, 10, {}}};
    const QList<std::function<double()>> runs{[] { return show_question(RoundFixture::CHOICES, 1); },
                                              [] { return show_question(RoundFixture::MIXED, 1); },
                                              [] { return show_question(RoundFixture::MIXED, 4); },
                                              relayout_after_resize,
                                              clock_frame,
                                              build_result};
    for (int i = 0; i < budgets.size(); ++i) {
        runs[i](); // the first run loads fonts, pictures and icons once for the whole process
        for (int n = 0; n < RUNS; ++n)
            budgets[i].times << runs[i]();
    }

    QTextStream out(stdout);
    bool ok = true;
    for (const Budget &b : budgets) {
        const bool failed = std::any_of(b.times.begin(), b.times.end(), [](double t) { return t < 0; });
        const double m = median(b.times);
        const bool within = !failed && m <= b.budget_ms;
        ok = ok && within;
        out << QStringLiteral("%1: median %2 ms, worst %3 ms, budget %4 ms%5\n")
                   .arg(b.what)
                   .arg(m, 0, 'f', 3)
                   .arg(*std::max_element(b.times.begin(), b.times.end()), 0, 'f', 3)
                   .arg(b.budget_ms)
                   .arg(failed   ? u" (the screen did not get there)"_s
                        : within ? QString()
                                 : u" OVER BUDGET"_s);
    }
    out << (ok ? "within budget\n" : "OVER BUDGET\n");
    return ok ? 0 : 1;
}
