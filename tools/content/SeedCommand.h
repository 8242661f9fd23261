#pragma once

#include <QStringList>

// seed [CONTENT_DIR] [--include-drafts]: the SQL that loads the content files into the server's
// content tables (sections, rules, questions), so that the online game serves exactly the
// questions of the offline one. Written to standard output; exit 2 when a file cannot be read.
class SeedCommand {
public:
    static int run(const QStringList &arguments);
};
