#pragma once

#include <QStringList>

// `reports list|show|resolve`: the players' open reports about questions on a configured service,
// grouped by question, and resolving a question's reports in one go. The service's secret key is
// read from the file named by ZENTORRA_SERVICE_ROLE_KEY_FILE (or --key-file=PATH) or from
// ZENTORRA_SERVICE_ROLE_KEY; never from the command line, where every user of the machine could read
// it, and never printed. The address: --url=URL, ZENTORRA_SERVICE_URL, else the game's backend.cfg.
class ReportsCommand {
public:
    static int run(const QStringList &arguments);
};
