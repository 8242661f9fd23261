#include "GalleryPage.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "shell/UiScale.h"
#include "ui/ThemeBuilder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

using namespace Qt::StringLiterals;

// zentorra-gallery [--lang=ar|tr|en] [--shot=OUT.png] [--dialog] [--toast] [--size=WxH]
int main(int argc, char **argv)
{
    UiScale::apply(argc, argv, MainWindow::CANVAS);
    QApplication app(argc, argv);
    ThemeBuilder::install(app);
    QCommandLineParser args;
    args.addOption({u"lang"_s, u"Language of the texts."_s, u"code"_s});
    args.addOption({u"shot"_s, u"Save the page as a PNG file and quit."_s, u"file"_s});
    args.addOption({u"dialog"_s, u"Open the confirmation dialog."_s});
    args.addOption({u"toast"_s, u"Show a toast."_s});
    args.addOption({u"size"_s, u"Window size in logical pixels."_s, u"WxH"_s, u"1500x2300"_s});
    args.addOption({u"ui-scale"_s, u"UI scale factor."_s, u"factor"_s});
    args.addOption({u"data-dir"_s, u"Data folder."_s, u"dir"_s});
    args.addOption({u"content"_s, u"Content root."_s, u"dir"_s});
    args.process(app);

    Services services;
    if (args.isSet(u"lang"_s))
        services.locale.apply(args.value(u"lang"_s), false);
    services.router.screens().add<GalleryPage>(u"gallery"_s);
    MainWindow window(services.router);
    QObject::connect(&window, &MainWindow::quit_requested, &app, &QApplication::quit);
    const QStringList size = args.value(u"size"_s).split(u'x');
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    window.show();
    services.router.go_root(u"gallery"_s, {}, false);

    QObject::connect(&services.router, &Router::screen_changed, &app, [&] {
        if (args.isSet(u"dialog"_s))
            services.router.confirm(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, {});
        if (args.isSet(u"toast"_s))
            services.router.toast(u"CONNECTION_LOST"_s);
        if (!args.isSet(u"shot"_s))
            return;
        // Long enough for the dialog's entrance and the toast's fade-in to finish.
        QTimer::singleShot(800, &app, [&] {
            const bool saved = window.grab().save(args.value(u"shot"_s));
            app.exit(saved ? 0 : 1);
        });
    });
    const int code = app.exec();
    services.sfx.shutdown();
    return code;
}
