#pragma once

#include <exception>
#include <QCoroTask>
#include <QLatin1String>
#include <QString>

namespace detail {
void logDetachedFailure(const QString& what, std::exception_ptr error);

template <typename T>
QCoro::Task<void> runDetached(QCoro::Task<T> task, QLatin1String what, QString subject)
{
    try {
        co_await task;
    } catch (...) {
        logDetachedFailure(what + subject, std::current_exception());
    }
}
} // namespace detail

// Starts `task` without anybody waiting for it: timer slots, signal handlers, deliveries that must
// not hold up their caller. QCoro drops the exception of a task nobody awaits; this logs it, with
// what was running, so that no failure goes unseen. The task runs on as before; its value is dropped.
template <typename T>
void detach(QCoro::Task<T> task, QString what)
{
    detail::runDetached(std::move(task), QLatin1String(), std::move(what));
}

// The same for work started again and again (every poll): what was running is said as `what`
// followed by `subject` ("Poll of " and the UPS), put together only if it fails.
template <typename T>
void detach(QCoro::Task<T> task, QLatin1String what, QString subject)
{
    detail::runDetached(std::move(task), what, std::move(subject));
}
