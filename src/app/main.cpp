#include "app/ScreenTable.h"
#include "core/ContentRoot.h"
#include "services/Ads.h"
#include "services/Clock.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "services/Speech.h"
#include "shell/DeveloperOptions.h"
#include "shell/DriverBridge.h"
#include "shell/HouseAd.h"
#include "shell/LaunchOptions.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "shell/ShellLog.h"
#include "shell/UiScale.h"
#include "shell/WindowPlace.h"
#include "ui/ThemeBuilder.h"

#include <QApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    const LaunchOptions::Map given = LaunchOptions::parse(LaunchOptions::from_argv(argc, argv));
    UiScale::apply(LaunchOptions::ui_scale(given), argc, argv, MainWindow::CANVAS);
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Zentorra"_s);
    QApplication::setOrganizationName(u"Zentorra"_s);
    QApplication::setApplicationVersion(QStringLiteral(ZENTORRA_VERSION));
    // Ties the window to its desktop entry (and so to its icon) where the window system asks by id.
    QApplication::setDesktopFileName(QStringLiteral(ZENTORRA_APP_ID));
    // Without its content the game has nothing to play: it says where it looked and stops, rather
    // than playing from anywhere else.
    if (const QString problem = ContentRoot::problem(ContentRoot::resolve(given.value(u"content"_s)));
        !problem.isEmpty()) {
        QTextStream(stderr) << "zentorra: " << problem << Qt::endl;
        return 1;
    }
    // The services choose the content root, where the theme finds the game's font.
    Services services;
    ScreenTable::add_to(services.router.screens());
    ThemeBuilder::install(app);
    // Which content the game plays tells an installed game apart from one run from its source tree.
    qCInfo(lc_shell).noquote() << "Content root:" << ContentRoot::path();
    MainWindow window(services.router);
    QObject::connect(&window, &MainWindow::quit_requested, &app, &QApplication::quit);
    HouseAd house_ad(services.ads, services.router, services.settings, services.clock,
                     services.options().ads_enabled);
    // For measuring start-up: report the first painted frame on standard output.
    if (given.contains(u"report-first-frame"_s)) {
        QObject::connect(&window, &MainWindow::first_frame, &app,
                         [] { QTextStream(stdout) << "first-frame" << Qt::endl; });
    }
    // The audio output opens once the first frame is out, not before it.
    QObject::connect(&window, &MainWindow::first_frame, &services.sfx, &Sfx::open_output,
                     Qt::QueuedConnection);
    // So does the speech engine, which may take a moment to reach its speech server.
    QObject::connect(&window, &MainWindow::first_frame, &services.speech, &Speech::open_engine,
                     Qt::QueuedConnection);
    // A size asked for on the command line is for this run alone; otherwise the window opens where
    // the player left it.
    if (const auto size = LaunchOptions::window_size(given))
        window.resize(*size);
    else
        WindowPlace::follow(window, MainWindow::CANVAS);
    window.show();
    const auto quit = [](int status) { QCoreApplication::exit(status); };
    services.developer().open_first_screen(services, quit);
    // An outside driver takes over once the first screen is asked for (developer modes only).
    const std::unique_ptr<DriverBridge> driver = DriverBridge::start(services, quit);
    const int code = app.exec();
    services.sfx.shutdown();
    return code;
}
