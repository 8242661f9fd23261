/*
 * Runs the motions of UIFx on bare widgets and reads the result from the FxEffect each motion
 * installs. An animation is a direct child of that effect and carries the motion's kind as its
 * object name, which is how motion() finds it, while fx() gives the effect whose scale, opacity,
 * rotation or offset is compared. The order is fixed: start the motion, fetch its animation, set
 * the time, then read. The check that a still element loses its effect lets real time pass
 * instead.
 */
#include "ui/FxEffect.h"
#include "ui/UIFx.h"

#include <QPointer>
#include <QSequentialAnimationGroup>
#include <QWidget>
#include <QtTest>

// The motions read back at chosen moments: each animation is paused and moved to a time, so the
// checks follow the durations and curves without waiting for them.
class TestUIFx : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void press_squeezes_then_overshoots_back_data();
    void press_squeezes_then_overshoots_back();
    void press_on_removed_element_does_nothing();
    void pop_in_waits_its_delay_invisible();
    void stagger_skips_non_widgets();
    void shake_rocks_through_its_angles_data();
    void shake_rocks_through_its_angles();
    void float_idle_swings_between_its_bounds();
    void still_element_loses_its_effect();
    void foreign_effect_is_left_alone();

private:
    static QAbstractAnimation *motion(QWidget *w, const char *kind)
    {
        // The cast gives null both for a widget without an effect and for one whose effect has
        // another class.
        auto *fx = qobject_cast<FxEffect *>(w->graphicsEffect());
        if (!fx)
            return nullptr;
        auto *a = fx->findChild<QAbstractAnimation *>(QString::fromLatin1(kind), Qt::FindDirectChildrenOnly);
        // Paused so that the running clock can't move the animation between setting a time and
        // reading the value.
        if (a)
            a->pause();
        return a;
    }
    static FxEffect *fx(QWidget *w) { return qobject_cast<FxEffect *>(w->graphicsEffect()); }
};

void TestUIFx::press_squeezes_then_overshoots_back_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("start") << 0 << 1.0 << 1.0;
    // Half of the 60 ms squeeze from 1.0 to 0.93 is 0.965, so the window is 0.001 either side.
    QTest::newRow("halfway down") << 30 << 0.964 << 0.966;
    QTest::newRow("bottom") << 60 << 0.93 << 0.93;
    // This lies 120 ms into the 180 ms return; the wide window only asks that the scale has passed
    // 1.
    QTest::newRow("overshoot") << 60 + 120 << 1.0001 << 1.2;
    QTest::newRow("settled") << 240 << 1.0 << 1.0;
}

void TestUIFx::press_squeezes_then_overshoots_back()
{
    QFETCH(int, ms);
    QFETCH(double, low);
    QFETCH(double, high);
    QWidget w;
    w.resize(100, 40);
    UIFx::press(&w);
    QAbstractAnimation *a = motion(&w, "press");
    QVERIFY(a);
    QCOMPARE(a->totalDuration(), 240);
    a->setCurrentTime(ms);
    const double s = fx(&w)->scale();
    QVERIFY2(s >= low - 1e-9 && s <= high + 1e-9, qPrintable(QString::number(s)));
    QCOMPARE(fx(&w)->pivot(), QPointF(50, 20));
}

void TestUIFx::press_on_removed_element_does_nothing()
{
    // QPointer turns null when its widget is deleted, so press is handed a null here.
    QPointer<QWidget> w = new QWidget;
    delete w;
    UIFx::press(w); // must neither crash nor leave anything behind
    QVERIFY(w.isNull());
}

