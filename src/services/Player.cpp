#include "services/Player.h"

#include "core/Cosmetics.h"
#include "core/JsonValues.h"
#include "core/QuestionBank.h"
#include "core/RoundSummary.h"
#include "core/Saturating.h"
#include "core/Scoring.h"
#include "core/SectionCatalog.h"
#include "services/ConfigFile.h"
#include "services/DataDir.h"

#include <QFile>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString PROFILE = u"profile"_s;
const QString PROGRESS = u"progress"_s;
const QString SHOP = u"shop"_s;

// A whole number from a stored value, cut toward zero and kept within int; anything that is not a
// number gives the fallback.
int stored_whole(const QVariant &value, int fallback)
{
    const ConfigFile::Kind kind = ConfigFile::kind(value);
    if (kind != ConfigFile::Kind::Whole && kind != ConfigFile::Kind::Real)
        return fallback;
    const double number = std::trunc(value.toDouble());
    if (std::isnan(number))
        return fallback;
    return int(std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QVariantMap stored_map(const QVariant &value)
{
    return ConfigFile::kind(value) == ConfigFile::Kind::Map ? value.toMap() : QVariantMap();
}

// Removes leading and trailing characters up to U+0020 (spaces, tabs, line breaks, other controls).
QStringView without_blank_edges(const QString &raw)
{
    qsizetype begin = 0, end = raw.size();
    while (begin < end && raw[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && raw[end - 1].unicode() <= 0x20)
        --end;
    return QStringView(raw).sliced(begin, end - begin);
}

int clamped_sum(qint64 a, qint64 b)
{
    return int(std::clamp<qint64>(a + b, 0, std::numeric_limits<int>::max()));
}

} // namespace

Player::Player(const QString &storage_path, QObject *parent)
    : QObject(parent), _storage_path(storage_path.isEmpty() ? DataDir::file(FILE_NAME) : storage_path)
{
    load_data();
}

QString Player::trimmed_nickname(const QString &raw)
{
    return without_blank_edges(raw).toString();
}

QString Player::validate_nickname(const QString &raw)
{
    const QList<uint> code_points = without_blank_edges(raw).toUcs4();
    if (code_points.size() < NICK_MIN)
        return u"NICK_ERR_SHORT"_s;
    if (code_points.size() > NICK_MAX)
        return u"NICK_ERR_LONG"_s;
    for (const uint c : code_points) {
        if (c == u' ' || c == u'_' || c == u'-')
            continue;
        switch (QChar::category(char32_t(c))) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
            continue;
        default:
            return u"NICK_ERR_CHARS"_s;
        }
    }
    return {};
}

int Player::stars(const QString &section_id, int stage) const
{
    return _stars.value(QuestionBank::stage_key(section_id, stage)).toInt();
}

bool Player::is_completed(const QString &section_id, int stage) const
{
    return _stars.contains(QuestionBank::stage_key(section_id, stage));
}

QStringList Player::completed_keys(const QString &section_id) const
{
    // Walks the player's keys, never the stage numbers: a section's stage count comes from content and
    // may be absurd, while the keys are only as many as the stages the player completed.
    const int stages = SectionCatalog::stages_of(section_id);
    const QString prefix = section_id + u':';
    QStringList keys;
    for (auto it = _stars.constBegin(); it != _stars.constEnd(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        bool whole = false;
        const int stage = QStringView(it.key()).sliced(prefix.size()).toInt(&whole);
        // Only the key the stage itself would have counts ("logic:01" is not stage 1).
        if (whole && stage >= 1 && stage <= stages && QuestionBank::stage_key(section_id, stage) == it.key())
            keys.append(it.key());
    }
    return keys;
}

int Player::completed_count(const QString &section_id) const
{
    return int(completed_keys(section_id).size());
}

int Player::total_stars(const QString &section_id) const
{
    qint64 sum = 0;
    const QStringList keys = completed_keys(section_id);
    for (const QString &key : keys)
        sum += _stars.value(key).toInt();
    return Saturating::to_int(sum);
}

bool Player::is_character_unlocked(const QString &character_id) const
{
    return total_completed() >= Scoring::unlock_at(character_id);
}

void Player::set_defaults()
{
    _nickname.clear();
    _points = 0;
    _hints = Scoring::starting_hints();
    _companion = DEFAULT_COMPANION;
    _stars.clear();
    _scored.clear();
    _purchases.clear();
    _items.clear();
    _map_theme.clear();
}

void Player::load_data()
{
    set_defaults();
    ConfigFile file;
    if (file.load(_storage_path)) {
        const QVariant nickname = file.value(PROFILE, u"nickname"_s);
        if (ConfigFile::kind(nickname) == ConfigFile::Kind::Text)
            _nickname = nickname.toString();
        _points = qMax(0, stored_whole(file.value(PROFILE, u"points"_s), 0));
        _hints = qMax(0, stored_whole(file.value(PROFILE, u"hints"_s), _hints));
        const QVariant companion = file.value(PROFILE, u"companion"_s);
        if (ConfigFile::kind(companion) == ConfigFile::Kind::Text)
            _companion = companion.toString();
        _stars = stored_map(file.value(PROGRESS, u"stars"_s));
        for (auto it = _stars.begin(); it != _stars.end(); ++it)
            *it = stored_whole(*it, 0); // a completed stage stays completed whatever its value
        _scored = stored_map(file.value(PROGRESS, u"scored"_s));
        _purchases = stored_map(file.value(SHOP, u"purchases"_s));
        _items = stored_map(file.value(SHOP, u"items"_s));
        const QVariant theme = file.value(SHOP, u"map_theme"_s);
        if (ConfigFile::kind(theme) == ConfigFile::Kind::Text && _items.contains(theme.toString()))
            _map_theme = theme.toString();
    }
    Q_EMIT changed();
}

bool Player::save() const
{
    return to_config().save(_storage_path);
}

ConfigFile Player::to_config() const
{
    ConfigFile file;
    file.set_value(PROFILE, u"nickname"_s, _nickname);
    file.set_value(PROFILE, u"points"_s, _points);
    file.set_value(PROFILE, u"hints"_s, _hints);
    file.set_value(PROFILE, u"companion"_s, _companion);
    file.set_value(PROGRESS, u"stars"_s, _stars);
    file.set_value(PROGRESS, u"scored"_s, _scored);
    file.set_value(SHOP, u"purchases"_s, _purchases);
    file.set_value(SHOP, u"items"_s, _items);
    file.set_value(SHOP, u"map_theme"_s, _map_theme);
    return file;
}

void Player::commit()
{
    // A failed write keeps the change in memory; the next save catches the file up.
    save();
    Q_EMIT changed();
}

void Player::set_points(int points)
{
    if (points == _points)
        return;
    _points = points;
    commit();
}

void Player::set_hints(int hints)
{
    if (hints == _hints)
        return;
    _hints = hints;
    commit();
}

bool Player::set_nickname(const QString &raw, bool persist)
{
    if (!validate_nickname(raw).isEmpty())
        return false;
    _nickname = trimmed_nickname(raw);
    if (persist)
        save();
    Q_EMIT changed();
    return true;
}

void Player::raise_stars(const QString &key, int stars)
{
    _stars.insert(key, qMax(_stars.value(key, 0).toInt(), stars));
}

void Player::apply_round(const RoundSummary &summary)
{
    for (const QString &id : summary.newly_scored)
        _scored.insert(id, true);
    _points = clamped_sum(_points, summary.total_points);
    if (summary.passed)
        raise_stars(QuestionBank::stage_key(summary.section_id, summary.stage), summary.stars);
    commit();
}

void Player::apply_server_profile(const QJsonObject &profile)
{
    _nickname = JsonValues::string(profile.value(u"nickname"));
    _points = JsonValues::whole(profile.value(u"points"), 0);
    _hints = JsonValues::whole(profile.value(u"hints"), 0);
    _companion = JsonValues::string(profile.value(u"companion"), DEFAULT_COMPANION);
    _stars.clear();
    const QJsonObject stars = profile.value(u"stars").toObject();
    for (auto it = stars.constBegin(); it != stars.constEnd(); ++it)
        _stars.insert(it.key(), JsonValues::whole(it.value()));
    _scored.clear();
    const QJsonArray scored = profile.value(u"scored").toArray();
    for (const QJsonValue &id : scored)
        _scored.insert(id.toVariant().toString(), true);
    _items.clear();
    for (const QJsonValue &item : profile.value(u"items").toArray()) {
        if (item.isString())
            _items.insert(item.toString(), true);
    }
    if (!_items.contains(_map_theme))
        _map_theme.clear();
    commit();
}

void Player::apply_server_summary(const QJsonObject &summary)
{
    const QJsonArray scored = summary.value(u"newly_scored").toArray();
    for (const QJsonValue &id : scored)
        _scored.insert(id.toVariant().toString(), true);
    if (summary.contains(u"points_now"))
        _points = JsonValues::whole(summary.value(u"points_now"), _points);
    if (JsonValues::flag(summary.value(u"passed"))) {
        const QString key = QuestionBank::stage_key(JsonValues::string(summary.value(u"section_id")),
                                                    JsonValues::whole(summary.value(u"stage")));
        raise_stars(key, JsonValues::whole(summary.value(u"stars")));
    }
    commit();
}

QString Player::buy_hint(const QString &purchase_id)
{
    if (_purchases.contains(purchase_id))
        return {};
    const int price = Scoring::hint_price();
    if (_points < price)
        return u"SHOP_NOT_ENOUGH"_s;
    _points = Saturating::to_int(qint64(_points) - price);
    _hints = Saturating::to_int(qint64(_hints) + 1);
    _purchases.insert(purchase_id, true);
    commit();
    return {};
}

QString Player::buy_item(const QString &item, const QString &purchase_id)
{
    if (_purchases.contains(purchase_id))
        return {};
    const std::optional<Cosmetics::Item> sold = Cosmetics::find(item);
    if (!sold)
        return u"SHOP_NOT_FOR_SALE"_s;
    if (_items.contains(item))
        return u"SHOP_OWNED_ALREADY"_s;
    if (_points < sold->price)
        return u"SHOP_NOT_ENOUGH"_s;
    _points = Saturating::to_int(qint64(_points) - sold->price);
    _items.insert(item, true);
    _purchases.insert(purchase_id, true);
    commit();
    return {};
}

void Player::set_items(const QStringList &items)
{
    _items.clear();
    for (const QString &item : items)
        _items.insert(item, true);
    if (!_items.contains(_map_theme))
        _map_theme.clear();
    commit();
}

QString Player::worn_accessory(const QString &character_id) const
{
    const QString accessory = Cosmetics::accessory_for(character_id);
    return _items.contains(accessory) ? accessory : QString();
}

bool Player::set_map_theme(const QString &theme)
{
    if (!theme.isEmpty() && !_items.contains(theme))
        return false;
    if (theme != _map_theme) {
        _map_theme = theme;
        commit();
    }
    return true;
}

bool Player::use_hint()
{
    if (_hints <= 0)
        return false;
    _hints -= 1;
    commit();
    return true;
}

bool Player::set_companion(const QString &character_id)
{
    if (!CHARACTERS.contains(character_id) || !is_character_unlocked(character_id))
        return false;
    _companion = character_id;
    commit();
    return true;
}

void Player::reset_all()
{
    set_defaults();
    QFile::remove(_storage_path);
    Q_EMIT changed();
}

void Player::debug_set_points(int points)
{
    _points = std::max(0, points);
    Q_EMIT changed();
}

void Player::debug_set_stars(const QString &section_id, int stage, int value)
{
    _stars.insert(QuestionBank::stage_key(section_id, stage), qBound(1, value, Scoring::MAX_STARS));
    Q_EMIT changed();
}
