/*
 * Gives the art tool's drawings repeatable seeds from text and number, and random doubles within a
 * range.
 */
#include "ArtKit.h"

quint32 ArtKit::seed_of(const QString &text, int number)
{
    quint32 h = 2166136261u;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h ^ quint32(number * 7919);
}

double ArtKit::uniform(QRandomGenerator &random, double low, double high)
{
    return low + (high - low) * random.generateDouble();
}
