/*
 * Defines the category under which backend messages are filtered at run time.
 */
#include "services/BackendLog.h"

Q_LOGGING_CATEGORY(lc_backend, "zentorra.backend")
