#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <functional>
#include <memory>

// One voice of a speech engine: its name as the engine gives it and the locale it speaks, as a
// BCP 47 name ("en-US", "tr-TR", "ar").
struct SpeechVoice {
    QString name;
    QString locale;
    bool operator==(const SpeechVoice &) const = default;
};

// Where the game's voice is heard: a text engine that says one text at a time, a new text or a
// stop cutting off the one being said.
class SpeechEngine {
public:
    enum class State { Ready, Speaking, Failed };
    using Listener = std::function<void(State)>;

    virtual ~SpeechEngine() = default;
    // Every voice of the engine for the language ("ar", "tr", "en"); none where it cannot speak it.
    virtual QList<SpeechVoice> voices(const QString &language) = 0;
    virtual void use_voice(const SpeechVoice &voice) = 0;
    // volume: the linear factor, 0 (silence) to 1.
    virtual void set_volume(double volume) = 0;
    virtual void say(const QString &text) = 0;
    virtual void stop() = 0;
    // Told each change of the engine's state, on the thread the engine was made on.
    virtual void set_listener(Listener listener) = 0;
};

// What the media module offers for reading aloud (see MediaModule).
class SpeechBackend {
public:
    // The engine that came up, or null and why there is none.
    using Opened = std::function<void(std::unique_ptr<SpeechEngine> engine, const QString &why)>;

    virtual ~SpeechBackend() = default;
    // Brings up the machine's speech engine with its voices for the languages, without waiting for
    // it (a speech server may take a second or more to start), and tells `done` on the calling
    // thread; at once where there is no engine at all.
    virtual void open_speech(const QStringList &languages, Opened done) = 0;
};

#define ZENTORRA_SPEECH_BACKEND_IID "org.zentorra.SpeechBackend/1"
Q_DECLARE_INTERFACE(SpeechBackend, ZENTORRA_SPEECH_BACKEND_IID)
