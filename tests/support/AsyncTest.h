#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <QCoroTask>
#include <QEventLoop>
#include <QPointer>
#include <QString>
#include <QTimer>

// Runs a coroutine to its end inside a nested event loop, with a hard time-out, so that a hung
// await fails the test instead of hanging the run. The outcome records the value or the exception.
template <typename T>
struct Outcome
{
    bool finished = false;
    std::optional<T> value;
    std::exception_ptr error;

    template <typename E>
    std::optional<E> errorAs() const
    {
        if (!error) {
            return std::nullopt;
        }
        try {
            std::rethrow_exception(error);
        } catch (const E& e) {
            return e;
        } catch (...) {
            return std::nullopt;
        }
    }
};

struct Done
{};

namespace detail {
template <typename T>
struct AsyncState
{
    Outcome<T> outcome;
    QPointer<QEventLoop> loop;
};

template <typename T, typename Task>
QCoro::Task<> runInto(Task task, std::shared_ptr<AsyncState<T>> state)
{
    try {
        if constexpr (std::is_same_v<T, Done>) {
            co_await task;
            state->outcome.value = Done{};
        } else {
            state->outcome.value = co_await task;
        }
    } catch (...) {
        state->outcome.error = std::current_exception();
    }
    state->outcome.finished = true;
    if (state->loop) {
        state->loop->quit();
    }
}
} // namespace detail

// The error's text (what() of a std::exception), or "(no error)"; for comparisons and messages.
inline QString errorText(const std::exception_ptr& error)
{
    if (!error) {
        return QStringLiteral("(no error)");
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("(unknown exception)");
    }
}

template <typename T>
Outcome<T> awaitTask(QCoro::Task<T> task, int timeoutMs = 20000)
{
    auto state = std::make_shared<detail::AsyncState<T>>();
    QEventLoop loop;
    state->loop = &loop;
    detail::runInto<T>(std::move(task), state);
    if (!state->outcome.finished) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    state->loop = nullptr;
    return state->outcome;
}

inline Outcome<Done> awaitTask(QCoro::Task<void> task, int timeoutMs = 20000)
{
    auto state = std::make_shared<detail::AsyncState<Done>>();
    QEventLoop loop;
    state->loop = &loop;
    detail::runInto<Done>(std::move(task), state);
    if (!state->outcome.finished) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    state->loop = nullptr;
    return state->outcome;
}
