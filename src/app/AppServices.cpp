#include "app/AppServices.h"

#include "core/Detach.h"
#include "model/AppSettings.h"
#include "model/CredentialMigration.h"
#include "model/ModelContext.h"
#include "monitor/SleepGuard.h"

#include <QTimer>

AppServices::AppServices(std::function<void()> beep)
    : clock(Clock::system()), keychain(secrets), push(http, TolvexPushManager::defaultBaseURL()),
      heartbeat(http, clock), shutdownManager(notifications, power, clock, std::move(beep))
{}

void AppServices::startHeartbeat(ModelContext& context)
{
    const AppSettings* record = context.settingsRecord();
    if (record && record->enableHeartbeat()) {
        heartbeat.applyHeartbeatSettings(true, record->heartbeatURL(), record->heartbeatIntervalMinutes());
    }
}

std::unique_ptr<MonitoringCoordinator> AppServices::startMonitor(ModelContext& context)
{
    migrateCredentialsToKeychain(context, keychain);
    startHeartbeat(context);
    auto monitor = std::make_unique<MonitoringCoordinator>(
        context, nullptr, MonitoringCoordinator::Services{notifications, shutdownManager, keychain, push, clock});
    auto* sleepGuard = new SleepGuard(sleep, *monitor, shutdownManager, context, monitor.get());
    QTimer::singleShot(0, monitor.get(), [monitor = monitor.get(), sleepGuard] {
        detach(monitor->startMonitoring(), QStringLiteral("Starting monitoring"));
        detach(sleepGuard->start(), QStringLiteral("Sleep delay"));
    });
    return monitor;
}
