/*
 * Defines the logging category that the sound code's messages go under.
 */
#include "services/SoundLog.h"

Q_LOGGING_CATEGORY(lc_sound, "zentorra.sound")
