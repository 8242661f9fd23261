#pragma once

#include "core/PlayerProgress.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ConfigFile;
struct RoundSummary;

// The player's profile and progress on this device: nickname, points, hints, companion, best stars per
// stage, the questions that have paid their points and the hint purchases already applied. Every
// change is written to the file at once and announced with `changed` after the write.
class Player : public QObject, public PlayerProgress {
    Q_OBJECT
public:
    static constexpr int NICK_MIN = 2;
    static constexpr int NICK_MAX = 16;
    static inline const QStringList CHARACTERS{QStringLiteral("bilo"), QStringLiteral("mira"),
                                               QStringLiteral("rafi"), QStringLiteral("sami")};
    static inline const QString DEFAULT_COMPANION = QStringLiteral("bilo");
    static inline const QString FILE_NAME = QStringLiteral("player.cfg");

    // Loads the file at the path (the data folder's player.cfg when empty), as at start.
    explicit Player(const QString &storage_path = QString(), QObject *parent = nullptr);

    QString nickname() const { return _nickname; }
    int points() const { return _points; }
    int hints() const { return _hints; }
    QString companion() const { return _companion; }
    // For the online paths, which copy the service's totals after a purchase or a hint; a change is
    // saved and announced like any other.
    void set_points(int points);
    void set_hints(int hints);

    bool has_profile() const { return !_nickname.isEmpty(); }
    // An error key, or empty when the nickname (trimmed) is acceptable.
    static QString validate_nickname(const QString &raw);
    // The nickname as validated, stored and sent: without leading and trailing characters up to U+0020.
    static QString trimmed_nickname(const QString &raw);

    int stars(const QString &section_id, int stage) const override;
    bool has_scored(const QString &question_id) const override { return _scored.contains(question_id); }
    bool is_completed(const QString &section_id, int stage) const override;
    int completed_count(const QString &section_id) const;
    int total_completed() const { return int(_stars.size()); }
    int total_stars(const QString &section_id) const;
    bool is_character_unlocked(const QString &character_id) const;
    QVariantMap stars_map() const { return _stars; }
    QStringList scored_ids() const { return _scored.keys(); }
    bool has_purchase(const QString &purchase_id) const { return _purchases.contains(purchase_id); }
    // Cosmetic items owned (Cosmetics), in the order of their ids.
    QStringList items() const { return _items.keys(); }
    bool owns(const QString &item) const { return _items.contains(item); }
    // The accessory the character wears: its own one, once bought.
    QString worn_accessory(const QString &character_id) const;
    // The stage map's theme in use, empty for the plain map; only an owned theme can be used.
    QString map_theme() const { return _map_theme; }
    bool set_map_theme(const QString &theme);

    void load_data();
    bool save() const;
    // The file's contents as save writes them.
    ConfigFile to_config() const;
    bool set_nickname(const QString &raw, bool persist = true);
    void apply_round(const RoundSummary &summary);
    // The service's profile record as received (nickname, points, hints, companion, stars, scored).
    void apply_server_profile(const QJsonObject &profile);
    // The service's round summary record as received.
    void apply_server_summary(const QJsonObject &summary);
    QString buy_hint(const QString &purchase_id);
    // "" once bought (or when the purchase id was applied before), else "SHOP_NOT_ENOUGH",
    // "SHOP_OWNED_ALREADY" or "SHOP_NOT_FOR_SALE".
    QString buy_item(const QString &item, const QString &purchase_id);
    // The service's totals after one of its purchases.
    void set_items(const QStringList &items);
    bool use_hint();
    bool set_companion(const QString &character_id);
    void reset_all();
    // Developer shortcut: takes effect in memory only, until the next save.
    void debug_set_stars(const QString &section_id, int stage, int value);
    void debug_set_points(int points);

    // Moving the file neither reloads nor clears; the caller follows it with reset_all or load_data.
    QString storage_path() const { return _storage_path; }
    void set_storage_path(const QString &path) { _storage_path = path; }

Q_SIGNALS:
    void changed();

private:
    // The stage keys of the section's stages 1 to its stage count that the player completed.
    QStringList completed_keys(const QString &section_id) const;
    void set_defaults();
    void raise_stars(const QString &key, int stars);
    void commit();

    QString _storage_path;
    QString _nickname;
    int _points = 0;
    int _hints = 0;
    QString _companion;
    QVariantMap _items; // owned item id -> true
    QString _map_theme;
    QVariantMap _stars;
    QVariantMap _scored;
    QVariantMap _purchases;
};
