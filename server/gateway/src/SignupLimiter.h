#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Anonymous sign-ups per client address in a sliding hour, as the hosted service limits them.
class SignupLimiter {
public:
    explicit SignupLimiter(int per_hour) : _per_hour(per_hour) {}

    // Counts the attempt and says whether it is within the limit.
    bool allow(const QString &address, qint64 now_ms);
    // Takes back an attempt allowed at that time: it failed on the gateway's side.
    void release(const QString &address, qint64 at_ms);

private:
    int _per_hour;
    QHash<QString, QList<qint64>> _recent;
};
