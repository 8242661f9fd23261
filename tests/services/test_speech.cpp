/*
 * Exercises the speech service against an engine that records the texts it is given. Tests of the
 * service call start(), which builds it on fresh settings and hands it the engine; they then drive
 * the service and read the outcome from the engine and from the service's signals. Voice choice is
 * also checked on its own, through a static function that needs no service. init() and cleanup()
 * bracket every test and data row, so settings and engine do not carry over.
 */
#include "RecordingSpeech.h"
#include "services/Settings.h"
#include "services/Speech.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// File-level because a Qt message handler is a plain function pointer and cannot carry state of
// its own.
QStringList speech_log;

void keep_speech_lines(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QByteArray(context.category) == "zentorra.sound")
        speech_log << message;
}

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _dir;
    std::unique_ptr<Settings> _settings;
    std::unique_ptr<Speech> _speech;
    // Not owned: it points to the engine handed to the service and is of use only while the
    // service keeps that engine.
    RecordingSpeech *_engine = nullptr;

    // A speech service in the language, over a recording engine with those voices.
    void start(const QString &language, QList<SpeechVoice> voices = RecordingSpeech::espeak_voices())
    {
        _speech = std::make_unique<Speech>(*_settings);
        // Set before the engine arrives, so the voice picked when the engine is handed over is
        // already one for this language.
        _speech->set_language(language);
        auto engine = std::make_unique<RecordingSpeech>(std::move(voices));
        _engine = engine.get();
        _speech->use_engine(std::move(engine));
    }

