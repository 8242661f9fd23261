#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// Faults for tests: the next requests whose path starts with a prefix are delayed, answered with
// a given status, or dropped without an answer. The gateway offers the switch on loopback only.
class FaultSwitch {
public:
    struct Fault {
        QString path; // prefix; empty matches every request
        int delay_ms = 0;
        int status = 0; // 0: answer normally (after the delay)
        bool drop = false;
        int count = 1; // requests it applies to; negative: until cleared
    };

    // From {"path","delay_ms","status","drop","count"}; empty with a reason when malformed.
    static std::optional<Fault> parse(const QJsonObject &armed, QString *reason);

    void add(const Fault &fault) { _faults.append(fault); }
    void clear() { _faults.clear(); }
    // The fault that applies to this request, used up by one.
    std::optional<Fault> take(const QString &path);

private:
    QList<Fault> _faults;
};
