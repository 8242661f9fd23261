/*
 * Moves the running game between profiles by pointing the shared stores at another folder.
 * Switching, adding and removing change the list in Profiles first; follow_current then reads the
 * new current folder from there. A profile's queue has one sender at a time: Backend for the
 * current player, OtherQueues for the rest, so each handover stops one before the other starts.
 */
#include "services/Players.h"

#include "services/Backend.h"
#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Profiles.h"
#include "services/Settings.h"
#include "services/StateLog.h"

#include <QDir>
#include <QPointer>

using namespace Qt::StringLiterals;

Players::Players(Stores stores, OtherQueues &others, QString system_language, QObject *parent)
    : QObject(parent), _stores(stores), _others(others), _system_language(std::move(system_language))
{
    // The service is back: what the others left queued may go out now too.
    connect(&_stores.backend, &Backend::online_changed, this, [this](bool online) {
        if (online)
            replay_others();
    });
}

QString Players::player_file(const QString &folder)
{
    return QDir(folder).filePath(Player::FILE_NAME);
}

QString Players::settings_file(const QString &folder)
{
    return QDir(folder).filePath(Settings::FILE_NAME);
}

void Players::replay_others()
{
    for (const QString &id : _stores.profiles.ids()) {
        if (id != _stores.profiles.current())
            _others.replay(_stores.profiles.folder(id));
    }
}

void Players::switch_to(const QString &id)
{
    Profiles &profiles = _stores.profiles;
    if (!profiles.contains(id) || id == profiles.current())
        return;
    // Read before set_current, since current_folder() names the new player's folder from then on.
    const QString before = profiles.current_folder();
    profiles.set_current(id);
    follow_current();
    // Only after follow_current has moved Backend off this folder may its queue be replayed from
    // here.
    _others.replay(before);
    qCInfo(lc_state) << "Player" << id << "plays now";
    Q_EMIT switched(id);
}

void Players::follow_current()
{
    const QString folder = _stores.profiles.current_folder();
    // Nothing of the round under way may reach the next player's progress or account.
    _stores.game.end_round();
    _others.stop(folder);
    _stores.backend.use_folder(folder);
    _stores.settings.set_player_path(settings_file(folder));
    _stores.player.set_storage_path(player_file(folder));
    _stores.player.load_data();
    // Comes after set_player_path, so that the language is the new player's choice and not the
    // previous one's.
    _stores.locale.apply(LocaleManager::start_language(_stores.settings.language(), _system_language), false);
}

QString Players::add()
{
    const QString id = _stores.profiles.add();
    if (id.isEmpty())
        return u"PLAYERS_FULL"_s;
    switch_to(id);
    return QString();
}

QCoro::Task<QString> Players::remove_current()
{
    Profiles &profiles = _stores.profiles;
    if (profiles.count() <= 1)
        co_return u"PLAYERS_LAST_ONE"_s;
    // Held by value: another player may become current during the wait below, and the removal must
    // still hit this one.
    const QString id = profiles.current();
    if (_stores.game.remote()) {
        QPointer<Players> alive(this);
        const QString error = co_await _stores.game.delete_online_data();
        if (!alive)
            co_return u"CONNECTION_LOST"_s;
        if (!error.isEmpty())
            co_return error;
    }
    // If the player stepped aside during the wait, their queue may be replaying; it stops before
    // the folder is deleted.
    _others.stop(profiles.folder(id));
    // Asked before the removal, which itself moves current on: with players a and b and a current,
    // remove(a) makes b current and this would be false.
    const bool current = profiles.current() == id;
    if (!profiles.remove(id))
        co_return u"PLAYERS_LAST_ONE"_s;
    if (current)
        follow_current();
    Q_EMIT switched(profiles.current());
    co_return QString();
}
