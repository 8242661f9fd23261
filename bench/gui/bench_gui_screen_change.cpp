// Measures a screen change's own work: building a typical screen (frame, header, a card of texts,
// a column of buttons) and the two frames the router waits for, without the fades, in the canvas's
// window, a phone's (at half the scale) and a full desktop's.
#include "services/DataDir.h"
#include "services/Player.h"
#include "services/Sfx.h"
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

    QTextStream out(stdout);
    bool ok = true;
    for (const QSize &size : {QSize(720, 1280), QSize(360, 640), QSize(1920, 1080)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        QList<double> times;
        QElapsedTimer clock;
        const auto changed = QObject::connect(&services.router, &Router::screen_changed, &app,
                                              [&] { times << clock.nsecsElapsed() / 1e6; });
        for (int i = 0; i < CHANGES + 1; ++i) {
            clock.start();
            services.router.go_root(u"typical"_s, {}, false);
            while (services.router.is_busy())
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            // The old screen's deferred deletion, outside the figure: processEvents() called from outside
            // any event loop leaves deleteLater() undone, and the screens would pile up.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QObject::disconnect(changed);
        times.removeFirst(); // the first build at a size loads fonts and icons at that size
        std::sort(times.begin(), times.end());
        const double median = times.at(times.size() / 2);
        out << QStringLiteral("screen change at %1x%2 (build plus two frames): median %3 ms, worst %4 ms, "
                              "budget %5 ms\n")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(median, 0, 'f', 2)
                   .arg(times.last(), 0, 'f', 2)
                   .arg(BUDGET_MS);
        ok = ok && median <= BUDGET_MS;
    }
    out << (ok ? "within budget\n" : "OVER BUDGET\n");
    services.sfx.shutdown();
    return ok ? 0 : 1;
}