void TestUIFx::pop_in_waits_its_delay_invisible()
{
    QWidget w;
    w.resize(80, 80);
    UIFx::pop_in(&w, 0.3);
    QAbstractAnimation *a = motion(&w, "pop_in");
    QVERIFY(a);
    QCOMPARE(a->totalDuration(), 300 + 350);
    // 299 is the last millisecond of the 300 ms delay, so the start values must hold right up to
    // it.
    for (int ms : {0, 150, 299}) {
        a->setCurrentTime(ms);
        QCOMPARE(fx(&w)->scale(), 0.7);
        QCOMPARE(fx(&w)->opacity(), 0.0);
    }
    a->setCurrentTime(300 + 200);
    QCOMPARE(fx(&w)->opacity(), 1.0);
    QVERIFY(fx(&w)->scale() > 1.0); // the back curve overshoots before it settles
    a->setCurrentTime(650);
    QCOMPARE(fx(&w)->scale(), 1.0);
}

void TestUIFx::stagger_skips_non_widgets()
{
    QWidget a, b;
    QObject not_a_widget;
    // The plain QObject takes no place in the queue: b starts 35 ms after a, not 70.
    UIFx::stagger_in({&a, &not_a_widget, &b});
    QCOMPARE(motion(&a, "pop_in")->totalDuration(), 350);
    QCOMPARE(motion(&b, "pop_in")->totalDuration(), 35 + 350);
}

void TestUIFx::shake_rocks_through_its_angles_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<double>("angle");
    QTest::newRow("first") << 50 << 0.12;
    QTest::newRow("second") << 100 << -0.12;
    QTest::newRow("third") << 150 << 0.07;
    QTest::newRow("fourth") << 200 << -0.05;
    QTest::newRow("rest") << 250 << 0.0;
    // 75 ms is midway between the 0.12 and -0.12 turning points, hence zero.
    QTest::newRow("between") << 75 << 0.0;
}

void TestUIFx::shake_rocks_through_its_angles()
{
    QFETCH(int, ms);
    QFETCH(double, angle);
    QWidget w;
    UIFx::shake(&w);
    QAbstractAnimation *a = motion(&w, "shake");
    QCOMPARE(a->totalDuration(), 250);
    a->setCurrentTime(ms);
    QVERIFY2(std::abs(fx(&w)->rotation() - angle) < 1e-9, qPrintable(QString::number(fx(&w)->rotation())));
}

void TestUIFx::float_idle_swings_between_its_bounds()
{
    QWidget w;
    UIFx::float_idle(&w, QStringLiteral("position:y"), 8, 1.6);
    QAbstractAnimation *a = motion(&w, "float_offset_y");
    QVERIFY(a);
    QCOMPARE(a->totalDuration(), -1); // for ever
    // One leg between the bounds takes 800 ms, half of the 1.6 s period.
    a->setCurrentTime(800);
    QCOMPARE(fx(&w)->offset_y(), -8.0);
    a->setCurrentTime(1600);
    QCOMPARE(fx(&w)->offset_y(), 8.0);
    a->setCurrentTime(2400);
    QCOMPARE(fx(&w)->offset_y(), -8.0);
    a->setCurrentTime(2000); // sine in-out: halfway in time is halfway in value
    QVERIFY(std::abs(fx(&w)->offset_y()) < 0.01);
    // 18000 ms is 11 periods of 1600 plus 400, the middle of a leg again.
    a->setCurrentTime(1600 + 1600 * 10 + 400); // many swings later, still between the bounds
    QVERIFY(std::abs(fx(&w)->offset_y()) < 0.01);
}

void TestUIFx::still_element_loses_its_effect()
{
    QWidget w;
    w.resize(40, 40);
    UIFx::press(&w);
    QVERIFY(fx(&w));
    // Spins the event loop until the motion has ended by itself, for 2 s at most.
    QTRY_VERIFY_WITH_TIMEOUT(w.graphicsEffect() == nullptr, 2000);
}

void TestUIFx::foreign_effect_is_left_alone()
{
    QWidget w;
    // Setting a new effect on a widget deletes the old one, so an unchanged pointer shows that
    // press replaced nothing.
    auto *other = new QGraphicsOpacityEffect(&w);
    w.setGraphicsEffect(other);
    UIFx::press(&w);
    QCOMPARE(w.graphicsEffect(), other);
}

QTEST_MAIN(TestUIFx)
#include "test_uifx.moc"
