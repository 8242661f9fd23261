#pragma once

#include "services/SoundBackend.h"
#include "services/SpeechEngine.h"

#include <QObject>

// The game's sound on Qt Multimedia and its voice on Qt TextToSpeech, built as a module that the
// game loads once its first frame is out (see MediaModule), so that a start does not pay for either
// before it. It uses nothing of the game but the interfaces.
class MediaPlugin : public QObject, public SoundBackend, public SpeechBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZENTORRA_SOUND_BACKEND_IID)
    Q_INTERFACES(SoundBackend SpeechBackend)
public:
    std::unique_ptr<SoundOutput> open_output(int sample_rate, QString *why) override;
    void open_speech(const QStringList &languages, Opened done) override;
};
