#include "app/AppServices.h"

AppServices::AppServices(std::function<void()> beep)
    : clock(Clock::system()), keychain(secrets), push(http, TolvexPushManager::defaultBaseURL()),
      heartbeat(http, clock), shutdownManager(notifications, power, clock, std::move(beep))
{}
