/*
 * Opens the default audio device for sound and the first installed speech engine for the voice,
 * answering with null and a reason when either cannot be had.
 */
#include "media/MediaPlugin.h"

#include "media/SinkOutput.h"
#include "media/TtsEngine.h"

#include <QTextToSpeech>

#include <QMediaDevices>

std::unique_ptr<SoundOutput> MediaPlugin::open_output(int sample_rate, QString *why)
{
    // Signed 16-bit samples on one channel: a second of sound at 44100 Hz takes 88200 bytes.
    QAudioFormat format;
    format.setSampleRate(sample_rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        // Servers and CI have no sound card; the game plays on in silence.
        *why = QStringLiteral("no audio output");
        return nullptr;
    }
    if (!device.isFormatSupported(format)) {
        *why = QStringLiteral("the audio output refuses 16-bit mono at %1 Hz").arg(sample_rate);
        return nullptr;
    }
    return std::make_unique<SinkOutput>(device, format);
}

void MediaPlugin::open_speech(const QStringList &languages, Opened done)
{
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty()) {
        // Here `done` runs before open_speech returns; with an engine installed it runs later,
        // from the event loop.
        done(nullptr, QStringLiteral("no Qt TextToSpeech engine is installed"));
        return;
    }
    TtsEngine::open(engines.first(), languages, std::move(done));
}
