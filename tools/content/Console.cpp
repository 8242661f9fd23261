/*
 * Hands out one shared stream per standard channel, built on first use.
 */
#include "Console.h"

#include <cstdio>

QTextStream &Console::out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &Console::err()
{
    static QTextStream stream(stderr);
    return stream;
}
