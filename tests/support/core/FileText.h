#pragma once

#include <QByteArray>
#include <QString>

// Whole files for tests that lay out a data folder and read back what the game left in it.
class FileText {
public:
    // Writes the bytes, making the folders on the way; false when any of it fails.
    static bool write(const QString &path, const QByteArray &text);
    // The file's bytes, or "(missing)" when it cannot be read, so that a comparison shows why.
    static QByteArray read(const QString &path);
};
