#include "core/Clock.h"

#include "core/SignalWait.h"

#include <QCoroTimer>

namespace {
class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    QCoro::Task<void> sleep(std::chrono::milliseconds duration) override
    {
        co_await QCoro::sleepFor(std::max(duration, std::chrono::milliseconds(0)));
    }
};
} // namespace

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

QCoro::Task<void> ManualClock::sleep(std::chrono::milliseconds duration)
{
    const QDateTime end = now_.addMSecs(duration.count());
    QPointer<ManualClock> self(this);
    while (self && now_ < end) {
        co_await waitForSignal(self, &ManualClock::advanced, std::chrono::hours(24 * 365));
    }
}

void ManualClock::advance(std::chrono::milliseconds duration)
{
    now_ = now_.addMSecs(duration.count());
    Q_EMIT advanced();
}
