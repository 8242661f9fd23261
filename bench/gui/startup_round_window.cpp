// The game's window on a round: the question screen of a stage opened directly (the developer
// options' preview, on files of its own), every choice question answered with its first option
// until the result screen stands. Reports "first-frame" at the window's first paint and
// "round-over" once the result screen is on display.
#include "FirstPaint.h"
#include "app/ScreenTable.h"
#include "services/Sfx.h"
#include "shell/DeveloperOptions.h"
#include "shell/LaunchOptions.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/ThemeBuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTextStream>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Zentorra"_s);
    QApplication::setOrganizationName(u"Zentorra"_s);
    Services services(LaunchOptions::read(QCoreApplication::arguments(), true));
    ScreenTable::add_to(services.router.screens());
    ThemeBuilder::install(app);
    MainWindow window(services.router);
    FirstPaint first_paint;
    app.installEventFilter(&first_paint);
    QObject::connect(&window, &MainWindow::first_frame, &services.sfx, &Sfx::open_output,
                     Qt::QueuedConnection);
    window.show();
    services.developer().open_first_screen(services, [](int status) { QCoreApplication::exit(status); });

    QTimer answer;
    bool over = false;
    QObject::connect(&answer, &QTimer::timeout, &app, [&] {
        if (services.router.current() == u"result"_s) {
            if (!over)
                QTextStream(stdout) << "round-over" << Qt::endl;
            over = true;
            return;
        }
        const auto buttons = window.findChildren<QAbstractButton *>(u"Option_0"_s);
        for (QAbstractButton *option : buttons) {
            if (option->isVisible() && option->isEnabled()) {
                option->click();
                break;
            }
        }
    });
    answer.start(400);
    const int code = app.exec();
    services.sfx.shutdown();
    return code;
}