private Q_SLOTS:
    void init()
    {
        // Some tests change the sound switch and the volume; a file left behind could give the
        // next test those values.
        QFile::remove(_dir.filePath(u"settings.cfg"_s));
        _settings = std::make_unique<Settings>(_dir.filePath(u"settings.cfg"_s));
    }
    void cleanup()
    {
        // The service goes now, since init() replaces the settings object it was built on; the
        // engine pointer must not be used after that.
        _speech.reset();
        _engine = nullptr;
    }

    // Each row gives a voice list, a language and the name that must win. Voices for tk and tt do
    // not match tr, so a shared first letter is not enough, and en_US is understood as well as
    // en-US.
    void picks_the_best_voice_of_the_language_data()
    {
        QTest::addColumn<QList<SpeechVoice>>("voices");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected"); // empty: none
        const QList<SpeechVoice> espeak = RecordingSpeech::espeak_voices();
        QTest::newRow("en: America, base voice") << espeak << u"en"_s << u"English (America)"_s;
        QTest::newRow("tr: not Turkmen, not a variant") << espeak << u"tr"_s << u"Turkish"_s;
        QTest::newRow("ar: base voice") << espeak << u"ar"_s << u"Arabic"_s;
        QTest::newRow("Qt's locale names")
            << QList<SpeechVoice>{{u"b"_s, u"en_GB"_s}, {u"a"_s, u"en_US"_s}} << u"en"_s << u"a"_s;
        QTest::newRow("another locale of the language")
            << QList<SpeechVoice>{{u"Caribbean"_s, u"en-029"_s}} << u"en"_s << u"Caribbean"_s;
        QTest::newRow("main locale before a shorter name")
            << QList<SpeechVoice>{{u"x"_s, u"en-029"_s}, {u"longer"_s, u"en-GB"_s}} << u"en"_s << u"longer"_s;
        QTest::newRow("none for the language")
            << QList<SpeechVoice>{{u"Turkmen"_s, u"tk"_s}, {u"Tatar"_s, u"tt"_s}} << u"tr"_s << QString();
        QTest::newRow("no voices") << QList<SpeechVoice>{} << u"ar"_s << QString();
    }

    void picks_the_best_voice_of_the_language()
    {
        QFETCH(QList<SpeechVoice>, voices);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        const std::optional<SpeechVoice> best = Speech::best_voice(voices, language);
        QCOMPARE(best ? best->name : QString(), expected);
        // The order the engine lists them in decides nothing.
        std::reverse(voices.begin(), voices.end());
        const std::optional<SpeechVoice> again = Speech::best_voice(voices, language);
        QCOMPARE(again ? again->name : QString(), expected);
    }

    void a_language_switch_changes_the_voice_at_once()
    {
        start(u"en"_s);
        QVERIFY(_speech->is_available());
        QCOMPARE(_engine->voice().name, u"English (America)"_s);
        _speech->say(u"Hello"_s);
        QVERIFY(_speech->is_speaking());
        // The spy starts after say(), so the one signal counted is the stop caused by the switch,
        // not the start of speaking.
        QSignalSpy speaking(_speech.get(), &Speech::speaking_changed);
        _speech->set_language(u"ar"_s);
        // What was being said in the old language stops; the next text has the new voice.
        QVERIFY(!_engine->speaking());
        QVERIFY(!_speech->is_speaking());
        QCOMPARE(speaking.count(), 1);
        QCOMPARE(_engine->voice().name, u"Arabic"_s);
        _speech->set_language(u"tr"_s);
        QCOMPARE(_engine->voice().name, u"Turkish"_s);
    }

    // The rows mix a sum with things that must not be read out: direction isolates (U+2066,
    // U+2069), an emoji and markup tags. Digits and signs become words of the row's language, so 3
    // + 4 = ? ends as three plus four equals what.
    void says_the_spoken_form_in_the_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ar") << u"ar"_s << u"\u2066٣ + ٤ = ؟\u2069"_s << u"ثلاثة زائد أربعة يساوي كم"_s;
        QTest::newRow("tr") << u"tr"_s << u"3 + 4 = ? 🎉"_s << u"üç artı dört eşittir kaç"_s;
        QTest::newRow("en") << u"en"_s << u"<b>3</b> + 4 = ?"_s << u"three plus four equals what"_s;
    }

    void says_the_spoken_form_in_the_language()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        start(language);
        _speech->say(text);
        QCOMPARE(_engine->said(), QStringList{expected});
        // A text with nothing to say is not sent at all.
        _speech->say(u"\u2066🎉\u2069"_s);
        QCOMPARE(_engine->said().size(), 1);
    }

    void the_sound_switch_mutes_speech()
    {
        start(u"en"_s);
        QSignalSpy availability(_speech.get(), &Speech::availability_changed);
        _speech->say(u"One"_s);
        QVERIFY(_engine->speaking());
        // Switching the sound off must act on a text in progress as well as on later ones: One is
        // cut off, and Two does not reach the engine.
        _settings->set_value(Settings::SFX_ENABLED, false);
        QVERIFY(!_engine->speaking());
        QVERIFY(!_speech->is_available());
        QCOMPARE(availability.count(), 1);
        _speech->say(u"Two"_s);
        QCOMPARE(_engine->said(), QStringList{u"One"_s});
        _settings->set_value(Settings::SFX_ENABLED, true);
        QVERIFY(_speech->is_available());
        _speech->say(u"Three"_s);
        QCOMPARE(_engine->last_said(), u"Three"_s);
    }

    // The first value is set before the service exists and must be picked up at the start; the
    // second must reach an engine already in use.
    void speaks_at_the_sound_volume()
    {
        _settings->set_value(Settings::SFX_VOLUME, 0.5);
        start(u"en"_s);
        QCOMPARE(_engine->volume(), 0.5);
        _settings->set_value(Settings::SFX_VOLUME, 0.25);
        QCOMPARE(_engine->volume(), 0.25);
    }

    void follows_the_engine_from_speaking_to_ready()
    {
        start(u"tr"_s);
        QSignalSpy speaking(_speech.get(), &Speech::speaking_changed);
        _speech->say(u"Bir"_s);
        _engine->finish();
        QCOMPARE(speaking.count(), 2);
        QCOMPARE(speaking.at(0).at(0).toBool(), true);
        QCOMPARE(speaking.at(1).at(0).toBool(), false);
        QVERIFY(!_speech->is_speaking());
    }

    // Without an engine, or without a voice for the language, nothing is available, saying is
    // harmless, and the log says why once.
    void absence_is_silent_and_told_once()
    {
        speech_log.clear();
        const auto previous = qInstallMessageHandler(keep_speech_lines);
        start(u"ar"_s, {{u"English (America)"_s, u"en-US"_s}});
        QVERIFY(!_speech->is_available());
        _speech->say(u"مرحبا"_s);
        QVERIFY(_engine->said().isEmpty());
        _speech->set_language(u"en"_s);
        QVERIFY(_speech->is_available());
        _speech->set_language(u"ar"_s);
        QVERIFY(!_speech->is_available());
        // A second service on the same settings, given a null engine: say() and stop() must return
        // without effect, and no further line may reach the log.
        Speech without(*_settings);
        without.set_language(u"en"_s);
        without.use_engine(nullptr);
        without.say(u"Hello"_s);
        without.stop();
        QVERIFY(!without.is_available());
        qInstallMessageHandler(previous);
        // Arabic is missed twice, at the start and after the switch back from English, yet a
        // single line is allowed.
        QCOMPARE(speech_log.size(), 1);
        QVERIFY2(speech_log.first().contains(u"no voice for ar"_s), qPrintable(speech_log.first()));
    }
};

QTEST_GUILESS_MAIN(TestSpeech)
#include "test_speech.moc"
