#include "services/MediaModule.h"
#include "services/Settings.h"
#include "services/Speech.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The game's voice through the machine's real engine: Qt TextToSpeech over a speech-dispatcher this
// test starts on a socket of its own, speaking with espeak-ng into ALSA's null device (test machines
// have no sound card). Everything it starts is gone when it ends.
class TestSpeechServer : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _dir;
    QProcess _server;
    std::unique_ptr<Settings> _settings;
    std::unique_ptr<Speech> _speech;

    QString socket() const { return _dir.filePath(u"speechd.sock"_s); }

    // Processes whose command line names this test's folder: the server and its output modules.
    QStringList ours() const
    {
        QStringList found;
        for (const QString &pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
            QFile cmdline(u"/proc/"_s + pid + u"/cmdline"_s);
            if (pid.toInt() > 0 && cmdline.open(QIODevice::ReadOnly) &&
                cmdline.readAll().contains(_dir.path().toUtf8()))
                found << pid;
        }
        return found;
    }

    void write_configuration()
    {
        QDir(_dir.path()).mkpath(u"conf/modules"_s);
        QFile conf(_dir.filePath(u"conf/speechd.conf"_s));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("LogLevel 1\n"
                   "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                   "DefaultModule espeak-ng\n"
                   "AudioOutputMethod \"alsa\"\n"
                   "AudioALSADevice \"null\"\n");
        conf.close();
        QFile module(_dir.filePath(u"conf/modules/espeak-ng.conf"_s));
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.close();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(_dir.isValid());
        const QString program = QStandardPaths::findExecutable(u"speech-dispatcher"_s);
        QVERIFY2(!program.isEmpty(), "speech-dispatcher is not installed (scripts/setup installs it)");
        write_configuration();
        _server.setProgram(program);
        // In the foreground, so that this test holds it; it would also go by itself a minute after
        // its last client.
        _server.setArguments({u"--run-single"_s, u"--timeout"_s, u"60"_s, u"--communication-method"_s,
                              u"unix_socket"_s, u"--socket-path"_s, socket(), u"--config-dir"_s,
                              _dir.filePath(u"conf"_s), u"--pid-file"_s, _dir.filePath(u"speechd.pid"_s),
                              u"--log-dir"_s, _dir.path()});
        // What it says goes to its log in the test's folder.
        _server.setStandardOutputFile(_dir.filePath(u"speechd.out"_s));
        _server.setStandardErrorFile(_dir.filePath(u"speechd.err"_s));
        _server.start();
        QVERIFY(_server.waitForStarted());
        QVERIFY2(QTest::qWaitFor([this] { return QFile::exists(socket()); }, 10000),
                 "speech-dispatcher made no socket");
        // The engine finds the server through the client library's variable.
        qputenv("SPEECHD_ADDRESS", ("unix_socket:" + socket()).toUtf8());

        _settings = std::make_unique<Settings>(_dir.filePath(u"settings.cfg"_s));
        _speech = std::make_unique<Speech>(*_settings);
        QVERIFY(qobject_cast<SpeechBackend *>(MediaModule::backend()));
        // Opened as the game opens it, without waiting for the engine to come up.
        _speech->set_language(u"en"_s);
        QSignalSpy available(_speech.get(), &Speech::availability_changed);
        _speech->open_engine();
        QVERIFY2(available.wait(20000), "the engine did not come up");
        QVERIFY(_speech->is_available());
    }

    void speaks_a_question_then_is_ready_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("question");
        QTest::newRow("en") << u"en"_s << u"3 + 4 = ?"_s;
        QTest::newRow("tr") << u"tr"_s << u"Hangisi bir meyve?"_s;
        QTest::newRow("ar") << u"ar"_s << u"كم يساوي \u20664 - 2\u2069؟"_s;
    }

    void speaks_a_question_then_is_ready()
    {
        QFETCH(QString, language);
        QFETCH(QString, question);
        _speech->set_language(language);
        QVERIFY2(_speech->is_available(), "espeak-ng has no voice for the language");
        QVERIFY(_speech->voice()->locale.startsWith(language));
        QSignalSpy speaking(_speech.get(), &Speech::speaking_changed);
        _speech->say(question);
        QVERIFY2(QTest::qWaitFor([&speaking] { return speaking.count() >= 1; }, 10000), "never spoke");
        QCOMPARE(speaking.first().first().toBool(), true);
        QVERIFY2(QTest::qWaitFor([this] { return !_speech->is_speaking(); }, 20000), "never finished");
        QCOMPARE(speaking.last().first().toBool(), false);
    }

    void a_stop_cuts_it_short()
    {
        _speech->set_language(u"en"_s);
        QSignalSpy speaking(_speech.get(), &Speech::speaking_changed);
        _speech->say(u"Which one is a fruit? One: apple, two: stone, three: cloud, four: chair."_s);
        QVERIFY(QTest::qWaitFor([this] { return _speech->is_speaking(); }, 10000));
        _speech->stop();
        QVERIFY(!_speech->is_speaking());
        // The engine agrees, and says nothing more of it.
        QTest::qWait(500);
        QVERIFY(!_speech->is_speaking());
    }

    void cleanupTestCase()
    {
        _speech.reset();
        if (_server.state() != QProcess::NotRunning) {
            _server.terminate();
            QVERIFY(_server.waitForFinished(10000));
        }
        QVERIFY2(QTest::qWaitFor([this] { return ours().isEmpty(); }, 10000),
                 qPrintable(u"still running: "_s + ours().join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestSpeechServer)
#include "test_speech_server.moc"
