/*
 * Builds the application's services and brings the monitor up and down around them. startMonitor
 * is the way in: it starts the heartbeat, then makes the coordinator, the responders, the history
 * and the channels in that order, since each step uses objects of the earlier ones. A missing
 * history leaves null pointers that are passed on, and monitoring goes on. At the end sayStopping
 * and the destructor share stopSaid_, so the channels are told of the stop once.
 */
#include "app/AppServices.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "model/AppSettings.h"
#include "model/CredentialMigration.h"
#include "model/ModelContext.h"
#include "monitor/SleepGuard.h"

#include <QSysInfo>
#include <QTimer>

// Members are built in the order of the header, not of this list: secrets must stay declared
// before keychain, http before push, heartbeat and alertSender, and notifications and power before
// shutdownManager.
AppServices::AppServices(std::function<void()> beep)
    : clock(Clock::system()), keychain(secrets), push(http, TolvexPushManager::defaultBaseURL()),
      heartbeat(http, clock), shutdownManager(notifications, power, clock, std::move(beep)), alertSender(http)
{}

AppServices::~AppServices()
{
    // Not said in time: kept in the history file, and sent at the next start.
    if (!stopSaid_ && channels) {
        channels->stop();
        sayStopped();
    }
    // shutdownManager is declared before channels and recorder, so it is destroyed after them; its
    // callback is emptied while they still exist.
    shutdownManager.setBeforePowerOff({});
    if (recorder) {
        recorder->addEvent(HistoryEvent::Kind::orvikStopped);
        recorder->flush(true);
    }
}

void AppServices::startHistory(ModelContext& context, MonitoringCoordinator& monitor)
{
    const QString path = historyPath;
    if (path.isEmpty()) {
        historyProblem = QStringLiteral("no history file was given");
        return;
    }
    try {
        history = std::make_unique<HistoryStore>(path);
    } catch (const HistoryError& error) {
        // history and recorder stay null from here on; startMonitor hands these null pointers to
        // the channels and the battery watch.
        historyProblem = QStringLiteral("%1 cannot be used (%2)").arg(path, error.localizedDescription());
        logLine(QStringLiteral("⚠️ History is off: %1; monitoring goes on without it").arg(historyProblem));
        return;
    }
    // The recorder refers to *history, so it is declared after it and destroyed first.
    recorder = std::make_unique<HistoryRecorder>(*history, clock, context);
    recorder->attach(monitor, shutdownManager);
    recorder->addEvent(HistoryEvent::Kind::orvikStarted);
    detach(recorder->run(), QStringLiteral("History"));
}

void AppServices::startChannels(ModelContext& context)
{
    channels = std::make_unique<ChannelDelivery>(context, keychain, alertSender, clock, history.get());
    responders->delivery.setChannels(channels.get());
    channels->attach(shutdownManager);
    // After the first requests have gone out: a channel's secret is read from the keyring.
    QTimer::singleShot(0, channels.get(), [this] {
        // The timer's context is channels: if channels is destroyed before the loop turns, this
        // lambda is dropped and never touches a dead object.
        channels->resume();
        channels->say(AlertEvent::orvikStarted, QStringLiteral("Orvik started"),
                      QStringLiteral("Orvik is watching the UPSes on %1.").arg(QSysInfo::machineHostName()));
    });
}

void AppServices::sayStopped()
{
    channels->say(AlertEvent::orvikStopped, QStringLiteral("Orvik stopped"),
                  QStringLiteral("Orvik stopped watching the UPSes on %1.").arg(QSysInfo::machineHostName()));
}

QCoro::Task<void> AppServices::sayStopping()
{
    if (stopSaid_ || !channels) {
        co_return;
    }
    // Set before the wait, so a second call during the drain returns at once, and the destructor
    // does not repeat the message.
    stopSaid_ = true;
    sayStopped();
    co_await channels->drain(std::chrono::seconds(3));
}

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
        context, nullptr,
        MonitoringCoordinator::Services{notifications, shutdownManager, keychain, clock, &powerDevices});
    // Must exist before startChannels, which dereferences responders.
    responders = std::make_unique<MonitorResponders>(
        *monitor, *monitor, context, MonitorResponders::Services{notifications, shutdownManager, push, clock});
    startHistory(context, *monitor);
    startChannels(context);
    batteryWatch =
        new BatteryWatch(BatteryWatch::Services{context, *monitor, *monitor, notifications, clock}, monitor.get());
    batteryWatch->setRecorder(recorder.get());
    batteryWatch->setChannels(channels.get());
    // Its first look comes after the first statuses, and then every few minutes.
    QTimer::singleShot(std::chrono::seconds(30), batteryWatch.data(),
                       [watch = batteryWatch.data()] { detach(watch->run(), QStringLiteral("Battery care")); });
    auto* sleepGuard = new SleepGuard(sleep, *monitor, *monitor, shutdownManager, context, monitor.get());
    // Started at once: the servers are asked before the tray item and the windows are built.
    detach(monitor->startMonitoring(), QStringLiteral("Starting monitoring"));
    detach(sleepGuard->start(), QStringLiteral("Sleep delay"));
    // The caller owns the monitor; batteryWatch goes with it, and its QPointer then reads null.
    return monitor;
}
