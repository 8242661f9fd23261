#pragma once

#include "services/SpeechEngine.h"

#include <QObject>
#include <QTextToSpeech>

// The game's voice on Qt TextToSpeech, with the first of its engines installed (on Debian the
// speech-dispatcher one, which speaks through espeak-ng).
class TtsEngine : public QObject, public SpeechEngine {
    Q_OBJECT
public:
    explicit TtsEngine(const QString &engine);

    // Empty when the engine has come up; else what went wrong.
    QString problem() const;

    QList<SpeechVoice> voices(const QString &language) override;
    void use_voice(const SpeechVoice &voice) override;
    void set_volume(double volume) override;
    void say(const QString &text) override;
    void stop() override;
    void set_listener(Listener listener) override;

private:
    void state_changed(QTextToSpeech::State state);

    QTextToSpeech _speech;
    Listener _listener;
};
