#pragma once

#include <QLoggingCategory>

// The sound subsystem: synthesis and playback of the effects.
Q_DECLARE_LOGGING_CATEGORY(lc_sound)
