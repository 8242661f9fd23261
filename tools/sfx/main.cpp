// Writes the game's sound effects as WAV files, so that they can be listened to and measured.
#include "services/SoundSynth.h"
#include "services/WavFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

// Renders every sound before writing the first file, then stops at the first failure and leaves
// earlier files in place. Returns 2 for a wrong argument count and 1 when the folder or a file
// can't be written.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: zentorra-sfx OUT_DIR\n";
        return 2;
    }
    const QDir dir(args[1]);
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(dir.path())) {
        err << "cannot create " << dir.path() << "\n";
        return 1;
    }
    const auto sounds = SoundSynth::render_all();
    for (const QString &name : SoundSynth::NAMES) {
        const QByteArray pcm = sounds.value(name);
        const QString path = dir.filePath(name + QStringLiteral(".wav"));
        if (!WavFile::write(path, pcm, SoundSynth::RATE)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
        // Two bytes make one sample, so 2000 bytes count as 1000.
        out << path << "  " << pcm.size() / 2 << " samples, "
            << QString::number(pcm.size() / 2.0 / SoundSynth::RATE, 'f', 3) << " s\n";
    }
    return 0;
}
