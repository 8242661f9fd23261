/*
 * Checks the sound synthesis step by step: recipe() names the notes and timbre of a sound, mix()
 * adds them up as doubles, and render() scales the mix to the sound's volume, adds the release at
 * the end and gives 16-bit samples. The fast mix is compared with a slow one written out here, and
 * the rendered bytes are checked for length, peak and envelope. Times are turned into sample
 * counts at 22050 samples per second throughout. The last test writes the samples to a WAV file
 * and reads its header back.
 */
#include "services/SoundSynth.h"
#include "services/WavFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Here i counts samples, not bytes. The conversion reads the low byte first whatever the byte
// order of the machine.
qint16 sample_at(const QByteArray &pcm, qsizetype i)
{
    return qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
}

// The mix written out term by term, with a sine and an exponential per sample, to check the fast
// synthesis against.
double reference_mix(const SoundSynth::Sound &sound, int i)
{
    const double rate = 22050.0;
    double sum = 0;
    for (const auto &note : sound.notes) {
        // The small addend guards the rounding: a product that should be whole may come out a hair
        // below it, and floor() would then start the note one sample early.
        const int s0 = int(std::floor(rate * note.start + 1e-9));
        if (i < s0)
            continue;
        // Time runs from the note's own start, so the phase, the decay and the attack all begin at
        // zero there, even for a note in the middle of the sound.
        const int k = i - s0;
        for (const auto &partial : sound.timbre) {
            const double f = note.frequency * partial.ratio;
            // The bound is 0.45 x 22050 = 9922.5 Hz, a little below half the rate, above which a
            // tone would fold back as a false lower one.
            if (f > 0.45 * rate)
                continue;
            // The last factor is the attack: it rises over 0.003 x 22050 = 66.15 samples, so k =
            // 33 gives about 0.5 and from k = 67 on it stays at 1.
            sum += std::sin(2 * M_PI * f * k / rate) * partial.level * std::exp(-partial.decay * k / rate) *
                   std::min(1.0, k / (0.003 * rate));
        }
    }
    return sum;
}

} // namespace

// The tests that go through the sounds share one table, so a new row there is covered by each of
// them.
class TestSoundSynth : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buffers_have_whole_sample_lengths_data();
    void buffers_have_whole_sample_lengths();
    void peak_is_normalised_to_the_volume_data() { buffers_have_whole_sample_lengths_data(); }
    void peak_is_normalised_to_the_volume();
    void notes_start_with_a_linear_attack_data() { buffers_have_whole_sample_lengths_data(); }
    void notes_start_with_a_linear_attack();
    void sounds_end_with_a_linear_release_data() { buffers_have_whole_sample_lengths_data(); }
    void sounds_end_with_a_linear_release();
    void mix_follows_the_formula_data() { buffers_have_whole_sample_lengths_data(); }
    void mix_follows_the_formula();
    void partials_that_would_alias_are_left_out();
    void silence_is_not_amplified();
    void render_all_gives_every_name();
    void wav_file_holds_the_samples();
};

void TestSoundSynth::buffers_have_whole_sample_lengths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("samples");
    QTest::addColumn<double>("volume");
    // 22050 x length with the fraction dropped: 1984.5 -> 1984, 27562.5 -> 27562, ...
    QTest::newRow("click") << u"click"_s << 1984 << 0.4;
    // 0.65 s x 22050 = 14332.5, and the half sample is dropped.
    QTest::newRow("correct") << u"correct"_s << 14332 << 0.42;
    QTest::newRow("wrong") << u"wrong"_s << 13230 << 0.34;
    QTest::newRow("complete") << u"complete"_s << 27562 << 0.4;
    QTest::newRow("unlock") << u"unlock"_s << 19845 << 0.28;
}

void TestSoundSynth::buffers_have_whole_sample_lengths()
{
    QFETCH(QString, name);
    QFETCH(int, samples);
    const QByteArray pcm = SoundSynth::render(SoundSynth::recipe(name));
    // Each sample takes two bytes, so click with 1984 samples must give 3968 bytes.
    QCOMPARE(pcm.size(), qsizetype(samples) * 2);
}

void TestSoundSynth::peak_is_normalised_to_the_volume()
{
    QFETCH(QString, name);
    QFETCH(double, volume);
    const QByteArray pcm = SoundSynth::render(SoundSynth::recipe(name));
    int peak = 0;
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(sample_at(pcm, i))));
    // For a volume of 0.4 the bound is 13106.8. Samples are whole numbers, so the peak can be
    // 13106 at best, and the check below allows it to fall short by up to 2.
    const double bound = 32767 * volume;
    QVERIFY2(peak <= bound, qPrintable(QString::number(peak)));
    // The loudest moment lies before the release, so it reaches the bound up to the cut fraction.
    QVERIFY2(peak >= bound - 2, qPrintable(QString::number(peak)));
}

void TestSoundSynth::notes_start_with_a_linear_attack()
{
    QFETCH(QString, name);
    const SoundSynth::Sound sound = SoundSynth::recipe(name);
    const QList<double> mix = SoundSynth::mix(sound);
    // No sine exceeds 1 and the decay only lowers it, so the sum of the partial levels is the most
    // one note can reach. During the attack this limit is scaled by k / 66.15.
    double levels = 0;
    for (const auto &partial : sound.timbre)
        levels += partial.level;
    QCOMPARE(mix[0], 0.0);
    const double attack = 0.003 * 22050; // 66.15 samples
    const int second = int(std::floor(22050 * (sound.notes.size() > 1 ? sound.notes[1].start : 1e9) + 1e-9));
    // The loop ends where a second note begins, because the bound holds for a single note.
    for (int k = 0; k < int(attack) && k < second; ++k)
        QVERIFY2(std::abs(mix[k]) <= levels * k / attack + 1e-12, qPrintable(QString::number(k)));
    // Past the attack the envelope is the decay alone, so the mix is no longer held down by k.
    double late = 0;
    for (int k = int(attack); k < int(attack) + 80 && k < mix.size(); ++k)
        late = std::max(late, std::abs(mix[k]));
    // Without this check a mix that is silent or far too quiet would pass the upper bounds above.
    QVERIFY(late > 0.5);
}

