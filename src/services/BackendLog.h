#pragma once

#include <QLoggingCategory>

// The client of the online service and the game facade above it. Never logs tokens, keys or bodies.
Q_DECLARE_LOGGING_CATEGORY(lc_backend)
