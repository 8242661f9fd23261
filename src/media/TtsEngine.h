#pragma once

#include "services/SpeechEngine.h"

#include <QObject>
#include <QThread>

class TtsVoice;

// The game's voice on Qt TextToSpeech, with the first of its engines installed (on Debian the
// speech-dispatcher one, which speaks through espeak-ng). The engine lives on a thread of its own
// (TtsVoice); this side takes the game's calls on its thread and passes them over without waiting.
class TtsEngine : public QObject, public SpeechEngine {
    Q_OBJECT
public:
    // Comes up on the engine, then hands itself (or, when the engine does not come up, why not) to
    // `done`, on the calling thread.
    static void open(const QString &engine, const QStringList &languages, SpeechBackend::Opened done);
    ~TtsEngine() override;

    QList<SpeechVoice> voices(const QString &language) override { return _voices.value(language); }
    void use_voice(const SpeechVoice &voice) override;
    void set_volume(double volume) override;
    void say(const QString &text) override;
    void stop() override;
    void set_listener(Listener listener) override { _listener = std::move(listener); }

private:
    TtsEngine();

    QThread _thread;
    TtsVoice *_voice;
    QHash<QString, QList<SpeechVoice>> _voices;
    Listener _listener;
};
