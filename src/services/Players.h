#pragma once

#include "services/OtherQueues.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

class Backend;
class Game;
class LocaleManager;
class Player;
class Profiles;
class Settings;

// Who plays on this device: hands the game's per-player stores (progress, own preferences, online
// session and queue) to another profile, adds players and removes the current one. A player who
// steps aside keeps their queue replayed under their own account.
class Players : public QObject {
    Q_OBJECT
public:
    struct Stores {
        Profiles &profiles;
        Settings &settings;
        LocaleManager &locale;
        Player &player;
        Backend &backend;
        Game &game;
    };
    // The language the game speaks when a player has not chosen one: the system's.
    Players(Stores stores, OtherQueues &others, QString system_language, QObject *parent = nullptr);

    // Replays the queues of everyone but the current player (at start, and whenever it is worth
    // another try).
    void replay_others();
    void switch_to(const QString &id);
    // A new player, current at once; "PLAYERS_FULL" when the device has as many as it may.
    QString add();
    // The current player's data goes, on the service first when online (as deleting all data
    // does); the first of the others plays next. The last player stays: "PLAYERS_LAST_ONE".
    QCoro::Task<QString> remove_current();

    // The stores' files of a player's folder.
    static QString player_file(const QString &folder);
    static QString settings_file(const QString &folder);

Q_SIGNALS:
    void switched(const QString &id);

private:
    // Points every per-player store at the current profile's folder.
    void follow_current();

    Stores _stores;
    OtherQueues &_others;
    QString _system_language;
};
