#pragma once

#include "core/Clock.h"
#include "model/KeychainManager.h"
#include "monitor/BatteryWatch.h"
#include "monitor/ChannelDelivery.h"
#include "monitor/HistoryRecorder.h"
#include "monitor/MonitoringCoordinator.h"
#include "monitor/MonitorResponders.h"
#include "platform/DBusNotificationService.h"
#include "platform/LibsecretStore.h"
#include "platform/LogindPowerControl.h"
#include "platform/LogindSleepNotifier.h"
#include "platform/UPowerWatcher.h"
#include "rules/ShutdownManager.h"
#include "services/AlertSender.h"
#include "services/HeartbeatManager.h"
#include "services/NetworkHttpClient.h"
#include "services/TolvexPushManager.h"

#include <functional>
#include <memory>

class ModelContext;

// The one place where the application's platform services are built: the Secret Service, the
// desktop's notification service, systemd-logind, UPower and the HTTP client, each once, and the
// managers that use them. Everything below src/app gets them handed in.
struct AppServices
{
    // `beep` is the alert sound of the shutdown manager.
    explicit AppServices(std::function<void()> beep);
    // Says Orvik stopped in the event log and writes what the history holds.
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    Clock& clock;
    LibsecretStore secrets;
    KeychainManager keychain;
    DBusNotificationService notifications;
    LogindPowerControl power;
    LogindSleepNotifier sleep;
    // The UPS devices UPower reads on this computer's ports; watched once a record needs them.
    UPowerWatcher powerDevices;
    NetworkHttpClient http;
    TolvexPushManager push;
    // Started and stopped by the settings only.
    HeartbeatManager heartbeat;
    ShutdownManager shutdownManager;
    // History.sqlite beside the store, and what records into it; both absent when the file could
    // not be opened (monitoring goes on without them).
    // What answers the monitor's events (notifications, critical power); made with the monitor.
    std::unique_ptr<MonitorResponders> responders;
    std::unique_ptr<HistoryStore> history;
    std::unique_ptr<HistoryRecorder> recorder;
    QString historyPath;    // set before startMonitor; empty: no history
    QString historyProblem; // why there is no history
    // The user's alert channels (ntfy, Gotify, webhooks, e-mail), made with the monitor; what
    // they could not take yet is kept in the history file.
    AlertSender alertSender;
    std::unique_ptr<ChannelDelivery> channels;
    // Battery reminders and scheduled self-tests, made with the monitor and gone with it.
    QPointer<BatteryWatch> batteryWatch;

    // The heartbeat as the stored settings say, from start-up on: an uptime monitor expects it
    // without anybody opening the settings window first.
    void startHeartbeat(ModelContext& context);

    // The monitor as both the tray and the headless program run it: the credentials moved into
    // the keyring, the heartbeat as the settings say, and monitoring started at once (the first
    // requests go out before the tray or the windows are built), and paused around every sleep
    // of the computer.
    std::unique_ptr<MonitoringCoordinator> startMonitor(ModelContext& context);

    // Tells the channels Orvik stops, and resumes once they took it or after a few seconds.
    QCoro::Task<void> sayStopping();

private:
    void startHistory(ModelContext& context, MonitoringCoordinator& monitor);
    void startChannels(ModelContext& context);
    void sayStopped();
    bool stopSaid_ = false;
};
