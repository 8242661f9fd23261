/*
 * Turns short lists of notes into PCM buffers. render_all sends each name through recipe and then
 * render, which has mix add up decaying sine partials as doubles, scales the sum to its own peak,
 * fades the tail and packs it into 16 bits. Nothing is kept between calls: the only shared data
 * are the constant tables.
 */
#include "services/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

using namespace Qt::StringLiterals;

// In each timbre the higher partials are quieter and die away sooner than the fundamental.
const QList<SoundSynth::Partial> SoundSynth::MARIMBA{{1.0, 1.0, 7.0}, {3.93, 0.32, 18.0}, {9.2, 0.1, 34.0}};
const QList<SoundSynth::Partial> SoundSynth::BELL{
    {1.0, 1.0, 3.2}, {2.0, 0.45, 4.5}, {3.01, 0.22, 7.0}, {4.2, 0.12, 10.0}};
const QList<SoundSynth::Partial> SoundSynth::WOOD{{1.0, 1.0, 46.0}, {2.7, 0.4, 70.0}};
const QList<SoundSynth::Partial> SoundSynth::SOFT{{1.0, 1.0, 5.5}, {2.0, 0.12, 9.0}};

SoundSynth::Sound SoundSynth::recipe(const QString &name)
{
    if (name == u"click"_s)
        return {{{0, 620}}, WOOD, 0.09, 0.4};
    if (name == u"correct"_s)
        return {{{0, 783.99}, {0.09, 1046.5}, {0.18, 1318.5}}, MARIMBA, 0.65, 0.42};
    if (name == u"wrong"_s)
        return {{{0, 311.13}, {0.16, 261.63}}, SOFT, 0.6, 0.34};
    if (name == u"complete"_s)
        return {{{0, 523.25}, {0.11, 659.25}, {0.22, 783.99}, {0.33, 1046.5}, {0.47, 1318.5}, {0.47, 1046.5}},
                MARIMBA,
                1.25,
                0.4};
    if (name == u"unlock"_s)
        return {{{0, 1174.7}, {0.1, 1760.0}}, BELL, 0.9, 0.28};
    // The clock's last seconds: a soft, short knock, quieter than a click.
    if (name == u"tick"_s)
        return {{{0, 880}}, WOOD, 0.07, 0.18};
    return {};
}

int SoundSynth::samples_in(double seconds)
{
    // The tiny margin keeps products such as 22050 x 0.6 from landing just under their whole value.
    return int(std::floor(RATE * seconds + 1e-9));
}

QList<double> SoundSynth::mix(const Sound &sound)
{
    // A length of 0.65 s gives 14332 samples (14332.5 with the fraction dropped); a zero or
    // negative length gives none.
    const int n = std::max(0, samples_in(sound.length));
    QList<double> out(n, 0.0);
    const double attack = ATTACK_S * RATE;
    for (const Note &note : sound.notes) {
        const int s0 = samples_in(note.start);
        for (const Partial &partial : sound.timbre) {
            const double f = note.frequency * partial.ratio;
            // The limit is 9922.5 Hz: MARIMBA's 9.2 partial is kept for a note of 1046.5 Hz (9628
            // Hz) but dropped for 1318.5 Hz (12130 Hz).
            if (f > HIGHEST_PARTIAL * RATE)
                continue;
            // sin(w k) e^(-d k / RATE) is the imaginary part of z^k with z = e^(-d / RATE + i w):
            // one complex multiplication per sample instead of a sine and an exponential.
            const std::complex<double> step =
                std::polar(std::exp(-partial.decay / RATE), 2.0 * std::numbers::pi * f / RATE);
            // Starting at 1 makes the first imaginary part 0, so a note begins at a zero crossing;
            // the ramp below then rises over about 66 samples.
            std::complex<double> z(1.0, 0.0);
            for (int i = s0; i < n; ++i) {
                const int k = i - s0;
                out[i] += z.imag() * partial.level * std::min(1.0, k / attack);
                z *= step;
            }
        }
    }
    return out;
}

QByteArray SoundSynth::render(const Sound &sound)
{
    const QList<double> samples = mix(sound);
    const qsizetype n = samples.size();
    // The floor keeps a silent mix from being divided by zero.
    double peak = 0.001;
    for (double v : samples)
        peak = std::max(peak, std::abs(v));
    const double release = RELEASE_S * RATE;
    QByteArray pcm(n * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        // The last 1323 samples fall in a straight line, down to 1/1323 at the final one, so the
        // clip does not end on a jump.
        const double fade = std::min(1.0, double(n - i) / release);
        // Dividing by the peak bounds the sample to 1 either way, so a volume of at most 1 cannot
        // overflow 16 bits.
        const auto value = qint16(std::trunc(samples[i] / peak * sound.volume * fade * 32767.0));
        pcm[2 * i] = char(value & 0xff);
        pcm[2 * i + 1] = char((value >> 8) & 0xff);
    }
    return pcm;
}

QHash<QString, QByteArray> SoundSynth::render_all()
{
    QHash<QString, QByteArray> sounds;
    for (const QString &name : NAMES)
        sounds.insert(name, render(recipe(name)));
    return sounds;
}
