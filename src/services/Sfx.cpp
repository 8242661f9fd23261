#include "services/Sfx.h"

#include "services/MediaModule.h"
#include "services/Settings.h"
#include "services/SoundLog.h"
#include "services/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <limits>

Sfx::Sfx(Settings &settings, QObject *parent) : QObject(parent), _settings(settings)
{
    // The worker touches nothing but its own map; the one queued call is the only hand-over, and it
    // is dropped by Qt if this object is gone by then (the destructor waits for the worker first).
    _pool.setMaxThreadCount(1);
    _pool.start([receiver = this] {
        QHash<QString, QByteArray> sounds = SoundSynth::render_all();
        QMetaObject::invokeMethod(
            receiver, [receiver, sounds = std::move(sounds)] { receiver->receive(sounds); },
            Qt::QueuedConnection);
    });
}

Sfx::~Sfx()
{
    shutdown();
}

void Sfx::shutdown()
{
    _pool.waitForDone();
    if (_output)
        _output->stop();
}

void Sfx::receive(const QHash<QString, QByteArray> &sounds)
{
    _sounds = sounds;
    Q_EMIT ready();
}

bool Sfx::has_sound(const QString &name) const
{
    return SoundSynth::NAMES.contains(name);
}

double Sfx::volume_db(double preference)
{
    const double linear = std::clamp(std::isnan(preference) ? 0.0 : preference, 0.0, 1.0);
    return linear > 0.0 ? 20.0 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

double Sfx::output_volume(double preference)
{
    return std::pow(10.0, volume_db(preference) / 20.0);
}

void Sfx::play(const QString &name)
{
    if (!_settings.sfx_enabled())
        return;
    const auto sound = _sounds.constFind(name);
    if (sound == _sounds.cend())
        return;
    const double preference = _settings.sfx_volume();
    Q_EMIT started(name, volume_db(preference));
    if (_output)
        _output->play(*sound, output_volume(preference));
}

void Sfx::open_output()
{
    if (_output_opened)
        return;
    _output_opened = true;
    auto *backend = qobject_cast<SoundBackend *>(MediaModule::backend());
    if (!backend)
        return; // the module has said why
    QString why;
    _output = backend->open_output(SoundSynth::RATE, &why);
    if (!_output)
        qCDebug(lc_sound).noquote() << why << "- sound effects are silent";
}
