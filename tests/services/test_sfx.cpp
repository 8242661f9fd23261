/*
 * Checks the sound service from its start to its shutdown. Its sounds are made by a worker and
 * handed over in one queued call, so is_ready() stays false until the event loop of this thread
 * has run. play() emits started() with the name and the level in decibels when it plays a sound,
 * and stays silent before the hand-over, for unknown names and with sound switched off. The tests
 * watch that signal and need no listening.
 */
#include "services/Settings.h"
#include "services/Sfx.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

class TestSfx : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _dir;
    // Each test gets new settings in init(). The service reads them at each request, so they must
    // outlive it: a test's Sfx is a local, gone before cleanup() runs.
    std::unique_ptr<Settings> _settings;

    static bool wait_ready(Sfx &sfx)
    {
        // The signal comes once, so a spy made after it would wait the full ten seconds and fail.
        // It cannot slip in between this check and the spy either, because the hand-over needs the
        // event loop, which first runs in wait().
        if (sfx.is_ready())
            return true;
        QSignalSpy ready(&sfx, &Sfx::ready);
        return ready.wait(10000);
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(_dir.filePath(u"settings.cfg"_s));
        _settings = std::make_unique<Settings>(_dir.filePath(u"settings.cfg"_s));
    }
    void cleanup() { _settings.reset(); }

    void play_before_the_hand_over_is_silent();
    void sounds_arrive_all_at_once();
    void sound_off_plays_nothing();
    void unknown_names_play_nothing();
    void volume_follows_the_decibel_rule_data();
    void volume_follows_the_decibel_rule();
    void a_new_sound_cuts_off_the_last();
    void shutdown_waits_for_the_worker();
    void deleting_before_the_hand_over_is_harmless();
};

void TestSfx::play_before_the_hand_over_is_silent()
{
    Sfx sfx(*_settings);
    QSignalSpy started(&sfx, &Sfx::started);
    // The hand-over is a queued call, so it cannot have arrived before the event loop runs.
    QVERIFY(!sfx.is_ready());
    sfx.play(u"click"_s);
    sfx.play(u"complete"_s);
    QCOMPARE(started.count(), 0);
    // The names are known from the start, before there are samples for them, so has_sound() does
    // not tell whether a sound can be played yet.
    for (const QString &name : {u"click"_s, u"correct"_s, u"wrong"_s, u"complete"_s, u"unlock"_s})
        QVERIFY(sfx.has_sound(name));
    QVERIFY(!sfx.has_sound(u"boom"_s));
    QVERIFY(wait_ready(sfx));
}

void TestSfx::sounds_arrive_all_at_once()
{
    Sfx sfx(*_settings);
    QSignalSpy ready(&sfx, &Sfx::ready);
    QSignalSpy started(&sfx, &Sfx::started);
    // One ready() covers the whole set; the six plays below would not all start if sounds came in
    // one by one.
    QVERIFY(ready.wait(10000));
    QCOMPARE(ready.count(), 1);
    for (const QString &name : {u"click"_s, u"correct"_s, u"wrong"_s, u"complete"_s, u"unlock"_s, u"tick"_s})
        sfx.play(name);
    QCOMPARE(started.count(), 6);
    QCOMPARE(started[3][0].toString(), u"complete"_s);
}

void TestSfx::sound_off_plays_nothing()
{
    _settings->set_value(Settings::SFX_ENABLED, false);
    Sfx sfx(*_settings);
    QVERIFY(wait_ready(sfx));
    QSignalSpy started(&sfx, &Sfx::started);
    sfx.play(u"correct"_s);
    QCOMPARE(started.count(), 0);
    // Switching sound off silences the service but does not take its sounds away, so the next
    // request after switching it on again plays at once.
    QVERIFY(sfx.has_sound(u"correct"_s));
    _settings->set_value(Settings::SFX_ENABLED, true); // read at every request
    sfx.play(u"correct"_s);
    QCOMPARE(started.count(), 1);
}

void TestSfx::unknown_names_play_nothing()
{
    Sfx sfx(*_settings);
    QVERIFY(wait_ready(sfx));
    QSignalSpy started(&sfx, &Sfx::started);
    sfx.play(u"boom"_s);
    sfx.play(QString());
    QCOMPARE(started.count(), 0);
}

