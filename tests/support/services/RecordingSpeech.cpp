/*
 * Acts as a silent speech engine for tests: it records the texts, the chosen voice and the stops,
 * and reports its state to a listener. say() sets it speaking, and it stays so until stop() or
 * finish() is called.
 */
#include "RecordingSpeech.h"

using namespace Qt::StringLiterals;

RecordingSpeech::RecordingSpeech(QList<SpeechVoice> voices) : _voices(std::move(voices)) {}

QList<SpeechVoice> RecordingSpeech::espeak_voices()
{
    // Variants with a plus sign stand among the plain voices: the first match for "en" is "English
    // (Great Britain)+Adam", while the plain one comes later.
    return {{u"Afrikaans"_s, u"af"_s},
            {u"English (Great Britain)+Adam"_s, u"en-GB"_s},
            {u"English (Caribbean)"_s, u"en-029"_s},
            {u"English (America)+Annie"_s, u"en-US"_s},
            {u"English (America)"_s, u"en-US"_s},
            {u"English (Great Britain)"_s, u"en-GB"_s},
            {u"Turkmen"_s, u"tk"_s},
            {u"Turkish+Adam"_s, u"tr"_s},
            {u"Turkish"_s, u"tr"_s},
            {u"Arabic+Alex"_s, u"ar"_s},
            {u"Arabic"_s, u"ar"_s}};
}

QList<SpeechVoice> RecordingSpeech::voices(const QString &language)
{
    QList<SpeechVoice> found;
    // Only the part before the first dash counts: "en-GB" and "en-029" both match "en", but "tk"
    // does not match "tr".
    for (const SpeechVoice &voice : _voices)
        if (voice.locale.section(u'-', 0, 0) == language)
            found << voice;
    return found;
}

void RecordingSpeech::use_voice(const SpeechVoice &voice)
{
    _voice = voice;
}

void RecordingSpeech::say(const QString &text)
{
    _said << text;
    _speaking = true;
    report(State::Speaking);
}

void RecordingSpeech::stop()
{
    // Counted even when nothing is being said, whereas Ready is reported only when speech was cut
    // off.
    ++_stops;
    if (!_speaking)
        return;
    _speaking = false;
    report(State::Ready);
}

void RecordingSpeech::finish()
{
    if (!_speaking)
        return;
    _speaking = false;
    report(State::Ready);
}

void RecordingSpeech::report(State state)
{
    if (_listener)
        _listener(state);
}
