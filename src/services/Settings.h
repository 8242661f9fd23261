#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <utility>

// The player's preferences on this device. The file holds only the keys that were set; every other
// key reads its default. Each change writes the whole file and is announced afterwards.
class Settings : public QObject {
    Q_OBJECT
public:
    static inline const QString SECTION = QStringLiteral("prefs");
    static inline const QString FILE_NAME = QStringLiteral("settings.cfg");
    static inline const QString LANGUAGE = QStringLiteral("language");
    static inline const QString SFX_ENABLED = QStringLiteral("sfx_enabled");
    static inline const QString SFX_VOLUME = QStringLiteral("sfx_volume");
    static inline const QString NOTIFICATIONS_ENABLED = QStringLiteral("notifications_enabled");
    static inline const QString RELAXED_TIME_ENABLED = QStringLiteral("relaxed_time_enabled");
    static inline const QString REDUCED_MOTION_ENABLED = QStringLiteral("reduced_motion_enabled");
    // The text size in percent the player chose; 0 until they choose, when the desktop's decides.
    static inline const QString TEXT_SIZE = QStringLiteral("text_size");
    static inline const QString COLOUR_SAFE_ENABLED = QStringLiteral("colour_safe_enabled");
    // Stands beside the relaxed switch rather than replacing it, so that a file written before it
    // keeps its meaning; where both are on, off wins.
    static inline const QString TIME_LIMITS_OFF = QStringLiteral("time_limits_off");
    // How much longer every time limit runs (the memorise phase too) with relaxed limits on.
    static constexpr int RELAXED_TIME_FACTOR = 2;
    enum class TimeLimits { Normal, Relaxed, Off };
    // In the order a reset announces them.
    static const QList<std::pair<QString, QVariant>> &defaults();

    // Reads the file at the path (settings.cfg of the configuration folder when empty) once, as at start.
    explicit Settings(const QString &storage_path = QString(), QObject *parent = nullptr);

    QVariant get_value(const QString &key) const;
    void set_value(const QString &key, const QVariant &value);
    bool has_chosen_language() const { return !language().isEmpty(); }
    void reset();
    void load_settings();

    QString language() const { return get_value(LANGUAGE).toString(); }
    bool sfx_enabled() const { return get_value(SFX_ENABLED).toBool(); }
    double sfx_volume() const { return get_value(SFX_VOLUME).toDouble(); }
    bool notifications_enabled() const { return get_value(NOTIFICATIONS_ENABLED).toBool(); }
    TimeLimits time_limits() const;
    // Both switches at once, so that the player's one choice leaves no contradiction in the file.
    void set_time_limits(TimeLimits limits);
    // Limits relaxed or off: whatever a player may need more time for (a verdict, a toast) waits longer.
    bool relaxed_time_enabled() const { return time_limits() != TimeLimits::Normal; }
    // False with limits off: no clock, no speed bonus, and memorising lasts until the player is ready.
    bool time_limits_enabled() const { return time_limits() != TimeLimits::Off; }
    bool reduced_motion_enabled() const { return get_value(REDUCED_MOTION_ENABLED).toBool(); }
    int text_size() const { return get_value(TEXT_SIZE).toInt(); }
    bool colour_safe_enabled() const { return get_value(COLOUR_SAFE_ENABLED).toBool(); }
    // What a question's time limit (and any wait a relaxed player gets longer) is multiplied by:
    // RELAXED_TIME_FACTOR with limits relaxed or off, else 1. Points still count the seconds actually taken.
    int time_limit_factor() const { return relaxed_time_enabled() ? RELAXED_TIME_FACTOR : 1; }

    // Moving the file neither reloads nor clears: the next write puts the values in memory there.
    QString storage_path() const { return _storage_path; }
    void set_storage_path(const QString &path) { _storage_path = path; }

Q_SIGNALS:
    void changed(const QString &key, const QVariant &value);

private:
    void write() const;

    QString _storage_path;
    QVariantMap _store;
};
