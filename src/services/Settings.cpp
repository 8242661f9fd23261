#include "services/Settings.h"

#include "services/ConfigFile.h"
#include "services/DataDir.h"

#include <QFile>

const QList<std::pair<QString, QVariant>> &Settings::defaults()
{
    static const QList<std::pair<QString, QVariant>> table{
        {LANGUAGE, QString()},
        {SFX_ENABLED, true},
        {SFX_VOLUME, 0.8},
        {NOTIFICATIONS_ENABLED, true},
        {RELAXED_TIME_ENABLED, false},
        {REDUCED_MOTION_ENABLED, false},
        {TEXT_SIZE, 0},
        {COLOUR_SAFE_ENABLED, false},
        {TIME_LIMITS_OFF, false},
        {READ_ALOUD_ENABLED, false},
    };
    return table;
}

bool Settings::is_device_wide(const QString &key)
{
    return key == SFX_ENABLED || key == SFX_VOLUME || key == NOTIFICATIONS_ENABLED;
}

bool Settings::in_player_file(const QString &key) const
{
    return !_player_path.isEmpty() && !is_device_wide(key);
}

Settings::Settings(const QString &storage_path, const QString &player_path, QObject *parent)
    : QObject(parent), _storage_path(storage_path.isEmpty() ? DataDir::config_file(FILE_NAME) : storage_path),
      _player_path(player_path)
{
    load_settings();
}

QVariant Settings::get_value(const QString &key) const
{
    const auto stored = _store.constFind(key);
    if (stored != _store.cend())
        return *stored;
    for (const auto &[name, value] : defaults()) {
        if (name == key)
            return value;
    }
    return {};
}

void Settings::set_value(const QString &key, const QVariant &value)
{
    if (ConfigFile::same(get_value(key), value))
        return;
    _store.insert(key, value);
    write();
    Q_EMIT changed(key, value);
}

Settings::TimeLimits Settings::time_limits() const
{
    // Only a true boolean switches: a damaged value ("yes", 1) leaves the limits as they come.
    const auto on = [this](const QString &key) {
        const QVariant value = get_value(key);
        return value.typeId() == QMetaType::Bool && value.toBool();
    };
    if (on(TIME_LIMITS_OFF))
        return TimeLimits::Off;
    return on(RELAXED_TIME_ENABLED) ? TimeLimits::Relaxed : TimeLimits::Normal;
}

void Settings::set_time_limits(TimeLimits limits)
{
    set_value(TIME_LIMITS_OFF, limits == TimeLimits::Off);
    set_value(RELAXED_TIME_ENABLED, limits == TimeLimits::Relaxed);
}

void Settings::reset()
{
    _store.clear();
    QFile::remove(_storage_path);
    if (!_player_path.isEmpty())
        QFile::remove(_player_path);
    for (const auto &[name, value] : defaults())
        Q_EMIT changed(name, value);
}

void Settings::load_settings()
{
    // Before there were players the device's file held every key: those of the player are read
    // from the player's file alone once it is given.
    ConfigFile device;
    device.load(_storage_path);
    ConfigFile own;
    if (!_player_path.isEmpty())
        own.load(_player_path);
    _store.clear();
    for (const QString &key : device.keys(SECTION)) {
        if (!in_player_file(key))
            _store.insert(key, device.value(SECTION, key));
    }
    for (const QString &key : own.keys(SECTION)) {
        if (in_player_file(key))
            _store.insert(key, own.value(SECTION, key));
    }
}

void Settings::set_player_path(const QString &path)
{
    QList<std::pair<QString, QVariant>> before;
    for (const auto &[key, fallback] : defaults())
        before.append({key, get_value(key)});
    _player_path = path;
    load_settings();
    for (const auto &[key, value] : before) {
        if (!ConfigFile::same(value, get_value(key)))
            Q_EMIT changed(key, get_value(key));
    }
}

void Settings::write() const
{
    // A failed write keeps the value in memory for the rest of the run; the file catches up next time.
    ConfigFile device;
    ConfigFile own;
    for (auto it = _store.cbegin(); it != _store.cend(); ++it)
        (in_player_file(it.key()) ? own : device).set_value(SECTION, it.key(), it.value());
    device.save(_storage_path);
    if (!_player_path.isEmpty())
        own.save(_player_path);
}
