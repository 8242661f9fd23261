#include "media/TtsEngine.h"

#include <QVoice>

TtsEngine::TtsEngine(const QString &engine) : _speech(engine)
{
    connect(&_speech, &QTextToSpeech::stateChanged, this, &TtsEngine::state_changed);
}

QString TtsEngine::problem() const
{
    if (_speech.state() != QTextToSpeech::Error)
        return QString();
    const QString why = _speech.errorString();
    return why.isEmpty() ? QStringLiteral("the speech engine does not start") : why;
}

QList<SpeechVoice> TtsEngine::voices(const QString &language)
{
    // The engine lists the voices of its current locale only: each locale of the language in turn.
    const QLocale kept = _speech.locale();
    const QLocale::Language wanted = QLocale(language).language();
    QList<SpeechVoice> found;
    for (const QLocale &locale : _speech.availableLocales()) {
        if (locale.language() != wanted)
            continue;
        _speech.setLocale(locale);
        for (const QVoice &voice : _speech.availableVoices())
            found.append({voice.name(), voice.locale().bcp47Name()});
    }
    _speech.setLocale(kept);
    return found;
}

void TtsEngine::use_voice(const SpeechVoice &voice)
{
    _speech.setLocale(QLocale(voice.locale));
    for (const QVoice &offered : _speech.availableVoices()) {
        if (offered.name() == voice.name) {
            _speech.setVoice(offered);
            return;
        }
    }
}

void TtsEngine::set_volume(double volume)
{
    _speech.setVolume(volume);
}

void TtsEngine::say(const QString &text)
{
    _speech.stop();
    _speech.say(text);
}

void TtsEngine::stop()
{
    _speech.stop();
}

void TtsEngine::set_listener(Listener listener)
{
    _listener = std::move(listener);
}

void TtsEngine::state_changed(QTextToSpeech::State state)
{
    if (!_listener)
        return;
    switch (state) {
    case QTextToSpeech::Speaking:
        _listener(State::Speaking);
        break;
    case QTextToSpeech::Error:
        _listener(State::Failed);
        break;
    default:
        _listener(State::Ready);
        break;
    }
}
