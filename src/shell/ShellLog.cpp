/*
 * Defines the category once, so that all users share it.
 */
#include "shell/ShellLog.h"

Q_LOGGING_CATEGORY(lc_shell, "zentorra.shell")
