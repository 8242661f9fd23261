#pragma once

#include "services/Ads.h"
#include "services/Backend.h"
#include "services/BackendConfig.h"
#include "services/Clock.h"
#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/OtherQueues.h"
#include "services/Player.h"
#include "services/Players.h"
#include "services/Profiles.h"
#include "services/Reports.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "services/Speech.h"
#include "shell/ButtonHook.h"
#include "shell/DeveloperOptions.h"
#include "shell/Router.h"
#include "ui/ScreenInfo.h"

#include <QHash>
#include <memory>
#include <optional>

// Every global service of the game, made once in the order they depend on each other and taken
// down in reverse. Screens are given them when they are made; tests make their own on a temporary
// data folder.
class Services {
public:
    // What a run of the game is told from outside: the command line (see LaunchOptions) or a test.
    struct Options {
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

    const Options &options() const { return _options; }
    const DeveloperOptions &developer() const { return _developer; }

private:
    Options _options;
    std::unique_ptr<Clock> _clock;

public:
    Clock &clock;
    // The device's players; every per-player store below starts on the current one's folder.
    Profiles profiles;
    Settings settings;
    LocaleManager locale;
    Player player;
    Backend backend;
    Game game;
    OtherQueues other_queues;
    Players players;
    Reports reports;
    Router router;
    ScreenInfo screen_info;
    Sfx sfx;
    Speech speech;
    Ads ads;

private:
    ButtonHook _button_hook;
    DeveloperOptions _developer;
};
