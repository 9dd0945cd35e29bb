#include "app/AppServices.h"

#include "model/AppSettings.h"
#include "model/ModelContext.h"

AppServices::AppServices(std::function<void()> beep)
    : clock(Clock::system()), keychain(secrets), push(http, TolvexPushManager::defaultBaseURL()),
      heartbeat(http, clock), shutdownManager(notifications, power, clock, std::move(beep))
{}

void AppServices::startHeartbeat(ModelContext& context)
{
    const QList<AppSettings*> settings = context.fetch<AppSettings>();
    if (!settings.isEmpty() && settings.first()->enableHeartbeat()) {
        const AppSettings& record = *settings.first();
        heartbeat.applyHeartbeatSettings(true, record.heartbeatURL(), record.heartbeatIntervalMinutes());
    }
}
