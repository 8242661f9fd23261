/*
 * Checks the real Clock against Qt's own timers and QDateTime, and FakeClock against exact
 * numbers. Each slot makes its own clock and runs the sleep coroutine to its end with
 * QCoro::waitFor, which spins a nested event loop, so queued timers can still fire during a wait.
 */
#include "FakeClock.h"
#include "services/Clock.h"

#include <QCoroTask>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

// The real clock really waits (on the event loop, not by blocking it); the fake one records.
class TestBackendClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void real_sleep_waits_on_the_event_loop();
    void real_time_readings();
    void fake_clock_records_and_advances();
};

void TestBackendClock::real_sleep_waits_on_the_event_loop()
{
    Clock clock;
    bool other_event_ran = false;
    QTimer::singleShot(0, this, [&other_event_ran] { other_event_ran = true; });
    QElapsedTimer timer;
    timer.start();
    QCoro::waitFor(clock.sleep(0.08));
    QVERIFY(timer.elapsed() >= 75);
    QVERIFY(other_event_ran);
    timer.restart();
    QCoro::waitFor(clock.sleep(-1.0)); // a negative wait is no wait
    QVERIFY(timer.elapsed() < 1000);
}

void TestBackendClock::real_time_readings()
{
    Clock clock;
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const qint64 now = clock.unix_seconds();
    // Bracketed by two system readings, so a second that ticks over in between does not fail the
    // test.
    QVERIFY(now >= before && now <= QDateTime::currentSecsSinceEpoch());
    const qint64 first = clock.monotonic_ms();
    QCoro::waitFor(clock.sleep(0.02));
    QVERIFY(clock.monotonic_ms() >= first + 15);
}

void TestBackendClock::fake_clock_records_and_advances()
{
    FakeClock clock;
    clock.set_unix_seconds(1000);
    QCoro::waitFor(clock.sleep(1.5));
    QCoro::waitFor(clock.sleep(0.6));
    QCOMPARE(clock.waits(), (QList<double>{1.5, 0.6}));
    QCOMPARE(clock.monotonic_ms(), 2100);
    // 1000 s plus 2100 ms is 1002.1 s, and the reading drops the fraction.
    QCOMPARE(clock.unix_seconds(), 1002);
}

QTEST_MAIN(TestBackendClock)
#include "test_backend_clock.moc"
