#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class Clock;

// Waits, without holding up the game, until a condition holds or a time on the clock has passed:
// the condition is looked at once at start and then at every poll, the time-out is a wait on the
// clock, so a test's clock decides when it comes.
class DriverWait : public QObject {
    Q_OBJECT
public:
    static constexpr int POLL_MS = 20;

    DriverWait(std::function<bool()> reached, Clock &clock, QObject *parent = nullptr);

    // Reports finished at once when the condition already holds, else later; at most once.
    void start(int timeout_ms);

Q_SIGNALS:
    void finished(bool reached);

private:
    void poll();
    void end(bool reached);

    std::function<bool()> _reached;
    Clock &_clock;
    QTimer _poll;
    bool _ended = false;
};