void TestSoundSynth::sounds_end_with_a_linear_release()
{
    QFETCH(QString, name);
    QFETCH(double, volume);
    const QByteArray pcm = SoundSynth::render(SoundSynth::recipe(name));
    const qsizetype n = pcm.size() / 2;
    const double release = 0.06 * 22050; // 1323 samples
    // The release covers the last 1323 samples. At its first sample n - i is 1323 and the bound is
    // the full volume; at the last one n - i is 1 and, for a volume of 0.4, 13106.8 / 1323 leaves
    // about 9.9.
    for (qsizetype i = n - qsizetype(release); i < n; ++i) {
        const double bound = 32767 * volume * double(n - i) / release;
        QVERIFY2(std::abs(sample_at(pcm, i)) <= bound, qPrintable(QString::number(i)));
    }
    QVERIFY(std::abs(sample_at(pcm, n - 1)) <= 32767 * volume / release);
}

void TestSoundSynth::mix_follows_the_formula()
{
    QFETCH(QString, name);
    const SoundSynth::Sound sound = SoundSynth::recipe(name);
    const QList<double> mix = SoundSynth::mix(sound);
    // Testing one sample in 97 keeps the slow reference affordable. The last sample is checked
    // apart, since the steps can miss it: for the 1984 samples of click they stop at 1940.
    for (int i = 0; i < mix.size(); i += 97)
        QVERIFY2(std::abs(mix[i] - reference_mix(sound, i)) < 1e-9, qPrintable(QString::number(i)));
    QVERIFY(std::abs(mix.last() - reference_mix(sound, int(mix.size()) - 1)) < 1e-9);
}

void TestSoundSynth::partials_that_would_alias_are_left_out()
{
    // 1318.5 Hz x 9.2 lies above 0.45 x 22050 Hz; 1046.5 x 9.2 does not.
    const SoundSynth::Sound high{{{0, 1318.5}}, SoundSynth::MARIMBA, 0.2, 0.4};
    // The partial with ratio 9.2 is the third, so mid(0, 2) is the timbre without it. 1318.5 x 9.2
    // = 12130.2 Hz is above the bound of 9922.5 and must make no difference.
    const SoundSynth::Sound high_without{{{0, 1318.5}}, SoundSynth::MARIMBA.mid(0, 2), 0.2, 0.4};
    QCOMPARE(SoundSynth::mix(high), SoundSynth::mix(high_without));
    const SoundSynth::Sound low{{{0, 1046.5}}, SoundSynth::MARIMBA, 0.2, 0.4};
    const SoundSynth::Sound low_without{{{0, 1046.5}}, SoundSynth::MARIMBA.mid(0, 2), 0.2, 0.4};
    // 1046.5 x 9.2 = 9627.8 Hz is still below the bound, so the partial has to be heard; this
    // catches a limit set too low.
    QVERIFY(SoundSynth::mix(low) != SoundSynth::mix(low_without));
}

void TestSoundSynth::silence_is_not_amplified()
{
    // A note past the end leaves the mix silent; the peak floor keeps it from being blown up.
    const SoundSynth::Sound late{{{1.0, 440}}, SoundSynth::SOFT, 0.1, 0.5};
    const QByteArray pcm = SoundSynth::render(late);
    QCOMPARE(pcm.size(), qsizetype(2205) * 2);
    QCOMPARE(pcm, QByteArray(pcm.size(), '\0'));
    // An unknown name gives a sound without length, and rendering it gives no bytes at all.
    QVERIFY(SoundSynth::render(SoundSynth::recipe(u"nothing"_s)).isEmpty());
}

void TestSoundSynth::render_all_gives_every_name()
{
    const auto sounds = SoundSynth::render_all();
    QCOMPARE(sounds.size(), 6);
    // value() returns an empty array for a missing name, so a sound left out fails the comparison
    // with its own rendering.
    for (const QString &name : SoundSynth::NAMES)
        QCOMPARE(sounds.value(name), SoundSynth::render(SoundSynth::recipe(name)));
}

void TestSoundSynth::wav_file_holds_the_samples()
{
    QTemporaryDir dir;
    const QByteArray pcm = SoundSynth::render(SoundSynth::recipe(u"click"_s));
    const QString path = dir.filePath(u"click.wav"_s);
    QVERIFY(WavFile::write(path, pcm, 22050));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the start
    // of the data chunk. With 3968 bytes of samples the click file has 4012.
    QCOMPARE(wav.size(), 44 + pcm.size());
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the first 8 bytes, its own tag and the size field: 4012 - 8 = 4004.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1));     // PCM
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(1));     // mono
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), quint32(22050)); // rate
    // 22050 samples x 1 channel x 2 bytes.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 28), quint32(44100)); // bytes per second
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(pcm.size()));
    QCOMPARE(wav.mid(44), pcm);
    // write() does not create missing folders; it reports the failure by returning false.
    QVERIFY(!WavFile::write(dir.filePath(u"missing/folder/x.wav"_s), pcm, 22050));
}

QTEST_MAIN(TestSoundSynth)
#include "test_soundsynth.moc"
