#pragma once

#include "services/Ads.h"
#include "services/Backend.h"
#include "services/Clock.h"
#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "shell/ButtonHook.h"
#include "shell/Router.h"
#include "ui/ScreenInfo.h"

#include <memory>

// Every global service of the game, made once in the order they depend on each other and taken
// down in reverse. Screens reach them through services(); tests make their own on a temporary data
// folder.
class Services {
public:
    struct Options {
        QString system_language;      // the operating system's when empty
        std::unique_ptr<Clock> clock; // the real clock when null
    };

    explicit Services(Options options);
    Services();
    ~Services();
    Services(const Services &) = delete;
    Services &operator=(const Services &) = delete;

private:
    std::unique_ptr<Clock> _clock;

public:
    Clock &clock;
    Settings settings;
    LocaleManager locale;
    Player player;
    Backend backend;
    Game game;
    Router router;
    ScreenInfo screen_info;
    Sfx sfx;
    Ads ads;

private:
    ButtonHook _button_hook;
};

// The services of the running game (or of the test that made them).
Services &services();
bool has_services();
