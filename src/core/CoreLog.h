#pragma once

#include <QLoggingCategory>

// The game core's one logging category ("zentorra.core"). Content load failures go to its error log.
Q_DECLARE_LOGGING_CATEGORY(lc_core)
