#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <QCoroTask>
#include <QEventLoop>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <QTimer>
#include <stdexcept>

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

namespace detail {
// Runs the event loop until the task ends or `timeoutMs` pass. A task still running then is
// reported as timed out, in the test's output and as the outcome's error.
template <typename T, typename Task>
Outcome<T> awaitWithin(Task task, int timeoutMs)
{
    auto state = std::make_shared<AsyncState<T>>();
    QEventLoop loop;
    state->loop = &loop;
    runInto<T>(std::move(task), state);
    if (!state->outcome.finished) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    state->loop = nullptr;
    if (!state->outcome.finished) {
        const QByteArray text = "awaited task timed out after " + QByteArray::number(timeoutMs) + " ms";
        qWarning("%s", text.constData());
        state->outcome.error = std::make_exception_ptr(std::runtime_error(text.toStdString()));
    }
    return state->outcome;
}
} // namespace detail

template <typename T>
Outcome<T> awaitTask(QCoro::Task<T> task, int timeoutMs = 20000)
{
    return detail::awaitWithin<T>(std::move(task), timeoutMs);
}

inline Outcome<Done> awaitTask(QCoro::Task<void> task, int timeoutMs = 20000)
{
    return detail::awaitWithin<Done>(std::move(task), timeoutMs);
}
