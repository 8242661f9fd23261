#pragma once

#include <QObject>
#include <QStringList>

// Sound and video come from a module of the game's own (src/media), loaded when first needed rather
// than linked: Qt Multimedia and the audio libraries it brings along (PulseAudio and a dozen codecs)
// would cost every start about ten milliseconds before its first frame. Without the module the game
// plays in silence and the splash shows its title without the video.
class MediaModule {
public:
    // The module's backend (a SoundBackend and a VideoBackend), loaded once per process; null where
    // the module is missing or does not load.
    static QObject *backend();
    // Where the module is looked for, in order: beside the game as installed (which is also where a
    // build tree puts it), then, for the programs of this build tree only, where the build made it.
    static QStringList candidates();
};
