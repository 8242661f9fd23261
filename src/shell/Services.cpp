#include "shell/Services.h"
#include "ui/TextSize.h"

#include "core/ContentRoot.h"
#include "services/Ads.h"
#include "services/Backend.h"
#include "services/Clock.h"
#include "services/DataDir.h"
#include "services/Game.h"
#include "services/LocaleManager.h"
#include "services/OtherQueues.h"
#include "services/Player.h"
#include "services/Players.h"
#include "services/Profiles.h"
#include "services/ReportStore.h"
#include "services/Reports.h"
#include "services/Settings.h"
#include "services/Sfx.h"
#include "services/Speech.h"
#include "shell/ButtonHook.h"
#include "shell/DeveloperOptions.h"
#include "shell/LaunchOptions.h"
#include "shell/Router.h"
#include "ui/AutoText.h"
#include "ui/Motion.h"
#include "ui/ScreenInfo.h"
#include "ui/components/FigurePainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// The folders and the pace of motion are the process's own; they are set before any service reads
// them.
Services::Options applied(Services::Options options)
{
    if (!options.content_root.isEmpty())
        ContentRoot::set_path(options.content_root);
    if (!options.data_dir.isEmpty())
        DataDir::set_path(options.data_dir);
    Motion::set_speed(options.animation_speed);
    if (!options.clock)
        options.clock = std::make_unique<Clock>();
    return options;
}

// The reports belong to the player whose file sits in the same folder.
QString reports_path(const Player &player)
{
    return QFileInfo(player.storage_path()).dir().filePath(ReportStore::FILE_NAME);
}

} // namespace

Services::Options::Options() = default;
Services::Options::Options(Options &&) noexcept = default;
Services::Options &Services::Options::operator=(Options &&) noexcept = default;
Services::Options::~Options() = default;

// The services themselves, in the order they are made.
struct Services::Parts {
    Parts(Options given, Services &services)
        : options(applied(std::move(given))), own_clock(std::move(options.clock)), clock(*own_clock),
          profiles(DeveloperOptions::players_folder(options.developer, DataDir::path()),
                   DataDir::config_file(Settings::FILE_NAME)),
          settings(QString(), Players::settings_file(profiles.current_folder())),
          locale(settings, options.system_language), player(Players::player_file(profiles.current_folder())),
          backend(options.backend, profiles.current_folder(), clock, nullptr, DataDir::path()),
          game(backend, player, settings), other_queues(options.backend, DataDir::path(), clock),
          players({profiles, settings, locale, player, backend, game}, other_queues,
                  options.system_language.isEmpty() ? LocaleManager::system_language()
                                                    : options.system_language),
          reports(backend, game, clock, reports_path(player)), router(services), screen_info(*router.view()),
          sfx(settings), speech(settings), ads(clock), button_hook(sfx), developer(options.developer)
    {
    }

    Options options;
    std::unique_ptr<Clock> own_clock;
    Clock &clock;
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
    ButtonHook button_hook;
    DeveloperOptions developer;
};

Services::Services()
    : Services(LaunchOptions::read(QCoreApplication::arguments(), LaunchOptions::debug_build()))
{
}

Services::Services(Options options)
    : _parts(std::make_unique<Parts>(std::move(options), *this)), clock(_parts->clock),
      profiles(_parts->profiles), settings(_parts->settings), locale(_parts->locale), player(_parts->player),
      backend(_parts->backend), game(_parts->game), other_queues(_parts->other_queues),
      players(_parts->players), reports(_parts->reports), router(_parts->router),
      screen_info(_parts->screen_info), sfx(_parts->sfx), speech(_parts->speech), ads(_parts->ads)
{
    // The stores have loaded; a developer mode may move them to files of its own.
    _parts->developer.prepare(*this);
    // What the others left queued goes out under their own accounts while this player plays.
    players.replay_others();
    // Reduced motion is decided here once for all decoration, and follows the switch while it runs.
    Motion::set_reduced(settings.reduced_motion_enabled());
    // So is the figure palette: every figure drawn after a change uses the palette chosen.
    FigurePainter::set_colour_safe(settings.colour_safe_enabled());
    // Text size likewise: the player's choice, or until there is one, the desktop's font size.
    const auto apply_text_size = [this] {
        screen_info.set_text_factor(TextSize::in_force(settings.text_size(), QGuiApplication::font()) /
                                    100.0);
    };
    apply_text_size();
    QObject::connect(&settings, &Settings::changed, &router, [this, apply_text_size](const QString &key) {
        if (key == Settings::REDUCED_MOTION_ENABLED)
            Motion::set_reduced(settings.reduced_motion_enabled());
        else if (key == Settings::TEXT_SIZE)
            apply_text_size();
        else if (key == Settings::COLOUR_SAFE_ENABLED)
            FigurePainter::set_colour_safe(settings.colour_safe_enabled());
    });
    // The voice speaks the language on screen, and changes with it at once.
    speech.set_language(locale.current());
    QObject::connect(&locale, &LocaleManager::language_changed, &speech, &Speech::set_language);
    AutoText::install();
    // The facade reports failures as translation keys; the player sees them as toasts.
    QObject::connect(&game, &Game::toast, &router, &Router::toast);
    QObject::connect(&reports, &Reports::toast, &router, &Router::toast);
    // A player's reports live beside their own file: another player brings their own.
    QObject::connect(&players, &Players::switched, &reports,
                     [this] { reports.store().set_path(reports_path(player)); });
}

Services::~Services() = default;

const Services::Options &Services::options() const
{
    return _parts->options;
}

const DeveloperOptions &Services::developer() const
{
    return _parts->developer;
}
