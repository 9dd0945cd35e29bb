#pragma once

#include <chrono>
#include <QCoroTask>
#include <QDateTime>
#include <QObject>

// Time as the application sees it: `now()` and waits. Long waits (hold times, cooldowns,
// shutdown delays) go through here, so tests can move time forward instead of sleeping.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Time that only moves forward and stands still while the computer sleeps: what durations
    // (hold times, stale data, retry spacing) are measured on, so a wall-clock step or a suspend
    // never shortens one. Only differences mean anything.
    virtual std::chrono::milliseconds monotonic() const = 0;
    // Time that only moves forward and goes on while the computer sleeps: what spans of the
    // world outside (how long a UPS was on battery) are measured on, so a wall-clock step never
    // makes one negative or inflates it. Only differences mean anything.
    virtual std::chrono::milliseconds sinceBoot() const = 0;
    // Resumes on the main thread once `duration` has passed on this clock, or earlier when
    // `context` (if any) is destroyed: the sleeper then finds its owner gone and ends, instead of
    // staying suspended for minutes or past the end of the program.
    virtual QCoro::Task<void> sleep(std::chrono::milliseconds duration, const QObject* context = nullptr) = 0;

    // The real clock of the process.
    static Clock& system();
};

// A clock that only moves when told to: sleepers wake when advance() passes their deadline.
class ManualClock : public QObject, public Clock
{
    Q_OBJECT
public:
    explicit ManualClock(QDateTime start = QDateTime::fromMSecsSinceEpoch(1767225600000, Qt::UTC))
        : now_(std::move(start))
    {}
    QDateTime now() const override { return now_; }
    std::chrono::milliseconds monotonic() const override { return monotonic_; }
    std::chrono::milliseconds sinceBoot() const override { return monotonic_ + slept_; }
    QCoro::Task<void> sleep(std::chrono::milliseconds duration, const QObject* context = nullptr) override;
    // Moves time forward; every sleep whose end is reached resumes (in a later turn of the loop).
    void advance(std::chrono::milliseconds duration);
    // Moves only the wall clock (an NTP step, or the hours of a suspend): nothing measured on the
    // monotonic clock passes, and no sleeper wakes.
    void jumpWallClock(std::chrono::milliseconds offset) { now_ = now_.addMSecs(offset.count()); }
    // The computer slept this long: the wall clock and the time since boot move, the monotonic
    // clock does not, and no sleeper wakes.
    void suspendFor(std::chrono::milliseconds duration)
    {
        jumpWallClock(duration);
        slept_ += duration;
    }

Q_SIGNALS:
    void advanced();

private:
    QDateTime now_;
    std::chrono::milliseconds monotonic_{1000000};
    std::chrono::milliseconds slept_{0};
};
