/*
 * Keeps the preferences as a map of stored keys laid over a table of defaults: a read tries the
 * map, then the table, then gives an invalid QVariant. A change goes to the map, the file and the
 * signal in that order, so listeners already read the new value. Loading replaces the map without
 * announcing anything.
 */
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
    };
    return table;
}

Settings::Settings(const QString &storage_path, QObject *parent)
    : QObject(parent), _storage_path(storage_path.isEmpty() ? DataDir::config_file(FILE_NAME) : storage_path)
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
    // Compared with the value in effect, so setting a key that was never stored to its default
    // writes nothing and leaves it unstored.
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
    // Asked first so that off wins when both switches are stored as true.
    if (on(TIME_LIMITS_OFF))
        return TimeLimits::Off;
    return on(RELAXED_TIME_ENABLED) ? TimeLimits::Relaxed : TimeLimits::Normal;
}

void Settings::set_time_limits(TimeLimits limits)
{
    // Each call announces separately: going from Off to Relaxed, a listener to the first signal
    // can still read Normal.
    set_value(TIME_LIMITS_OFF, limits == TimeLimits::Off);
    set_value(RELAXED_TIME_ENABLED, limits == TimeLimits::Relaxed);
}

void Settings::reset()
{
    _store.clear();
    QFile::remove(_storage_path);
    // The map is already empty, so listeners read defaults; keys that had not changed are
    // announced too.
    for (const auto &[name, value] : defaults())
        Q_EMIT changed(name, value);
}

void Settings::load_settings()
{
    ConfigFile file;
    file.load(_storage_path);
    _store.clear();
    // Keys outside the defaults table are taken as well, since write() builds the file from this
    // map alone and would otherwise drop them.
    for (const QString &key : file.keys(SECTION))
        _store.insert(key, file.value(SECTION, key));
}

void Settings::write() const
{
    // A failed write keeps the value in memory for the rest of the run; the file catches up next time.
    ConfigFile file;
    for (auto it = _store.cbegin(); it != _store.cend(); ++it)
        file.set_value(SECTION, it.key(), it.value());
    file.save(_storage_path);
}
