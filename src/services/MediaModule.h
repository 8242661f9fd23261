#pragma once

#include <QObject>
#include <QStringList>

// Sound comes from a module of the game's own (src/media), loaded once the first frame is out rather
// than linked: Qt Multimedia and the audio libraries it brings along (PulseAudio and a dozen codecs)
// would cost every start about ten milliseconds before its first frame; so would Qt TextToSpeech for
// the game's voice. Without the module the game plays in silence and reads nothing aloud.
class MediaModule {
public:
    // The module's backend (a SoundBackend), loaded once per process; null where
    // the module is missing or does not load.
    static QObject *backend();
    // Where the module is looked for, in order: beside the game as installed (which is also where a
    // build tree puts it), then, in a developer's build and for the programs of its build tree
    // only, where the build made it.
    static QStringList candidates();
};
