#pragma once

#include "services/SoundBackend.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QThreadPool>

class Settings;

// Plays the game's sound effects on request. The sounds are synthesised once on a worker thread and
// handed over all at once; until then, with sound turned off, or on a machine without an audio
// output, playing is silent and harmless. One sound at a time: a new one cuts off the one playing.
// The audio output opens when the window asks, once its first frame is out: the media module it
// comes from is not worth a later first frame. Until then, sounds are announced but not heard.
class Sfx : public QObject {
    Q_OBJECT
public:
    explicit Sfx(Settings &settings, QObject *parent = nullptr);
    ~Sfx() override;

    void play(const QString &name);
    // Opens the audio output through the media module, once; later calls do nothing.
    void open_output();
    bool has_sound(const QString &name) const;
    bool is_ready() const { return !_sounds.isEmpty(); }
    // Waits for the worker; called at exit, and by the destructor in any case.
    void shutdown();

    // The player's volume for a linear preference: 20 log10 of it limited to 0..1 (minus infinity
    // for 0, which is silence), and the same as the linear factor the audio output takes.
    static double volume_db(double preference);
    static double output_volume(double preference);

Q_SIGNALS:
    // The sounds have arrived from the worker.
    void ready();
    // A sound was started at that volume (also where there is no device to hear it).
    void started(const QString &name, double volume_db);

private:
    void receive(const QHash<QString, QByteArray> &sounds);

    Settings &_settings;
    QThreadPool _pool;
    QHash<QString, QByteArray> _sounds;
    bool _output_opened = false;
    std::unique_ptr<SoundOutput> _output;
};
