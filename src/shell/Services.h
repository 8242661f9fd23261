#pragma once

#include "services/BackendConfig.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class Ads;
class Backend;
class Clock;
class DeveloperOptions;
class Game;
class LocaleManager;
class OtherQueues;
class Player;
class Players;
class Profiles;
class Reports;
class Router;
class ScreenInfo;
class Settings;
class Sfx;
class Speech;

// Every global service of the game, made once in the order they depend on each other and taken
// down in reverse. Screens are given them when they are made; tests make their own on a temporary
// data folder. Only names are declared here: a file includes the header of each service it uses,
// so that a change to one service rebuilds only its users.
class Services {
public:
    // What a run of the game is told from outside: the command line (see LaunchOptions) or a test.
    struct Options {
        Options();
        Options(Options &&) noexcept;
        Options &operator=(Options &&) noexcept;
        ~Options();

        QString content_root;  // the usual search (ContentRoot) when empty
        QString data_dir;      // the usual choice (DataDir) when empty
        BackendConfig backend; // offline when it names no service
        std::optional<double> ui_scale;
        bool ads_enabled = true;
        bool demo_combo = false;
        QHash<QString, QString> developer; // the developer launch options; empty in release builds
        double animation_speed = 1;        // decoration's speed: 0 is the end state at once
        QString system_language;           // the operating system's when empty
        std::unique_ptr<Clock> clock;      // the real clock when null
    };

    explicit Services(Options options);
    // The services of the running game, from its own command line.
    Services();
    ~Services();
    Services(const Services &) = delete;
    Services &operator=(const Services &) = delete;

    const Options &options() const;
    const DeveloperOptions &developer() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts; // made before the references below are bound to its members

public:
    Clock &clock;
    // The device's players; every per-player store below starts on the current one's folder.
    Profiles &profiles;
    Settings &settings;
    LocaleManager &locale;
    Player &player;
    Backend &backend;
    Game &game;
    OtherQueues &other_queues;
    Players &players;
    Reports &reports;
    Router &router;
    ScreenInfo &screen_info;
    Sfx &sfx;
    Speech &speech;
    Ads &ads;
};
