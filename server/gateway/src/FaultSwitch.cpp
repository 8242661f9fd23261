/*
 * Checks armed faults and hands them out to matching requests. They are tried in the order they
 * were added, so a later one with the same prefix waits until the earlier is used up.
 */
#include "FaultSwitch.h"

std::optional<FaultSwitch::Fault> FaultSwitch::parse(const QJsonObject &armed, QString *reason)
{
    Fault fault;
    // A missing value or one of the wrong type takes the default, so a status sent as a string
    // counts as 0.
    fault.path = armed.value("path").toString();
    fault.delay_ms = armed.value("delay_ms").toInt(0);
    fault.status = armed.value("status").toInt(0);
    fault.drop = armed.value("drop").toBool(false);
    fault.count = armed.value("count").toInt(1);
    if (fault.delay_ms < 0 || fault.delay_ms > 120000) {
        *reason = "delay_ms must be between 0 and 120000";
        return std::nullopt;
    }
    if (fault.status != 0 && (fault.status < 400 || fault.status > 599)) {
        *reason = "status must be between 400 and 599";
        return std::nullopt;
    }
    if (fault.count == 0) {
        *reason = "count must not be 0";
        return std::nullopt;
    }
    if (fault.delay_ms == 0 && fault.status == 0 && !fault.drop) {
        *reason = "a fault needs delay_ms, status or drop";
        return std::nullopt;
    }
    return fault;
}

std::optional<FaultSwitch::Fault> FaultSwitch::take(const QString &path)
{
    for (qsizetype i = 0; i < _faults.size(); ++i) {
        Fault &fault = _faults[i];
        if (!path.startsWith(fault.path))
            continue;
        // Copied first, since removeAt() ends the life of what the reference names. A count of 2
        // serves two requests; a negative one is never lowered.
        const Fault taken = fault;
        if (fault.count > 0 && --fault.count == 0)
            _faults.removeAt(i);
        return taken;
    }
    return std::nullopt;
}
