/*
 * Gives lc_core its single definition; the header only declares it.
 */
#include "core/CoreLog.h"

Q_LOGGING_CATEGORY(lc_core, "zentorra.core")
