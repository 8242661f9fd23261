// The game's start-up as the game makes it, with the main menu as the first screen, reporting the
// window's first paint.
#include "FirstPaint.h"
#include "app/ScreenTable.h"
#include "services/Sfx.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/ThemeBuilder.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Zentorra"_s);
    QApplication::setOrganizationName(u"Zentorra"_s);
    ThemeBuilder::install(app);
    Services services;
    ScreenTable::add_to(services.router.screens());
    MainWindow window(services.router);
    FirstPaint first_paint;
    app.installEventFilter(&first_paint);
    window.show();
    services.router.go_root(u"main_menu"_s, {}, false);
    const int code = app.exec();
    services.sfx.shutdown();
    return code;
}
