#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The resident memory of a process (VmRSS of /proc/<pid>/status), in KiB; -1 when unknown.
inline qint64 resident_kib(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}
