/*
 * Puts a 44-byte RIFF header before raw 16-bit mono samples, and saves the result through a
 * temporary file that replaces the target only on commit.
 */
#include "services/WavFile.h"

#include <QSaveFile>
#include <QtEndian>

namespace {
void put32(QByteArray &out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 4);
}
void put16(QByteArray &out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 2);
}
} // namespace

QByteArray WavFile::encode(const QByteArray &pcm, int rate)
{
    constexpr quint16 CHANNELS = 1;
    constexpr quint16 BITS = 16;
    constexpr quint16 BLOCK = CHANNELS * BITS / 8;
    QByteArray out;
    out.reserve(44 + pcm.size());
    out.append("RIFF");
    // The size field leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the samples.
    put32(out, quint32(36 + pcm.size()));
    out.append("WAVE");
    out.append("fmt ");
    put32(out, 16);
    put16(out, 1); // integer PCM
    put16(out, CHANNELS);
    put32(out, quint32(rate));
    // Bytes per second: 22050 samples of 2 bytes make 44100.
    put32(out, quint32(rate) * BLOCK);
    put16(out, BLOCK);
    put16(out, BITS);
    out.append("data");
    put32(out, quint32(pcm.size()));
    out.append(pcm);
    return out;
}

bool WavFile::write(const QString &path, const QByteArray &pcm, int rate)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(encode(pcm, rate));
    // Commit also fails after a failed write, so the write above needs no check.
    return file.commit();
}
