#pragma once

#include <QStringList>

// stats [CONTENT_DIR]: per section its stages, the stages ready under release rules (drafts never
// play), and its questions by type, status and difficulty. Exit 2 when files cannot be read.
class StatsCommand {
public:
    static int run(const QStringList &arguments);
};
