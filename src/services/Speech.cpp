/*
 * Reads text aloud through one replaceable engine and keeps two flags, available and speaking,
 * whose changes are signalled. open_engine asks the media module once, and the answer arrives in
 * use_engine, which installs the listener and the volume. Engine, language and the sound setting
 * meet in choose_voice and refresh_availability, and say does nothing until they have made speech
 * available. The engine's own state changes come back through engine_state.
 */
#include "services/Speech.h"

#include "core/Locale.h"
#include "core/SpokenForm.h"
#include "services/MediaModule.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "services/SoundLog.h"

#include <QHash>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Brings both spellings of a locale to one form: "en_US" and "en-US" become "en-us".
QString normalised(const QString &locale)
{
    return QString(locale).replace(u'_', u'-').toLower();
}

// Lower is better; -1: not the language at all.
int locale_rank(const QString &locale, const QString &language)
{
    static const QHash<QString, QStringList> main_locales{
        {u"en"_s, {u"en-us"_s, u"en-gb"_s, u"en"_s}},
        {u"tr"_s, {u"tr-tr"_s, u"tr"_s}},
        {u"ar"_s, {u"ar"_s, u"ar-sa"_s, u"ar-eg"_s}},
    };
    const QString name = normalised(locale);
    if (name.section(u'-', 0, 0) != language)
        return -1;
    const QStringList preferred = main_locales.value(language);
    const qsizetype at = preferred.indexOf(name);
    // A region that is not listed ranks after all the listed ones: for English, "en-us" gives 0
    // and "en-au" gives 3.
    return at >= 0 ? int(at) : int(preferred.size());
}

} // namespace

Speech::Speech(Settings &settings, QObject *parent) : QObject(parent), _settings(settings)
{
    connect(&_settings, &Settings::changed, this, &Speech::settings_changed);
}

Speech::~Speech()
{
    // The listener goes first, so that stopping the engine cannot report back into an object being
    // destroyed.
    if (_engine) {
        _engine->set_listener({});
        _engine->stop();
    }
}

std::optional<SpeechVoice> Speech::best_voice(const QList<SpeechVoice> &voices, const QString &language)
{
    std::optional<SpeechVoice> best;
    int best_rank = 0;
    for (const SpeechVoice &voice : voices) {
        const int rank = locale_rank(voice.locale, language);
        if (rank < 0)
            continue;
        // Tuples compare from left to right: rank, then name length, then the name itself. On a
        // full tie the voice met first stays.
        const auto key = [](int r, const SpeechVoice &v) { return std::tuple(r, v.name.size(), v.name); };
        if (!best || key(rank, voice) < key(best_rank, *best)) {
            best = voice;
            best_rank = rank;
        }
    }
    return best;
}

void Speech::open_engine()
{
    if (_engine_opened)
        return;
    // Set before the request, so that a second call while the engine is still coming up does not
    // ask for another; a failed attempt is not repeated either.
    _engine_opened = true;
    auto *backend = qobject_cast<SpeechBackend *>(MediaModule::backend());
    if (!backend)
        return; // the module has said why
    // The answer may come after this object is gone, so the callback holds a guarded pointer
    // instead of this.
    QPointer<Speech> self(this);
    backend->open_speech(Locale::SUPPORTED, [self](std::unique_ptr<SpeechEngine> engine, const QString &why) {
        if (!self)
            return; // the engine goes with its pointer
        if (!engine)
            qCInfo(lc_sound).noquote() << "No speech engine:" << why << "- questions are not read aloud";
        // A null engine is passed on as well, so that voice and availability are settled the same
        // way.
        self->use_engine(std::move(engine));
    });
}

void Speech::use_engine(std::unique_ptr<SpeechEngine> engine)
{
    _engine_opened = true;
    if (_engine) {
        // Silenced before it is stopped, so that the old engine's last report is not taken for the
        // new one's state.
        _engine->set_listener({});
        _engine->stop();
    }
    _engine = std::move(engine);
    _speaking = false;
    if (_engine) {
        QPointer<Speech> self(this);
        _engine->set_listener([self](SpeechEngine::State state) {
            if (self)
                self->engine_state(state);
        });
        _engine->set_volume(Sfx::output_volume(_settings.sfx_volume()));
    }
    choose_voice();
}

void Speech::set_language(const QString &language)
{
    if (language == _language)
        return;
    _language = language;
    // What is being said belongs to the old language, so it is cut off before the voice changes.
    stop();
    choose_voice();
}

void Speech::choose_voice()
{
    // Cleared first, so that a voice of the previous language or engine does not survive when no
    // new one is found.
    _voice.reset();
    if (_engine && !_language.isEmpty()) {
        _voice = best_voice(_engine->voices(_language), _language);
        if (_voice)
            _engine->use_voice(*_voice);
        else if (!_logged.contains(u"voice:"_s + _language)) {
            _logged.insert(u"voice:"_s + _language);
            qCInfo(lc_sound).noquote() << "The speech engine has no voice for" << _language
                                       << "- questions are not read aloud in it";
        }
    }
    refresh_availability();
}

void Speech::refresh_availability()
{
    const bool available = _engine && _voice && _settings.sfx_enabled();
    if (available == _available)
        return;
    // Stored before the stop and the signal, so that a receiver of either signal already sees the
    // new value.
    _available = available;
    if (!available)
        stop();
    Q_EMIT availability_changed(available);
}

void Speech::settings_changed(const QString &key)
{
    if (key == Settings::SFX_ENABLED)
        refresh_availability();
    else if (key == Settings::SFX_VOLUME && _engine)
        _engine->set_volume(Sfx::output_volume(_settings.sfx_volume()));
}

void Speech::say(const QString &text)
{
    // Availability implies an engine, so the call below needs no null check.
    if (!_available)
        return;
    // A text with no spoken form is dropped here, and what is being said goes on.
    const QString spoken = SpokenForm::of(text, _language);
    if (spoken.isEmpty())
        return;
    _engine->say(spoken);
}

void Speech::stop()
{
    if (_engine)
        _engine->stop();
    // The engine reports the stop later, or not at all when it was not speaking: the game's state
    // follows at once, so that a question that closes is silent for everything after it.
    if (_speaking) {
        // With the flag already down, the engine's later report of the stop finds no change in
        // engine_state, and the signal goes out once.
        _speaking = false;
        Q_EMIT speaking_changed(false);
    }
}

void Speech::engine_state(SpeechEngine::State state)
{
    if (state == SpeechEngine::State::Failed && !_logged.contains(u"failed"_s)) {
        _logged.insert(u"failed"_s);
        qCWarning(lc_sound) << "The speech engine failed to speak";
    }
    // Ready and Failed both count as not speaking, so a failure also ends the speaking state.
    const bool speaking = state == SpeechEngine::State::Speaking;
    if (speaking == _speaking)
        return;
    _speaking = speaking;
    Q_EMIT speaking_changed(speaking);
}
