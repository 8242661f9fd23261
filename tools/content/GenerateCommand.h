#pragma once

#include <QStringList>

// `zentorra-content generate [CONTENT_DIR]`: writes the question files of the sections whose
// questions are made by rule. The seeds are fixed, so running it again gives the same bytes;
// a change to a generator shows up as a reviewable diff of the files.
class GenerateCommand {
public:
    static int run(const QStringList &arguments);
};
