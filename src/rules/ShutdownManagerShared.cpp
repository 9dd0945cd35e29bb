#include "platform/DBusNotificationService.h"
#include "platform/LogindPowerControl.h"
#include "rules/ShutdownManager.h"

#include <cstdio>

ShutdownManager& ShutdownManager::shared()
{
    static DBusNotificationService notifications;
    static LogindPowerControl power;
    // Without a window system the alert sound is the terminal's bell.
    static ShutdownManager* instance = [] {
        auto* manager = new ShutdownManager(notifications, power, Clock::system(), [] {
            std::fputc('\a', stdout);
            std::fflush(stdout);
        });
        manager->requestNotificationPermission(); // answered later, in the log
        return manager;
    }();
    return *instance;
}
