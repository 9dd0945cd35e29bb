/*
 * Stops monitoring around a sleep and takes it up again afterwards. On the notice of a sleep it
 * cancels pending shutdowns, remembers whether monitoring ran, stops it, and releases the sleep
 * after a short grace. On waking it clears every rule's hold, asks to delay the next sleep, and
 * restarts monitoring only if it was running.
 */
#include "monitor/SleepGuard.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "core/PlatformTexts.h"
#include "model/ShutdownRule.h"

#include <QTimer>

namespace {
// Long enough for the LOGOUT lines to leave; far below logind's limit on a delay lock.
constexpr auto logoutGrace = std::chrono::milliseconds(300);
} // namespace

SleepGuard::SleepGuard(SleepNotifier& notifier, const MonitorView& monitor, MonitorCommands& commands,
                       ShutdownManager& shutdownManager, ModelContext& context, QObject* parent)
    : QObject(parent), notifier_(notifier), monitor_(monitor), commands_(commands), shutdownManager_(shutdownManager),
      context_(context)
{
    connect(&notifier_, &SleepNotifier::aboutToSleep, this, &SleepGuard::onAboutToSleep);
    connect(&notifier_, &SleepNotifier::woke, this, &SleepGuard::onWoke);
}

QCoro::Task<void> SleepGuard::start()
{
    co_await notifier_.delayNextSleep();
}

void SleepGuard::onAboutToSleep()
{
    logLine(QStringLiteral("💤 This %1 is going to sleep: monitoring paused, logged out of every server")
                .arg(PlatformTexts::computer()));
    shutdownManager_.cancelAllPendingShutdowns(
        QStringLiteral("this %1 is going to sleep").arg(PlatformTexts::computer()));
    // Read before monitoring is stopped. The "or" keeps an earlier true: a second notice with no
    // wake between finds monitoring already stopped and would otherwise lose the wish to resume.
    resumeMonitoring_ = resumeMonitoring_ || monitor_.isMonitoring();
    commands_.stopMonitoring();
    QTimer::singleShot(logoutGrace, this, [this] { notifier_.readyToSleep(); });
}

void SleepGuard::onWoke()
{
    // A hold that began before the sleep would end on the first reading after it: each starts again.
    for (ShutdownRule* rule : context_.fetch<ShutdownRule>()) {
        rule->setConditionMetSince(std::nullopt);
    }
    // Asked again after each wake, and ahead of the early return, so the next sleep is delayed
    // even when monitoring was off.
    detach(notifier_.delayNextSleep(), QStringLiteral("Sleep delay"));
    if (!resumeMonitoring_) {
        return;
    }
    resumeMonitoring_ = false;
    logLine(QStringLiteral("☀️ Woke up: reconnecting every server"));
    detach(commands_.startMonitoring(), QStringLiteral("Monitoring after wake"));
}
