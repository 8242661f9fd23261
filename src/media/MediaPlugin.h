#pragma once

#include "services/SoundBackend.h"
#include "ui/VideoBackend.h"

#include <QObject>

// The game's sound and video on Qt Multimedia, built as a module that the game loads when it first
// needs either (see MediaModule), so that a start does not pay for Qt Multimedia before its first
// frame. It uses nothing of the game but the two interfaces.
class MediaPlugin : public QObject, public SoundBackend, public VideoBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZENTORRA_SOUND_BACKEND_IID)
    Q_INTERFACES(SoundBackend VideoBackend)
public:
    std::unique_ptr<SoundOutput> open_output(int sample_rate, QString *why) override;
    QWidget *play(const QString &file, QWidget *parent, std::function<void()> ended) override;
};