void TestSfx::volume_follows_the_decibel_rule_data()
{
    QTest::addColumn<QVariant>("preference");
    QTest::addColumn<double>("db");
    QTest::addColumn<double>("linear");
    // The logarithm of zero is minus infinity, so silence has no finite level.
    const double silent = -std::numeric_limits<double>::infinity();
    QTest::newRow("default 0.8") << QVariant() << 20 * std::log10(0.8) << 0.8;
    QTest::newRow("full") << QVariant(1.0) << 0.0 << 1.0;
    // Values are held to the range from 0 to 1 before the conversion: 1.5 plays as 1.0, at 0 dB,
    // and -0.3 as silence.
    QTest::newRow("above full is full") << QVariant(1.5) << 0.0 << 1.0;
    QTest::newRow("half") << QVariant(0.5) << 20 * std::log10(0.5) << 0.5;
    QTest::newRow("zero is silence") << QVariant(0.0) << silent << 0.0;
    QTest::newRow("negative is silence") << QVariant(-0.3) << silent << 0.0;
    QTest::newRow("whole number one") << QVariant(1) << 0.0 << 1.0;
}

void TestSfx::volume_follows_the_decibel_rule()
{
    QFETCH(QVariant, preference);
    QFETCH(double, db);
    QFETCH(double, linear);
    if (preference.isValid())
        _settings->set_value(Settings::SFX_VOLUME, preference);
    Sfx sfx(*_settings);
    QVERIFY(wait_ready(sfx));
    QSignalSpy started(&sfx, &Sfx::started);
    sfx.play(u"unlock"_s);
    QCOMPARE(started.count(), 1);
    const double played = started[0][1].toDouble();
    // Infinity minus infinity is not a number, so the comparison by difference below could not
    // pass for silence.
    if (std::isinf(db))
        QVERIFY(std::isinf(played) && played < 0);
    else
        QVERIFY2(std::abs(played - db) < 1e-9, qPrintable(QString::number(played)));
    QVERIFY(std::abs(Sfx::output_volume(_settings->sfx_volume()) - linear) < 1e-9);
    // The default is also checked against a written-out number, 20 x log10(0.8) = -1.9382, so that
    // the test does not rest on its own formula alone.
    if (!preference.isValid())
        QVERIFY(std::abs(played - -1.9382) < 1e-3);
}

void TestSfx::a_new_sound_cuts_off_the_last()
{
    Sfx sfx(*_settings);
    QVERIFY(wait_ready(sfx));
    QSignalSpy started(&sfx, &Sfx::started);
    sfx.play(u"click"_s);
    // The second request comes while the first sound may still be playing; it has to start anew
    // and must not be dropped.
    sfx.play(u"click"_s);
    QCOMPARE(started.count(), 2);
}

void TestSfx::shutdown_waits_for_the_worker()
{
    Sfx sfx(*_settings);
    // Called right after construction, so the worker is most likely still busy and shutdown() has
    // to wait for it.
    sfx.shutdown();
    // The worker has finished and posted its one hand-over; delivering it needs no more waiting.
    QCoreApplication::processEvents();
    QVERIFY(sfx.is_ready());
    QSignalSpy started(&sfx, &Sfx::started);
    sfx.play(u"wrong"_s);
    QCOMPARE(started.count(), 1);
}

void TestSfx::deleting_before_the_hand_over_is_harmless()
{
    // How far the worker has got at the deletion varies from run to run; five rounds give more
    // chances to hit an awkward moment.
    for (int i = 0; i < 5; ++i) {
        auto sfx = std::make_unique<Sfx>(*_settings);
        sfx->play(u"click"_s);
        sfx.reset();
        QCoreApplication::processEvents(); // a hand-over to the deleted service must go nowhere
    }
    // A service made after the deletions must still get its own hand-over.
    Sfx survivor(*_settings);
    QVERIFY(wait_ready(survivor));
}

QTEST_MAIN(TestSfx)
#include "test_sfx.moc"
