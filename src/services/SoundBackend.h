#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>
#include <memory>

// Where the sound effects are heard: one clip of 16-bit mono samples at a time, a new one cutting
// off the one playing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // volume: the linear factor, 0 (silence) to 1.
    virtual void play(const QByteArray &samples, double volume) = 0;
    virtual void stop() = 0;
};

// What the media module offers the sound effects (see MediaModule).
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // The machine's default audio output, for 16-bit mono at the rate; null where there is none or
    // it refuses the format, and then `why` says which.
    virtual std::unique_ptr<SoundOutput> open_output(int sample_rate, QString *why) = 0;
};

#define ZENTORRA_SOUND_BACKEND_IID "org.zentorra.SoundBackend/1"
Q_DECLARE_INTERFACE(SoundBackend, ZENTORRA_SOUND_BACKEND_IID)
