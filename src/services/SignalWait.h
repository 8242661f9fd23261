#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <coroutine>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

// Waits for the next emission of a signal, and ends empty when the sender is destroyed first (or is
// gone already): a coroutine waiting on an object never waits for ever on one that is no more. As with
// QCoro's own signal waits, an emission resumes the waiter from the event loop, once the emitting code
// has run to its end; the sender's destruction resumes it at once, with nothing to look at.
template <typename Sender, typename... Args>
QCoro::Task<std::optional<std::tuple<std::decay_t<Args>...>>> next_signal(Sender *sender,
                                                                          void (Sender::*signal)(Args...))
{
    using Values = std::tuple<std::decay_t<Args>...>;
    struct Awaiter {
        QPointer<Sender> sender;
        void (Sender::*signal)(Args...);
        std::optional<Values> values{};
        QMetaObject::Connection fired{};
        QMetaObject::Connection gone{};
        std::coroutine_handle<> waiting{};

        bool await_ready() const noexcept { return sender.isNull(); }
        void await_suspend(std::coroutine_handle<> handle)
        {
            waiting = handle;
            fired = QObject::connect(
                sender.data(), signal, sender.data(),
                [this](const Args &...args) {
                    values.emplace(args...);
                    end();
                },
                Qt::QueuedConnection);
            gone = QObject::connect(sender.data(), &QObject::destroyed, [this] { end(); });
        }
        std::optional<Values> await_resume() { return std::move(values); }

        void end()
        {
            QObject::disconnect(fired);
            QObject::disconnect(gone);
            waiting.resume();
        }
    };
    // A named awaiter, not a temporary: GCC 12 destroys some temporaries of a co_await twice.
    Awaiter awaiter{sender, signal};
    std::optional<Values> values = co_await std::move(awaiter);
    co_return values;
}
