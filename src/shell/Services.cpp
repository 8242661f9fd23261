#include "shell/Services.h"
#include "ui/TextSize.h"

#include "core/ContentRoot.h"
#include "services/DataDir.h"
#include "shell/LaunchOptions.h"
#include "ui/AutoText.h"
#include "ui/Motion.h"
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

Services::Services()
    : Services(LaunchOptions::read(QCoreApplication::arguments(), LaunchOptions::debug_build()))
{
}

Services::Services(Options options)
    : _options(applied(std::move(options))), _clock(std::move(_options.clock)), clock(*_clock),
      profiles(DeveloperOptions::players_folder(_options.developer, DataDir::path()),
               DataDir::config_file(Settings::FILE_NAME)),
      settings(QString(), Players::settings_file(profiles.current_folder())),
      locale(settings, _options.system_language), player(Players::player_file(profiles.current_folder())),
      backend(_options.backend, profiles.current_folder(), clock, nullptr, DataDir::path()),
      game(backend, player, settings), other_queues(_options.backend, DataDir::path(), clock),
      players({profiles, settings, locale, player, backend, game}, other_queues,
              _options.system_language.isEmpty() ? LocaleManager::system_language()
                                                 : _options.system_language),
      reports(backend, game, clock, reports_path(player)), router(*this), screen_info(*router.view()),
      sfx(settings), speech(settings), ads(clock), _button_hook(sfx), _developer(_options.developer)
{
    // The stores have loaded; a developer mode may move them to files of its own.
    _developer.prepare(*this);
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
