#include "shell/Services.h"

#include "services/BackendConfig.h"
#include "services/DataDir.h"
#include "ui/AutoText.h"

namespace {
Services *current = nullptr;
}

Services::Services() : Services(Options{}) {}

Services::Services(Options options)
    : _clock(options.clock ? std::move(options.clock) : std::make_unique<Clock>()), clock(*_clock),
      settings(), locale(settings, options.system_language), player(),
      backend(BackendConfig::for_this_run(), DataDir::path(), clock), game(backend, player, settings, clock),
      router(settings, player), screen_info(*router.view()), sfx(settings), ads(clock), _button_hook(sfx)
{
    Q_ASSERT(!current);
    current = this;
    AutoText::install();
    // The facade reports failures as translation keys; the player sees them as toasts.
    QObject::connect(&game, &Game::toast, &router, &Router::toast);
}

Services::~Services()
{
    if (current == this)
        current = nullptr;
}

Services &services()
{
    Q_ASSERT(current);
    return *current;
}

bool has_services()
{
    return current != nullptr;
}
