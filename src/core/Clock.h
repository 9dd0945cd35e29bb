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
    QCoro::Task<void> sleep(std::chrono::milliseconds duration, const QObject* context = nullptr) override;
    // Moves time forward; every sleep whose end is reached resumes (in a later turn of the loop).
    void advance(std::chrono::milliseconds duration);

Q_SIGNALS:
    void advanced();

private:
    QDateTime now_;
};
