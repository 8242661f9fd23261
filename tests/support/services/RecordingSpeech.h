#pragma once

#include "services/SpeechEngine.h"

#include <QStringList>

// A speech engine that keeps what it is asked to say: it reports speaking at each text and stays so
// until the test lets it finish or the game stops it. Its voices are those espeak-ng offers for the
// game's languages, a base voice and a variant each, and one of another language.
class RecordingSpeech : public SpeechEngine {
public:
    explicit RecordingSpeech(QList<SpeechVoice> voices = espeak_voices());
    static QList<SpeechVoice> espeak_voices();

    QList<SpeechVoice> voices(const QString &language) override;
    void use_voice(const SpeechVoice &voice) override;
    void set_volume(double volume) override { _volume = volume; }
    void say(const QString &text) override;
    void stop() override;
    void set_listener(Listener listener) override { _listener = std::move(listener); }

    // The engine reaches the end of the text.
    void finish();

    const QStringList &said() const { return _said; }
    QString last_said() const { return _said.isEmpty() ? QString() : _said.last(); }
    int stops() const { return _stops; }
    bool speaking() const { return _speaking; }
    SpeechVoice voice() const { return _voice; }
    double volume() const { return _volume; }

private:
    void report(State state);

    QList<SpeechVoice> _voices;
    Listener _listener;
    QStringList _said;
    int _stops = 0;
    bool _speaking = false;
    SpeechVoice _voice;
    double _volume = 1;
};
