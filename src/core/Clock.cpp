/*
 * Implements both clocks' sleeps as coroutines that wait for a relay's signal. Whatever may end
 * the wait, be it the timer, a moved manual clock or a destroyed object, is connected to that one
 * relay, and the loop around it decides after each wake whether to go on.
 */
#include "core/Clock.h"

#include "core/SignalWait.h"

#include <QCoroSignal>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <time.h>

namespace {
class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    std::chrono::milliseconds monotonic() const override
    {
        // CLOCK_MONOTONIC: stands still during a suspend, never steps.
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
    std::chrono::milliseconds sinceBoot() const override
    {
        // CLOCK_BOOTTIME: CLOCK_MONOTONIC with the time spent suspended.
        timespec time{};
        clock_gettime(CLOCK_BOOTTIME, &time);
        return std::chrono::seconds(time.tv_sec) +
               std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(time.tv_nsec));
    }
    QCoro::Task<void> sleep(std::chrono::milliseconds duration, const QObject* context) override
    {
        QTimer timer;
        timer.setSingleShot(true);
        WakeRelay relay;
        QObject::connect(&timer, &QTimer::timeout, &relay, &WakeRelay::wake);
        if (context) {
            QObject::connect(context, &QObject::destroyed, &relay, &WakeRelay::wake);
        }
        // The raw pointer only tells whether a context was given and is not followed after the
        // wait; this one turns null when the context dies.
        QPointer<const QObject> owner(context);
        // A timer takes an int of milliseconds (under 25 days): a longer wait is a run of shorter ones.
        constexpr std::chrono::milliseconds longestStep = std::chrono::hours(24);
        // A negative duration counts as zero, and the loop still waits for one timer shot. A sleep
        // of 60 hours runs in steps of 24, 24 and 12.
        QDeadlineTimer deadline(std::max(duration, std::chrono::milliseconds(0)));
        do {
            timer.start(std::min(std::chrono::milliseconds(deadline.remainingTime()), longestStep));
            co_await qCoro(&relay, &WakeRelay::woken);
        } while (!deadline.hasExpired() && (!context || owner));
    }
};
} // namespace

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

QCoro::Task<void> ManualClock::sleep(std::chrono::milliseconds duration, const QObject* context)
{
    const std::chrono::milliseconds end = monotonic_ + duration;
    // The clock may be destroyed during the wait, so this is tested before the member is read
    // again.
    QPointer<ManualClock> self(this);
    const QPointer<const QObject> owner(context);
    // Started at 1000000 ms, a sleep of 5000 ends at 1005000: an advance of 3000 wakes it only to
    // wait again, a further 2000 ends it. A zero duration returns without waiting.
    while (self && monotonic_ < end && (!context || owner)) {
        WakeRelay relay;
        QObject::connect(this, &ManualClock::advanced, &relay, &WakeRelay::wake);
        QObject::connect(this, &QObject::destroyed, &relay, &WakeRelay::wake);
        if (owner) {
            QObject::connect(owner.data(), &QObject::destroyed, &relay, &WakeRelay::wake);
        }
        co_await qCoro(&relay, &WakeRelay::woken);
    }
}

void ManualClock::advance(std::chrono::milliseconds duration)
{
    // Both times move before the signal, so woken sleepers compare against the new time.
    now_ = now_.addMSecs(duration.count());
    monotonic_ += duration;
    Q_EMIT advanced();
}
