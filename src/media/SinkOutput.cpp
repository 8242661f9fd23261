/*
 * Plays one clip at a time from memory through an audio sink.
 */
#include "media/SinkOutput.h"

SinkOutput::SinkOutput(const QAudioDevice &device, const QAudioFormat &format) : _sink(device, format) {}

void SinkOutput::play(const QByteArray &samples, double volume)
{
    _sink.stop();
    // QBuffer ignores setData while open, so it is closed first, once the sink has stopped
    // reading.
    _clip.close();
    _clip.setData(samples);
    _clip.open(QIODevice::ReadOnly);
    _sink.setVolume(float(volume));
    _sink.start(&_clip);
}

void SinkOutput::stop()
{
    _sink.stop();
}
