#pragma once

#include "services/SpeechEngine.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class Settings;

// The game's own voice: says a text in the current language with the best of the engine's voices
// for it. The engine comes from the media module once the first frame is out (a start pays nothing
// for it). Without an engine, without a voice for the language, or with sound off, nothing is
// available and saying is silent and harmless; the first two are logged once each.
class Speech : public QObject {
    Q_OBJECT
public:
    explicit Speech(Settings &settings, QObject *parent = nullptr);
    ~Speech() override;

    // Opens the engine through the media module, once, without waiting for it to come up; later
    // calls do nothing.
    void open_engine();
    // The engine to speak with from now on (the media module's, or a test's); null for none.
    void use_engine(std::unique_ptr<SpeechEngine> engine);
    // The language to speak ("ar", "tr", "en"): its voice is chosen at once.
    void set_language(const QString &language);

    // There is an engine, it has a voice for the language, and sound is on.
    bool is_available() const { return _available; }
    bool is_speaking() const { return _speaking; }
    std::optional<SpeechVoice> voice() const { return _voice; }

    // Says the text in its spoken form (SpokenForm), cutting off what is being said.
    void say(const QString &text);
    void stop();

    // The voice a language is best spoken with: its main locale's first, then any other of the
    // language; a base voice before its variants (the shorter name), then by name.
    static std::optional<SpeechVoice> best_voice(const QList<SpeechVoice> &voices, const QString &language);

Q_SIGNALS:
    void availability_changed(bool available);
    void speaking_changed(bool speaking);

private:
    void settings_changed(const QString &key);
    void choose_voice();
    void refresh_availability();
    void engine_state(SpeechEngine::State state);

    Settings &_settings;
    std::unique_ptr<SpeechEngine> _engine;
    bool _engine_opened = false;
    QString _language;
    std::optional<SpeechVoice> _voice;
    bool _available = false;
    bool _speaking = false;
    QSet<QString> _logged; // each reason for silence goes to the log once
};
