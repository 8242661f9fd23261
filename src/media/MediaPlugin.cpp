#include "media/MediaPlugin.h"

#include "media/SinkOutput.h"
#include "media/TtsEngine.h"

#include <QMediaDevices>

std::unique_ptr<SoundOutput> MediaPlugin::open_output(int sample_rate, QString *why)
{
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

std::unique_ptr<SpeechEngine> MediaPlugin::open_speech(QString *why)
{
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty()) {
        *why = QStringLiteral("no Qt TextToSpeech engine is installed");
        return nullptr;
    }
    auto engine = std::make_unique<TtsEngine>(engines.first());
    if (const QString problem = engine->problem(); !problem.isEmpty()) {
        *why = engines.first() + QStringLiteral(": ") + problem;
        return nullptr;
    }
    return engine;
}
