// Shows a choice question, answers it, shows its verdict and then a toast, on a real window of the
// platform's own (xcb under Xvfb), so that Qt's AT-SPI bridge carries what the game announces. Prints
// each text it expects a screen reader to hear as "EXPECT <text>" before it is said.
#include "AnswerHost.h"
#include "TestServices.h"
#include "services/Translations.h"
#include "shell/Router.h"
#include "ui/answers/ChoiceAnswers.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <QtTest>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void expect(const QString &text)
{
    std::printf("EXPECT %s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// The bridge needs a moment to register the application with the bus before events are heard.
constexpr int SETTLE_MS = 1500;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AnswerHost::prepare(u"en"_s);
    TestServices services;
    AnswerHost host;
    auto *widget = new ChoiceAnswers(host.info());
    host.show(widget, Question(QJsonObject{{u"id"_s, u"c-1"_s},
                                           {u"type"_s, u"choice"_s},
                                           {u"options"_s, QJsonArray{u"Red"_s, u"Blue"_s, u"Green"_s}},
                                           {u"answer"_s, 2}}));
    services.open(u"settings"_s);

    QTimer::singleShot(SETTLE_MS, widget, [widget] {
        QObject::connect(widget, &AnswerWidget::answered, widget,
                         [widget](const QJsonValue &value) { widget->show_feedback(true, value); });
        expect(Translations::text(u"A11Y_RIGHT"_s));
        QTest::keyClick(widget, Qt::Key_3);
    });
    QTimer::singleShot(2 * SETTLE_MS, &app, [&services] {
        expect(Translations::text(u"LEGAL_COMING"_s));
        services->router.toast(u"LEGAL_COMING"_s);
    });
    QTimer::singleShot(3 * SETTLE_MS, &app, &QApplication::quit);
    return app.exec();
}
