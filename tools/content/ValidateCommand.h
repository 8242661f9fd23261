#pragma once

#include <QStringList>

// validate [CONTENT_DIR]: every authoring problem, one per line, then a line of counts.
// Exit 0 when there is none, 1 when there are some, 2 when files cannot be read.
class ValidateCommand {
public:
    static int run(const QStringList &arguments);
};
