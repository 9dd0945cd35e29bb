#pragma once

#include <chrono>
#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QPointer>

// A local relay object: it lives in the waiting coroutine's frame, so the wait can always be
// resumed, even when the object being watched is destroyed meanwhile.
class WakeRelay : public QObject
{
    Q_OBJECT
public:
    void wake() { Q_EMIT woken(); }
Q_SIGNALS:
    void woken();
};

// Suspends until `sender` emits `signal` or is destroyed (true), or `timeout` passes (false).
// The coroutine resumes in a later turn of the event loop, never inside the emission.
template <typename Sender, typename Signal>
QCoro::Task<bool> waitForSignal(QPointer<Sender> sender, Signal signal, std::chrono::milliseconds timeout)
{
    if (!sender) {
        co_return true;
    }
    WakeRelay relay;
    QObject::connect(sender.data(), signal, &relay, &WakeRelay::wake);
    QObject::connect(sender.data(), &QObject::destroyed, &relay, &WakeRelay::wake);
    const auto woken = co_await qCoro(&relay, &WakeRelay::woken, std::max(timeout, std::chrono::milliseconds(0)));
    co_return woken.has_value();
}
