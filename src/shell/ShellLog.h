#pragma once

#include <QLoggingCategory>

// The application shell's one logging category ("zentorra.shell"): navigation refusals and the like.
Q_DECLARE_LOGGING_CATEGORY(lc_shell)
