/*
 * Opens a window on the kit page or, when --page names a known widget, on the answer page. Scale,
 * theme and language are applied before the window is built. The router's screen_changed signal
 * then triggers the optional dialog, toast and screenshot, and the result of saving the screenshot
 * becomes the exit code.
 */
#include "AnswerGalleryPage.h"
#include "GalleryPage.h"
#include "services/LocaleManager.h"
#include "services/Sfx.h"
#include "shell/LaunchOptions.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "shell/UiScale.h"
#include "ui/ThemeBuilder.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

// zentorra-gallery [--lang=ar|tr|en] [--shot=OUT.png] [--dialog] [--toast] [--size=WxH]
//                  [--ui-scale=X] [--data-dir=DIR] [--content=DIR]
//                  [--page=choice|input|letters|difference] (the answer widgets instead of the kit)
int main(int argc, char **argv)
{
    // Read from argv, because the scale has to be settled before a QApplication exists to ask.
    const LaunchOptions::Map given = LaunchOptions::parse(LaunchOptions::from_argv(argc, argv));
    UiScale::apply(LaunchOptions::ui_scale(given), argc, argv, MainWindow::CANVAS);
    QApplication app(argc, argv);
    ThemeBuilder::install(app);

    Services services;
    if (given.contains(u"lang"_s))
        services.locale.apply(given.value(u"lang"_s), false);
    services.router.screens().add<GalleryPage>(u"gallery"_s);
    services.router.screens().add<AnswerGalleryPage>(u"answers"_s);
    MainWindow window(services.router);
    QObject::connect(&window, &MainWindow::quit_requested, &app, &QApplication::quit);
    const QStringList size = given.value(u"size"_s, u"1500x2300"_s).split(u'x');
    // A size without an "x" has no second part, and toInt() turns the empty string into 0.
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    window.show();
    if (AnswerGalleryPage::PAGES.contains(given.value(u"page"_s)))
        services.router.go_root(u"answers"_s, {{u"page"_s, given.value(u"page"_s)}}, false);
    else
        services.router.go_root(u"gallery"_s, {}, false);

    // Connected after go_root(), so it reacts only to changes reported from here on.
    QObject::connect(&services.router, &Router::screen_changed, &app, [&] {
        if (given.contains(u"dialog"_s))
            services.router.confirm(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, {});
        if (given.contains(u"toast"_s))
            services.router.toast(u"CONNECTION_LOST"_s);
        if (!given.contains(u"shot"_s))
            return;
        // Long enough for the dialog's entrance and the toast's fade-in to finish.
        QTimer::singleShot(800, &app, [&] {
            const bool saved = window.grab().save(given.value(u"shot"_s));
            app.exit(saved ? 0 : 1);
        });
    });
    const int code = app.exec();
    // Runs after the event loop has ended but while the services and the application still exist.
    services.sfx.shutdown();
    return code;
}
