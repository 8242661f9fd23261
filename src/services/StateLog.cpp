/*
 * Defines the logging category that the player-state code's messages go under.
 */
#include "services/StateLog.h"

Q_LOGGING_CATEGORY(lc_state, "zentorra.state")
