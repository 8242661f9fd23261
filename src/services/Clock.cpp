#include "services/Clock.h"

#include <QCoroTimer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cmath>

QCoro::Task<> Clock::sleep(double seconds)
{
    // The timer lives in this coroutine's frame: it is released when the wait ends.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(std::chrono::milliseconds(std::max<qint64>(0, std::llround(seconds * 1000.0))));
    co_await timer;
}

qint64 Clock::monotonic_ms() const
{
    static QElapsedTimer since_start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since_start.elapsed();
}

qint64 Clock::unix_seconds() const
{
    return QDateTime::currentSecsSinceEpoch();
}
