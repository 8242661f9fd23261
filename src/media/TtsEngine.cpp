/*
 * Passes the game's calls to a TtsVoice on a second thread. Each call is posted to that thread's
 * event queue, so it returns at once and the calls run there in the order they were made. Answers
 * and state changes come back as queued signals, so `done` and the listener run on the thread this
 * object lives on.
 */
#include "media/TtsEngine.h"

#include "media/TtsVoice.h"

TtsEngine::TtsEngine() : _voice(new TtsVoice)
{
    _thread.setObjectName(QStringLiteral("speech"));
    _voice->moveToThread(&_thread);
    // The voice goes with its thread: deleted there, once its last call has run.
    connect(&_thread, &QThread::finished, _voice, &QObject::deleteLater);
    connect(_voice, &TtsVoice::state_changed, this, [this](State state) {
        if (_listener)
            _listener(state);
    });
    _thread.start();
}

TtsEngine::~TtsEngine()
{
    _thread.quit();
    // A call still running on the speech thread is waited for: a QThread must have finished before
    // it is destroyed.
    _thread.wait();
}

void TtsEngine::open(const QString &engine, const QStringList &languages, SpeechBackend::Opened done)
{
    auto *opening = new TtsEngine;
    connect(
        opening->_voice, &TtsVoice::opened, opening,
        [opening, done](const TtsVoice::Voices &voices, const QString &problem) {
            // From here the object has an owner: on a problem it is deleted as this lambda
            // returns, otherwise it goes to the caller with its voices filled in.
            std::unique_ptr<TtsEngine> engine(opening);
            if (!problem.isEmpty()) {
                done(nullptr, problem);
                return;
            }
            engine->_voices = voices;
            done(std::move(engine), QString());
        },
        Qt::SingleShotConnection);
    QMetaObject::invokeMethod(
        opening->_voice, [voice = opening->_voice, engine, languages] { voice->start(engine, languages); });
}

void TtsEngine::use_voice(const SpeechVoice &voice)
{
    QMetaObject::invokeMethod(_voice, [target = _voice, voice] { target->use_voice(voice); });
}

void TtsEngine::set_volume(double volume)
{
    QMetaObject::invokeMethod(_voice, [target = _voice, volume] { target->set_volume(volume); });
}

void TtsEngine::say(const QString &text)
{
    QMetaObject::invokeMethod(_voice, [target = _voice, text] { target->say(text); });
}

void TtsEngine::stop()
{
    QMetaObject::invokeMethod(_voice, [target = _voice] { target->stop(); });
}
