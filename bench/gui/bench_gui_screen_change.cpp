// Measures a screen change's own work: building a typical screen (frame, header, a card of texts,
// a column of buttons) and the two frames the router waits for, without the fades.
#include "services/DataDir.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/ScreenKit.h"
#include "ui/ThemeBuilder.h"
#include "ui/UITokens.h"
#include "ui/Variation.h"
#include "ui/components/ScreenHeader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int CHANGES = 40;
constexpr double BUDGET_MS = 16;

// Shaped like the game's code-built screens: the kit's frame and the usual parts in its column.
class TypicalScreen : public Screen {
public:
    TypicalScreen(Services &services, const QVariantMap &params) : Screen(services, params)
    {
        QWidget *main = ScreenKit::frame(this, UITokens::BG_MAIN, QColor(0xF1, 0xED, 0xFF), 640, 41);
        auto *column = qobject_cast<QVBoxLayout *>(main->layout());
        auto *header = new ScreenHeader;
        header->set_player(services.player);
        header->set_title_key(u"SETTINGS_TITLE"_s);
        column->addWidget(header);
        column->addWidget(ScreenKit::label(u"RESULT_PASSED"_s, u"TitleLabel"_s));
        auto *card = new QFrame;
        Variation::set(card, u"Card"_s);
        auto *inside = new QVBoxLayout(card);
        for (const QString &key :
             {u"RESULT_CORRECT"_s, u"RESULT_WRONG"_s, u"RESULT_POINTS"_s, u"RESULT_BONUS"_s})
            inside->addWidget(ScreenKit::label(key));
        column->addWidget(card);
        column->addWidget(ScreenKit::button(u"Next"_s, u"RESULT_NEXT"_s, u"AccentButton"_s, u"next"_s));
        column->addWidget(ScreenKit::button(u"Replay"_s, u"RESULT_REPLAY"_s, u"TealButton"_s, u"return"_s));
        column->addWidget(
            ScreenKit::button(u"Stages"_s, u"RESULT_STAGES"_s, u"GhostButton"_s, u"menuGrid"_s));
        column->addStretch(1);
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "*=false");
    QApplication app(argc, argv);
    ThemeBuilder::install(app);
    QTemporaryDir data;
    DataDir::set_path(data.path());
    Services services;
    services.router.screens().add<TypicalScreen>(u"typical"_s);
    MainWindow window(services.router);
    window.show();

    QList<double> times;
    QElapsedTimer clock;
    QObject::connect(&services.router, &Router::screen_changed, &app,
                     [&] { times << clock.nsecsElapsed() / 1e6; });
    for (int i = 0; i < CHANGES + 1; ++i) {
        clock.start();
        services.router.go_root(u"typical"_s, {}, false);
        while (services.router.is_busy())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The old screen's deferred deletion, outside the figure: processEvents() called from outside any
        // event loop leaves deleteLater() undone, and the screens would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    times.removeFirst(); // the first build loads fonts and icons once for the whole run
    std::sort(times.begin(), times.end());
    const double median = times.at(times.size() / 2);
    const double worst = times.last();
    QTextStream out(stdout);
    out << QStringLiteral("screen change (build plus two frames): median %1 ms, worst %2 ms, budget %3 ms\n")
               .arg(median, 0, 'f', 2)
               .arg(worst, 0, 'f', 2)
               .arg(BUDGET_MS);
    const bool ok = median <= BUDGET_MS;
    out << (ok ? "within budget\n" : "OVER BUDGET\n");
    services.sfx.shutdown();
    return ok ? 0 : 1;
}
