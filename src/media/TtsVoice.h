#pragma once

#include "services/SpeechEngine.h"

#include <QHash>
#include <QObject>

class QTextToSpeech;

// Qt TextToSpeech on the speech thread (see TtsEngine): reaching the speech server may take the
// server's start-up, a second or more, which the game's own thread never waits for.
class TtsVoice : public QObject {
    Q_OBJECT
public:
    using Voices = QHash<QString, QList<SpeechVoice>>;

    // On the speech thread: comes up on the named engine and reports what it found (`opened`).
    void start(const QString &engine, const QStringList &languages);
    void use_voice(const SpeechVoice &voice);
    void set_volume(double volume);
    void say(const QString &text);
    void stop();

Q_SIGNALS:
    // The voices of each language asked for, or, when the engine did not come up, why.
    void opened(const TtsVoice::Voices &voices, const QString &problem);
    void state_changed(SpeechEngine::State state);

private:
    QList<SpeechVoice> voices_of(const QString &language);

    QTextToSpeech *_speech = nullptr;
};
