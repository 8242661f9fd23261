#pragma once

#include <QLoggingCategory>

// The player-state subsystem: per-user files, settings, profile, locale and translations.
Q_DECLARE_LOGGING_CATEGORY(lc_state)
