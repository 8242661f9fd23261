// Budgets of the screens on the way to a round: the main menu, the section map and the stage map
// each from the router's call to the first painted frame, and one frame of the stage map's glide:
// its own work, and how much of the map the frame repaints.
#include "Median.h"
#include "app/ScreenTable.h"
#include "screens/StageSelectScreen.h"
#include "services/Clock.h"
#include "services/DataDir.h"
#include "services/Player.h"
#include "services/Sfx.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/ThemeBuilder.h"
#include "ui/components/SagaMap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int BUILDS = 15;
constexpr int FRAMES = 60;
constexpr double MENU_BUDGET_MS = 15;
constexpr double STAGE_MAP_BUDGET_MS = 30;
constexpr double FRAME_BUDGET_MS = 1;

// Time that moves only when the benchmark says, so that every glide frame is exactly 1/60 s.
class SteppedClock : public Clock {
public:
    qint64 monotonic_ms() const override { return ms; }
    qint64 ms = 0;
};

double rows_of(const QRegion &region, int width)
{
    qint64 area = 0;
    for (const QRect &r : region)
        area += qint64(r.width()) * r.height();
    return double(area) / std::max(1, width);
}

// The screen built and painted once, as the first frame after the router's call would be.
double build_to_first_paint(Services &services, const QString &name, const QVariantMap &params)
{
    QElapsedTimer timer;
    timer.start();
    services.router.go_root(name, params, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    services.router.view()->repaint();
    const double ms = timer.nsecsElapsed() / 1e6;
    while (services.router.is_busy())
        QCoreApplication::processEvents();
    // The old screen's deferred deletion, outside the figure: processEvents() called from outside any
    // event loop leaves deleteLater() undone, and the screens would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "*=false");
    QApplication app(argc, argv);
    ThemeBuilder::install(app);
    QTemporaryDir data;
    DataDir::set_path(data.path());
    Services::Options options;
    options.data_dir = data.path();
    options.animation_speed = 0;
    auto owned_clock = std::make_unique<SteppedClock>();
    SteppedClock &clock = *owned_clock;
    options.clock = std::move(owned_clock);
    Services services(std::move(options));
    ScreenTable::add_to(services.router.screens());
    services.player.set_nickname(u"Sami"_s);
    for (int stage = 1; stage <= 12; ++stage)
        services.player.debug_set_stars(u"logic"_s, stage, 2);
    MainWindow window(services.router);
    window.resize(MainWindow::CANVAS);
    window.show();
    QCoreApplication::processEvents();

    QTextStream out(stdout);
    bool ok = true;
    const auto report = [&](const QString &what, const QString &name, const QVariantMap &params,
                            double budget) {
        QList<double> times;
        for (int i = 0; i < BUILDS + 1; ++i)
            times << build_to_first_paint(services, name, params);
        const double first = times.takeFirst(); // fonts, pictures and caches load once per run
        const double m = median(times);
        out << QStringLiteral("%1 to first paint: median %2 ms (first %3 ms), budget %4 ms\n")
                   .arg(what)
                   .arg(m, 0, 'f', 2)
                   .arg(first, 0, 'f', 2)
                   .arg(budget);
        ok = ok && m <= budget;
    };
    report(u"main menu"_s, u"main_menu"_s, {}, MENU_BUDGET_MS);
    report(u"section map"_s, u"level_map"_s, {}, MENU_BUDGET_MS);
    report(u"stage map (30 stages, 5 pictures)"_s, u"stage_select"_s, {{u"section"_s, u"logic"_s}},
           STAGE_MAP_BUDGET_MS);

    // A glide at 1000 px/s down the map from its middle, one frame every 1/60 s.
    auto *screen = qobject_cast<StageSelectScreen *>(services.router.screen());
    QScrollBar *bar = screen->scroll_area()->verticalScrollBar();
    SagaMap *map = screen->map();
    bar->setValue(bar->maximum() / 2);
    QCoreApplication::processEvents();
    QWidget *viewport = screen->scroll_area()->viewport();
    const auto send = [&](QEvent::Type type, int y) {
        QMouseEvent event(type, QPointF(60, y), viewport->mapToGlobal(QPointF(60, y)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    int y = 900;
    send(QEvent::MouseButtonPress, y);
    for (int i = 0; i < 30; ++i) {
        clock.ms += 10;
        y -= 10;
        send(QEvent::MouseMove, y);
    }
    send(QEvent::MouseButtonRelease, y);
    QCoreApplication::processEvents();
    QList<double> frame_ms;
    QList<double> painted_rows;
    QList<double> beside_column_rows;
    QList<double> strips;
    QWidget *column = screen->findChild<QWidget *>(u"Main"_s);
    QList<double> repaint_ms;
    for (int frame = 1; frame <= FRAMES && screen->gliding(); ++frame) {
        const int before = bar->value();
        const QRect column_before = column->geometry();
        map->reset_painted();
        clock.ms = std::llround(frame * 1000.0 / 60) + 300;
        QElapsedTimer timer;
        timer.start();
        screen->glide_frame();
        frame_ms << timer.nsecsElapsed() / 1e6;
        timer.restart();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        repaint_ms << timer.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
        painted_rows << rows_of(map->painted(), map->width());
        // The header and the pill are not opaque: wherever they stood or now stand, the map beneath
        // is drawn anew for them to be drawn over it.
        const QRegion under_column = QRegion(column_before) + QRegion(column->geometry());
        beside_column_rows << rows_of(map->painted() - under_column, map->width());
        strips << std::abs(bar->value() - before);
    }
    const double frame_median = median(frame_ms);
    const double rows = median(painted_rows);
    const double strip = median(strips);
    out << QStringLiteral("glide frame's own work: median %1 ms, worst %2 ms, budget %3 ms\n")
               .arg(frame_median, 0, 'f', 3)
               .arg(*std::max_element(frame_ms.begin(), frame_ms.end()), 0, 'f', 3)
               .arg(FRAME_BUDGET_MS);
    // Scrolling shifts the pixels already drawn: the map paints the strip coming into view, and
    // under the floating header and pill, which are drawn over it anew.
    const double beside = median(beside_column_rows);
    out << QStringLiteral(
               "glide frame repaints %1 rows of the map (%2 ms): %3 rows beside the header and the pill "
               "for a strip of %4 rows, and under them %5 rows (%6 x %7 px); visible %8, map %9; bands "
               "drawn %10 times in all; budget: no more than the strip beside the header and the pill\n")
               .arg(rows, 0, 'f', 0)
               .arg(median(repaint_ms), 0, 'f', 2)
               .arg(beside, 0, 'f', 0)
               .arg(strip, 0, 'f', 0)
               .arg(rows - beside, 0, 'f', 0)
               .arg(column->width())
               .arg(column->height())
               .arg(viewport->height())
               .arg(map->height())
               .arg(map->layer_builds());
    ok = ok && frame_median <= FRAME_BUDGET_MS && beside <= strip;
    out << (ok ? "within budget\n" : "OVER BUDGET\n");
    services.sfx.shutdown();
    return ok ? 0 : 1;
}
