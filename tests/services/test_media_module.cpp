#include "services/MediaModule.h"
#include "services/SoundBackend.h"
#include "services/SoundSynth.h"
#include "services/SpeechEngine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtTest>

using namespace Qt::StringLiterals;

// Sound comes from a module loaded at run time; a build tree lays it out where the
// installed game looks for it.
class TestMediaModule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void a_build_tree_has_the_module_where_the_installed_game_looks();
    void the_module_gives_an_output_or_says_why_not();
    void the_module_gives_a_speech_engine_or_says_why_not();
};

void TestMediaModule::a_build_tree_has_the_module_where_the_installed_game_looks()
{
    const QStringList candidates = MediaModule::candidates();
    QVERIFY(!candidates.isEmpty());
    QVERIFY2(candidates.first().startsWith(QCoreApplication::applicationDirPath() + u'/'),
             qPrintable(candidates.first()));
    QVERIFY2(QFileInfo::exists(candidates.first()), qPrintable(candidates.first()));
    QObject *backend = MediaModule::backend();
    QVERIFY(backend);
    QVERIFY(qobject_cast<SoundBackend *>(backend));
    // Loaded once: every caller shares the same backend.
    QCOMPARE(MediaModule::backend(), backend);
}

void TestMediaModule::the_module_gives_an_output_or_says_why_not()
{
    auto *backend = qobject_cast<SoundBackend *>(MediaModule::backend());
    QVERIFY(backend);
    QString why;
    const std::unique_ptr<SoundOutput> output = backend->open_output(SoundSynth::RATE, &why);
    if (!output) {
        // Test machines have no sound card: the reason is told instead.
        QVERIFY(!why.isEmpty());
        return;
    }
    output->play(QByteArray(SoundSynth::RATE / 10 * 2, '\0'), 0.5);
    output->stop();
}

// Tests reach no speech server (the test environment points the client elsewhere): the engine
// then says why it cannot speak rather than failing later, or hanging.
void TestMediaModule::the_module_gives_a_speech_engine_or_says_why_not()
{
    auto *backend = qobject_cast<SpeechBackend *>(MediaModule::backend());
    QVERIFY(backend);
    bool told = false;
    QString reason;
    std::unique_ptr<SpeechEngine> engine;
    backend->open_speech({u"en"_s}, [&](std::unique_ptr<SpeechEngine> opened, const QString &why) {
        told = true;
        engine = std::move(opened);
        reason = why;
    });
    QVERIFY(QTest::qWaitFor([&told] { return told; }, 10000));
    if (!engine) {
        QVERIFY(!reason.isEmpty());
        qInfo().noquote() << "No speech engine:" << reason;
        return;
    }
    QVERIFY(reason.isEmpty());
    engine->stop();
}

QTEST_MAIN(TestMediaModule)
#include "test_media_module.moc"
