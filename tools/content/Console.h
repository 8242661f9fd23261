#pragma once

#include <QTextStream>

// The tool's standard output and error, UTF-8 whatever the terminal claims.
class Console {
public:
    static QTextStream &out();
    static QTextStream &err();
};
