#pragma once

#include "services/SoundBackend.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>

// A sound output on an audio device: the clip playing is kept here until the next one replaces it.
class SinkOutput : public SoundOutput {
public:
    SinkOutput(const QAudioDevice &device, const QAudioFormat &format);

    void play(const QByteArray &samples, double volume) override;
    void stop() override;

private:
    QAudioSink _sink;
    QBuffer _clip;
};
