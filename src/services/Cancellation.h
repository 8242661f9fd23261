#pragma once

#include <QObject>

#include <coroutine>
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

    // co_await it: resumes once cancelled (at once when it already is). Like QCoro's signal waits it
    // resumes from the event loop, after cancel() has returned, so the waiter may let go of the
    // cancellation that woke it.
    struct Wait {
        Cancellation &cancellation;
        QMetaObject::Connection resumer{};

        bool await_ready() const noexcept { return cancellation.is_cancelled(); }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}
    };
    Wait until_cancelled() { return Wait{*this}; }

Q_SIGNALS:
    void cancelled();

private:
    bool _cancelled = false;
};

using CancelToken = std::shared_ptr<Cancellation>;
