#pragma once

#include <QJsonValue>
#include <QString>

// Reading numbers and texts out of content records. Content numbers are reals; where a whole number is
// meant it is cut toward zero. A value of the wrong kind (a text where a number belongs, a list where a
// text belongs) yields the fallback, so malformed content never derails the game.
class JsonValues {
public:
    static int whole(const QJsonValue &value, int fallback = 0);
    static qint64 whole64(const QJsonValue &value, qint64 fallback = 0);
    static double real(const QJsonValue &value, double fallback = 0.0);
    static bool flag(const QJsonValue &value, bool fallback = false);
    static QString string(const QJsonValue &value, const QString &fallback = QString());

    // Compact JSON with the keys of every object sorted; scalars too (a bare number or text).
    static QString compact(const QJsonValue &value);
};
