#pragma once

#include <QByteArray>
#include <QString>

// RIFF/WAVE files of 16-bit signed mono PCM, so that the synthesised sounds can be listened to and
// measured with ordinary tools.
class WavFile {
public:
    static QByteArray encode(const QByteArray &pcm, int rate);
    // Written atomically; false when the file cannot be written.
    static bool write(const QString &path, const QByteArray &pcm, int rate);
};
