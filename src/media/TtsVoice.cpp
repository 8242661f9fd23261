/*
 * Drives one QTextToSpeech engine from the speech thread. start has to run before the other calls,
 * since they use _speech without a check; it emits opened once, with the voices by language or
 * with a problem.
 */
#include "media/TtsVoice.h"

#include <QTextToSpeech>
#include <QVoice>

void TtsVoice::start(const QString &engine, const QStringList &languages)
{
    // Made here rather than in a constructor, so that it belongs to the speech thread like its
    // parent.
    _speech = new QTextToSpeech(engine, this);
    connect(_speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        // States other than Speaking and Error, a pause included, are passed on as Ready.
        Q_EMIT state_changed(state == QTextToSpeech::Speaking ? SpeechEngine::State::Speaking
                             : state == QTextToSpeech::Error  ? SpeechEngine::State::Failed
                                                              : SpeechEngine::State::Ready);
    });
    // An error during construction came before the connection above, so it is read from the state.
    if (_speech->state() == QTextToSpeech::Error) {
        const QString why = _speech->errorString();
        Q_EMIT opened({}, why.isEmpty() ? QStringLiteral("the speech engine does not start") : why);
        return;
    }
    Voices voices;
    for (const QString &language : languages)
        voices.insert(language, voices_of(language));
    Q_EMIT opened(voices, QString());
}

QList<SpeechVoice> TtsVoice::voices_of(const QString &language)
{
    // The engine lists the voices of its current locale only: each locale of the language in turn.
    const QLocale kept = _speech->locale();
    // Only the language is compared: for "en", both en_US and en_GB match and their voices are
    // gathered in one list.
    const QLocale::Language wanted = QLocale(language).language();
    QList<SpeechVoice> found;
    for (const QLocale &locale : _speech->availableLocales()) {
        if (locale.language() != wanted)
            continue;
        _speech->setLocale(locale);
        for (const QVoice &voice : _speech->availableVoices())
            found.append({voice.name(), voice.locale().bcp47Name()});
    }
    _speech->setLocale(kept);
    return found;
}

void TtsVoice::use_voice(const SpeechVoice &voice)
{
    _speech->setLocale(QLocale(voice.locale));
    // The list follows the locale just set. When no name matches, no voice is set and the one that
    // came with the locale stands.
    for (const QVoice &offered : _speech->availableVoices()) {
        if (offered.name() == voice.name) {
            _speech->setVoice(offered);
            return;
        }
    }
}

void TtsVoice::set_volume(double volume)
{
    _speech->setVolume(volume);
}

void TtsVoice::say(const QString &text)
{
    _speech->stop();
    _speech->say(text);
}

void TtsVoice::stop()
{
    _speech->stop();
}
