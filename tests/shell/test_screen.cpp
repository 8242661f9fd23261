/*
 * Drives screens through the router of a TestServices and checks what a screen may rely on: its
 * on-display handle turns false once it is replaced, navigation asked for in a constructor takes
 * effect, and the end of a change is reported when the router is idle. Two small Screen subclasses
 * act as probes, registered under a name and opened by it. Changes finish on the event loop, so
 * those tests poll instead of checking at once. Parameter reading and service configuration are
 * checked without navigating.
 */
#include "TestServices.h"
#include "core/ContentRoot.h"
#include "services/Backend.h"
#include "services/Clock.h"
#include "shell/Router.h"
#include "shell/Screen.h"
#include "ui/ThemeBuilder.h"

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Waits on a timer, then reports whether it was still on display.
class WaitingScreen : public Screen {
    Q_OBJECT
public:
    using Screen::Screen;

    QCoro::Task<> wait_then_report()
    {
        // Taken before the wait, while the screen is still there. After the wait the body uses
        // only this local and a static, so it can report even when the screen has been replaced.
        const OnDisplay on_display = this->on_display();
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(10);
        co_await timer;
        last_report = bool(on_display) ? 1 : 0;
    }
    // -1 until a report arrives, then 1 for still on display or 0 for replaced. Static, so the
    // test can read it without the screen.
    static inline int last_report = -1;
};

// Asks for the next screen while it is being made, as a screen that only redirects would.
class RedirectingScreen : public Screen {
    Q_OBJECT
public:
    RedirectingScreen(Services &services, const QVariantMap &params) : Screen(services, params)
    {
        redirect(text_param(u"to"_s, u"plain"_s));
    }

private:
    // Takes the text by value: the coroutine keeps its own copy across the wait, when the
    // constructor's temporary is gone.
    QCoro::Task<> redirect(QString to)
    {
        // The constructor runs inside the change that makes this screen, so the replacement has to
        // wait until that change is over.
        co_await services().router.settled();
        services().router.replace(to);
    }
};

class ParamScreen : public Screen {
    Q_OBJECT
public:
    using Screen::Screen;
    using Screen::text_param;
    using Screen::whole_param;
};

} // namespace

class TestScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }

    void on_display_turns_false_once_replaced_data();
    void on_display_turns_false_once_replaced();
    void navigation_from_a_constructor_waits_for_the_change();
    void change_finished_comes_once_no_longer_busy();
    void parameters_fall_back_to_the_screen_defaults_data();
    void parameters_fall_back_to_the_screen_defaults();
    void test_services_never_read_the_repository_configuration();
};

void TestScreen::on_display_turns_false_once_replaced_data()
{
    QTest::addColumn<bool>("leave");
    QTest::newRow("stays") << false;
    QTest::newRow("replaced meanwhile") << true;
}

void TestScreen::on_display_turns_false_once_replaced()
{
    QFETCH(bool, leave);
    TestServices s;
    s->router.screens().add<WaitingScreen>(u"waiting"_s);
    s->router.screens().add<Screen>(u"plain"_s);
    auto *screen = s.open_as<WaitingScreen>(u"waiting"_s);
    QVERIFY(screen);
    // The static outlives a row: without this, the 1 left by "stays" would end the wait below at
    // once in "replaced meanwhile".
    WaitingScreen::last_report = -1;
    // The task runs up to its timer before this returns, so the handle is held before the
    // replacement. The dropped task goes on by itself.
    screen->wait_then_report();
    if (leave)
        s->router.replace(u"plain"_s);
    QTRY_VERIFY(WaitingScreen::last_report != -1);
    QCOMPARE(WaitingScreen::last_report, leave ? 0 : 1);
}

void TestScreen::navigation_from_a_constructor_waits_for_the_change()
{
    TestServices s;
    s->router.screens().add<RedirectingScreen>(u"redirect"_s);
    s->router.screens().add<Screen>(u"plain"_s);
    s.show_stage();
    s->router.go_root(u"redirect"_s, {{u"to"_s, u"plain"_s}}, false);
    QTRY_COMPARE(s->router.current(), u"plain"_s);
    QVERIFY(s.settle());
    // The redirect took the screen's place, so there is nothing to go back to.
    QCOMPARE(s->router.history_size(), 0);
}

void TestScreen::change_finished_comes_once_no_longer_busy()
{
    TestServices s;
    s->router.screens().add<Screen>(u"plain"_s);
    s.show_stage();
    QList<bool> busy_at_finish;
    // Records true if the router is still busy or the name is wrong, so a list of one false means
    // one signal, right on both counts.
    connect(&s->router, &Router::change_finished, this,
            [&](const QString &name) { busy_at_finish << (s->router.is_busy() || name != u"plain"_s); });
    QSignalSpy built(&s->router, &Router::screen_changed);
    s->router.go_root(u"plain"_s);
    QVERIFY(busy_at_finish.isEmpty());
    QTRY_COMPARE(busy_at_finish, QList<bool>{false});
    QCOMPARE(built.count(), 1);
}

void TestScreen::parameters_fall_back_to_the_screen_defaults_data()
{
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("stage");
    QTest::newRow("given") << QVariantMap{{u"section"_s, u"math"_s}, {u"stage"_s, 4}} << u"math"_s << 4;
    QTest::newRow("absent") << QVariantMap() << u"logic"_s << 1;
    // 3.9 gives 3: the fraction is dropped, not rounded.
    QTest::newRow("a real stage is cut") << QVariantMap{{u"stage"_s, 3.9}} << u"logic"_s << 3;
    QTest::newRow("wrong types") << QVariantMap{{u"section"_s, 7}, {u"stage"_s, u"four"_s}} << u"logic"_s
                                 << 1;
    // 1e12 is above the largest int, 2147483647, so the default 1 is expected rather than a
    // clamped or wrapped value.
    QTest::newRow("out of range") << QVariantMap{{u"stage"_s, 1e12}} << u"logic"_s << 1;
}

void TestScreen::parameters_fall_back_to_the_screen_defaults()
{
    QFETCH(QVariantMap, params);
    QFETCH(QString, section);
    QFETCH(int, stage);
    TestServices s;
    ParamScreen screen(*s, params);
    QCOMPARE(screen.text_param(u"section"_s, u"logic"_s), section);
    QCOMPARE(screen.whole_param(u"stage"_s, 1), stage);
}

void TestScreen::test_services_never_read_the_repository_configuration()
{
    // A developer who plays online keeps a config/backend.cfg in the repository; the content root of
    // a test has data and assets but no config/, whatever the repository holds.
    TestServices s;
    QVERIFY(!QFile::exists(ContentRoot::file(u"config/backend.cfg"_s)));
    QVERIFY(QFile::exists(ContentRoot::file(u"data/sections.json"_s)));
    QVERIFY(QFile::exists(ContentRoot::file(u"assets/icons/cross.png"_s)));
    QVERIFY(!s->backend.is_configured());

    BackendConfig gateway;
    gateway.url = u"http://127.0.0.1:9"_s;
    gateway.anon_key = u"key"_s;
    TestServices::Setup setup;
    setup.backend = gateway;
    TestServices online(std::move(setup));
    QVERIFY(online->backend.is_configured());
}

QTEST_MAIN(TestScreen)
#include "test_screen.moc"
