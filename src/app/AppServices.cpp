#include "app/AppServices.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "model/AppSettings.h"
#include "model/CredentialMigration.h"
#include "model/ModelContext.h"
#include "monitor/SleepGuard.h"

#include <QSysInfo>

AppServices::AppServices(std::function<void()> beep)
    : clock(Clock::system()), keychain(secrets), push(http, TolvexPushManager::defaultBaseURL()),
      heartbeat(http, clock), shutdownManager(notifications, power, clock, std::move(beep)), alertSender(http)
{}

AppServices::~AppServices()
{
    // Not said in time: kept in the history file, and sent at the next start.
    if (!stopSaid_ && channels) {
        channels->stop();
        alertChannels(AlertEvent::orvikStopped, QStringLiteral("Orvik stopped"),
                      QStringLiteral("Orvik stopped watching the UPSes on %1.").arg(QSysInfo::machineHostName()));
    }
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
        historyProblem = QStringLiteral("%1 cannot be used (%2)").arg(path, error.localizedDescription());
        logLine(QStringLiteral("⚠️ History is off: %1; monitoring goes on without it").arg(historyProblem));
        return;
    }
    recorder = std::make_unique<HistoryRecorder>(*history, clock, context);
    recorder->attach(monitor, shutdownManager);
    recorder->addEvent(HistoryEvent::Kind::orvikStarted);
    detach(recorder->run(), QStringLiteral("History"));
}

void AppServices::alertChannels(AlertEvent event, const QString& title, const QString& text)
{
    if (!channels) {
        return;
    }
    AlertMessage message;
    message.event = event;
    message.at = clock.now();
    message.title = title;
    message.text = text;
    channels->alert(message);
}

void AppServices::startChannels(ModelContext& context)
{
    channels = std::make_unique<ChannelDelivery>(context, keychain, alertSender, clock, history.get());
    responders->delivery.setChannels(channels.get());
    // A shutdown in progress is critical: every channel gets it, and the power-off waits for them
    // a few seconds at most.
    shutdownManager.setBeforePowerOff([this](QString why) -> QCoro::Task<void> {
        alertChannels(AlertEvent::shutdownInProgress, QStringLiteral("🛑 Shutdown in progress"), why);
        if (channels) {
            co_await channels->drain(std::chrono::seconds(4));
        }
    });
    QObject::connect(&shutdownManager, &ShutdownManager::actionTaken, channels.get(),
                     [this, &context](const ActionOutcome& outcome) {
                         if (outcome.ruleName.isEmpty()) {
                             return; // a forced shutdown, already said as it began
                         }
                         const NUTServer* server = context.server(outcome.serverId);
                         const QString where = server ? QStringLiteral(" (%1)").arg(server->name()) : QString();
                         alertChannels(AlertEvent::ruleAction, QStringLiteral("Orvik: ") + outcome.ruleName,
                                       QStringLiteral("Rule '%1'%2: %3").arg(outcome.ruleName, where, outcome.outcome));
                     });
    channels->resume();
    alertChannels(AlertEvent::orvikStarted, QStringLiteral("Orvik started"),
                  QStringLiteral("Orvik is watching the UPSes on %1.").arg(QSysInfo::machineHostName()));
}

QCoro::Task<void> AppServices::sayStopping()
{
    if (stopSaid_ || !channels) {
        co_return;
    }
    stopSaid_ = true;
    alertChannels(AlertEvent::orvikStopped, QStringLiteral("Orvik stopped"),
                  QStringLiteral("Orvik stopped watching the UPSes on %1.").arg(QSysInfo::machineHostName()));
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
    responders = std::make_unique<MonitorResponders>(
        *monitor, *monitor, context, MonitorResponders::Services{notifications, shutdownManager, push, clock});
    startHistory(context, *monitor);
    startChannels(context);
    auto* sleepGuard = new SleepGuard(sleep, *monitor, *monitor, shutdownManager, context, monitor.get());
    // Started at once: the servers are asked before the tray item and the windows are built.
    detach(monitor->startMonitoring(), QStringLiteral("Starting monitoring"));
    detach(sleepGuard->start(), QStringLiteral("Sleep delay"));
    return monitor;
}
