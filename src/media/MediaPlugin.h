#pragma once

#include "services/SoundBackend.h"

#include <QObject>

// The game's sound on Qt Multimedia, built as a module that the game loads once its first frame is
// out (see MediaModule), so that a start does not pay for Qt Multimedia before it. It uses nothing
// of the game but the interface.
class MediaPlugin : public QObject, public SoundBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZENTORRA_SOUND_BACKEND_IID)
    Q_INTERFACES(SoundBackend)
public:
    std::unique_ptr<SoundOutput> open_output(int sample_rate, QString *why) override;
};
