#pragma once

#include <QObject>

#include <memory>

// Ends a group of calls together: those of one round, when the player leaves it, starts another or
// switches profile. Calls and waits handed one stop at once when it is cancelled (an attempt on the
// wire is aborted, a back-off ends early) and report nothing further. Shared, so that a call still
// running holds it after its owner is gone.
class Cancellation : public QObject {
    Q_OBJECT
public:
    bool is_cancelled() const { return _cancelled; }
    // Once only; later calls do nothing.
    void cancel();

    // Cancelled when the owner is destroyed: for waits that must not outlive the object they serve.
    static std::shared_ptr<Cancellation> on_destruction(const QObject &owner);
    // Cancelled when either is (a null one never is).
    static std::shared_ptr<Cancellation> any_of(const std::shared_ptr<Cancellation> &first,
                                                const std::shared_ptr<Cancellation> &second);

Q_SIGNALS:
    void cancelled();

private:
    bool _cancelled = false;
};

using CancelToken = std::shared_ptr<Cancellation>;
