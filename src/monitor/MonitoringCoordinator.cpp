#include "monitor/MonitoringCoordinator.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "core/PlatformTexts.h"
#include "monitor/TrayChoice.h"
#include "rules/RuleEvaluation.h"

#include <algorithm>
#include <malloc.h>
#include <QLocale>
#include <QScopeGuard>

MonitoringCoordinator::MonitoringCoordinator(ModelContext& context, MenuBarDisplay* menuBar, Services services,
                                             QObject* parent)
    : MonitorPublisher(parent), context_(context), menuBar_(menuBar), services_(services),
      connections_(context, services.keychain, services.clock), upower_(context, services.clock)
{
    connect(&connections_, &ServerConnections::statusPublished, this, &MonitoringCoordinator::onStatusPublished);
    connect(&connections_, &ServerConnections::freshnessChanged, this, &MonitoringCoordinator::freshnessChanged);
    connect(&connections_.listings(), &ServerListings::changed, this, &MonitoringCoordinator::serverUpsesChanged);
    upower_.setSource(services.powerDevices);
    connect(&upower_, &UPowerConnections::statusPublished, this, &MonitoringCoordinator::onStatusPublished);
    // A change of freshness from UPower redraws the tray at once, while the one from connections_
    // above is only passed on and reaches the tray at the next redraw.
    connect(&upower_, &UPowerConnections::freshnessChanged, this, [this](const QUuid& id) {
        Q_EMIT freshnessChanged(id);
        updateMenuBar();
    });
    // Only a real power-off is watched. After a suspend the computer is expected to be running
    // again, so a notice that it is still on would be wrong.
    connect(&services_.shutdownManager, &ShutdownManager::actionTaken, this, [this](const ActionOutcome& outcome) {
        if (outcome.poweringOff && !outcome.suspending) {
            detach(watchPowerOff(services_.clock.now()), QStringLiteral("Power-off watch"));
        }
    });
}

MonitoringCoordinator::~MonitoringCoordinator() = default;

// Call this before monitoring starts: a timer that already runs keeps its interval. The poll
// interval is only ever lowered, so a tick of 50 ms brings a longer poll down to 50 ms and leaves
// a shorter one alone. The flag set last makes applyRefreshInterval ignore the settings from then
// on.
void MonitoringCoordinator::setTickIntervalForTesting(std::chrono::milliseconds interval)
{
    tickInterval_ = interval;
    Q_EMIT tickIntervalChanged(interval);
    NUTClient::Timing timing = connections_.timing();
    timing.pollInterval = std::min(timing.pollInterval, interval);
    connections_.setTiming(timing);
    tickIntervalFixedForTesting_ = true;
}

void MonitoringCoordinator::applyRefreshInterval(int seconds)
{
    // A value below the shortest interval is ignored and the current one stays, whereas one above
    // the longest is cut down to it. The shortest interval itself is accepted.
    if (seconds < int(monitoringInterval) || tickIntervalFixedForTesting_) {
        return;
    }
    if (seconds > SettingsBounds::maxRefreshSeconds) {
        // Written by another program or an older version: used as the longest interval there is.
        logLine(QStringLiteral("Refresh interval of %1 seconds is beyond the longest (%2 seconds): using %2")
                    .arg(seconds)
                    .arg(SettingsBounds::maxRefreshSeconds));
        seconds = SettingsBounds::maxRefreshSeconds;
    }
    // Widened before the multiplication, which in a 32-bit int would overflow above 2,147,483
    // seconds. 30 seconds becomes 30000 ms.
    const std::chrono::milliseconds period{qint64(seconds) * 1000};
    // An unchanged period stops here, so no signal goes out and the running timer is not
    // restarted.
    if (period == tickInterval_) {
        return;
    }
    logLine(QStringLiteral("Refresh interval: %1 seconds").arg(seconds));
    tickInterval_ = period;
    connections_.setPollInterval(period);
    Q_EMIT tickIntervalChanged(period);
    // Setting the interval of a running QTimer starts its countdown afresh, so the next tick comes
    // one full new period from now.
    if (monitoringTimer_) {
        monitoringTimer_->setInterval(period);
    }
}

// --- Records ------------------------------------------------------------------------------------

QList<NUTServer*> MonitoringCoordinator::fetchEnabledServers() const
{
    return context_.fetch<NUTServer>([](const NUTServer& server) { return server.isEnabled(); },
                                     ModelContext::byName<NUTServer>());
}

QList<NUTServer*> MonitoringCoordinator::fetchAllServers() const
{
    return context_.fetch<NUTServer>({}, ModelContext::byName<NUTServer>());
}

// The flag is changed before the signal, so a slot that asks sees the new state. Setting the same
// value again emits nothing.
void MonitoringCoordinator::setMonitoring(bool monitoring)
{
    if (isMonitoring_ != monitoring) {
        isMonitoring_ = monitoring;
        Q_EMIT isMonitoringChanged(monitoring);
    }
}

// --- Start and stop -----------------------------------------------------------------------------

QCoro::Task<void> MonitoringCoordinator::startMonitoring()
{
    if (isMonitoring_) {
        co_return;
    }
    setMonitoring(true);
    // Asked beside the connections: a slow or hung notification service delays no server.
    detach(askNotificationPermission(), QStringLiteral("Notification permission request"));
    if (const AppSettings* settings = context_.settingsRecord()) {
        applyRefreshInterval(settings->refreshInterval());
    }
    const QList<NUTServer*> servers = fetchEnabledServers();
    QList<QUuid> ids;
    QList<QUuid> upowerIds;
    for (const NUTServer* server : servers) {
        if (server->isUPower()) {
            upowerIds.append(server->id());
        } else {
            ids.append(server->id());
        }
    }
    if (menuBar_) {
        const AppSettings* settings = context_.settingsRecord();
        menuBar_->updateServerList({}, servers, settings ? settings->preferredServerId() : std::nullopt, {});
    }
    connections_.open();
    upower_.open();
    // The tick runs from the start: a server already connected is watched while the others connect.
    startMonitoringTimer();
    for (const QUuid& id : std::as_const(upowerIds)) {
        upower_.watch(id);
    }
    co_await connections_.connectAll(ids);
}

QCoro::Task<void> MonitoringCoordinator::askNotificationPermission()
{
    const NotificationPermission permission = co_await services_.notifications.requestPermission();
    if (permission.error) {
        logLine(QStringLiteral("Error requesting notification permissions: ") + *permission.error);
    }
}

void MonitoringCoordinator::stopMonitoring()
{
    stop(false);
}

void MonitoringCoordinator::stopForShutdown()
{
    logLine(QStringLiteral("Logging out of every server: the computer is shutting down"));
    // Read before stop, which clears isMonitoring_, and stored after it, because stop also resets
    // stoppedForShutdown_. If monitoring was already off, the flag ends false, and watchPowerOff
    // will not start what was not running.
    const bool wasMonitoring = isMonitoring_;
    stop(true);
    stoppedForShutdown_ = wasMonitoring;
}

void MonitoringCoordinator::stop(bool forShutdown)
{
    if (!isMonitoring_) {
        return;
    }
    stoppedForShutdown_ = false;
    setMonitoring(false);
    if (monitoringTimer_) {
        monitoringTimer_->stop();
        monitoringTimer_->deleteLater();
        monitoringTimer_ = nullptr;
    }
    // What the rules changed (their last run) and a failed save left pending get one last try:
    // monitoring stops on the way out, and nothing saves after it. A failure is said, always.
    if (context_.hasChanges()) {
        context_.saveOrLog(QStringLiteral("ERROR: Changes not saved when monitoring stopped: "));
    }
    connections_.close();
    upower_.close();
    // The tray keeps the last readings, dated and greyed: nothing watches them any more. Stopped
    // for a shutdown that may not happen, the critical episodes are kept, so monitoring again does
    // not power off again for the same one.
    QHash<QUuid, Freshness> offline;
    for (auto it = currentStatuses_.cbegin(); it != currentStatuses_.cend(); ++it) {
        if (!forShutdown) {
            Q_EMIT serverReleased(it.key());
        }
        offline.insert(it.key(),
                       Freshness{DataState::Offline, it->lastUpdated(), QStringLiteral("monitoring stopped")});
    }
    if (menuBar_) {
        const AppSettings* settings = context_.settingsRecord();
        menuBar_->updateServerList(currentStatuses_, fetchEnabledServers(),
                                   settings ? settings->preferredServerId() : std::nullopt, offline);
    }
    currentStatuses_.clear();
    Q_EMIT currentStatusesChanged();
    if (menuBar_) {
        menuBar_->showStatus(std::nullopt, false);
    }
}

// Waits out the grace period after a power-off was asked for. If the computer still runs by then,
// it tells the user and starts monitoring again where the shutdown had stopped it. askedAt is
// taken by value because the coroutine outlives its caller.
QCoro::Task<void> MonitoringCoordinator::watchPowerOff(QDateTime askedAt)
{
    QPointer<MonitoringCoordinator> self(this);
    // A number for this watch. If a second power-off is asked while watch 1 sleeps, the counter
    // becomes 2, and watch 1 wakes, sees the difference and leaves without a notice.
    const int watch = ++powerOffWatch_;
    co_await services_.clock.sleep(powerOffGrace, this);
    if (!self || watch != powerOffWatch_) {
        co_return;
    }
    const QString text =
        QStringLiteral("Orvik asked to shut this %1 down at %2, but it is still running")
            .arg(PlatformTexts::computer(), QLocale().toString(askedAt.toLocalTime().time(), QLocale::ShortFormat));
    // Resumes only what the shutdown stopped: if the user started monitoring again during the
    // grace period, isMonitoring_ is true and just the notice is posted.
    const bool resume = stoppedForShutdown_ && !isMonitoring_;
    logLine(text + (resume ? QStringLiteral(": monitoring again") : QString()));
    LocalNotification notification;
    notification.identifier = QStringLiteral("power-off-not-done");
    notification.title = QStringLiteral("Orvik: Still Running");
    notification.body = text + (resume ? QStringLiteral(": monitoring again.") : QStringLiteral("."));
    notification.criticalSound = true;
    // Detached, so that monitoring does not wait for the notification to be delivered.
    detach(services_.notifications.post(notification), QStringLiteral("Power-off not done notice"));
    if (resume) {
        stoppedForShutdown_ = false;
        co_await startMonitoring();
    }
}

// Replaces a timer that may still exist, so that two never tick side by side.
void MonitoringCoordinator::startMonitoringTimer()
{
    if (monitoringTimer_) {
        monitoringTimer_->stop();
        monitoringTimer_->deleteLater();
    }
    monitoringTimer_ = new QTimer(this);
    monitoringTimer_->setInterval(tickInterval_);
    connect(monitoringTimer_, &QTimer::timeout, this,
            [this] { detach(runMonitoringTick(), QStringLiteral("Monitoring tick")); });
    monitoringTimer_->start();
    // The first tick comes as soon as the event loop runs again instead of after a full interval.
    // It shares the guards of runMonitoringTick with the timer.
    QTimer::singleShot(0, this, [this] { detach(runMonitoringTick(), QStringLiteral("Monitoring tick")); });
}

// Goes through the tick's own guards, so it returns without doing anything when monitoring is off
// or a tick is still running.
QCoro::Task<void> MonitoringCoordinator::refresh()
{
    co_await runMonitoringTick();
}

// --- Statuses -----------------------------------------------------------------------------------

// A client read a status: it is published at once, its power events decided, and the server's
// rules decided on it, so nothing waits for the next tick.
void MonitoringCoordinator::onStatusPublished(const QUuid& serverId, const UPSStatus& published)
{
    // The client names its statuses after the record already: this is the client's snapshot,
    // shared, unless the record was renamed meanwhile.
    UPSStatus status = published;
    const NUTServer* server = context_.server(serverId);
    status.setServerName(server ? server->name() : Record::uuidText(serverId));
    const auto found = currentStatuses_.constFind(serverId);
    const std::optional<UPSStatus> previous =
        found != currentStatuses_.cend() ? std::optional<UPSStatus>(*found) : std::nullopt;
    currentStatuses_.insert(serverId, status);
    Q_EMIT currentStatusesChanged();
    Q_EMIT statusChanged(serverId, previous, status);
    const bool testing = selfTests_.contains(serverId);
    // (A server without rules has nothing to decide: most of them, at every poll.)
    if (!testing && (!server || server->hasShutdownRules())) {
        detach(evaluateRules(serverId, status, false), QStringLiteral("Rules of a new status"));
    }
    if (!previous) {
        if (const QList<MonitorEvent> events = firstStatusEvents(status); !events.isEmpty()) {
            Q_EMIT powerEvents(serverId, events, status);
        }
        updateMenuBar();
        return;
    }
    // The same readings at a later time change nothing the tray shows until the next tick.
    if (previous->sameReadings(status)) {
        return;
    }
    QList<MonitorEvent> events = ::powerEvents(*previous, status);
    if (testing) {
        // The test's own spell on battery; a low battery or a forced shutdown is still told.
        events.removeAll(MonitorEvent::powerFailure);
        events.removeAll(MonitorEvent::powerRestored);
    }
    if (!events.isEmpty()) {
        Q_EMIT powerEvents(serverId, events, status);
    }
    updateMenuBar();
}

void MonitoringCoordinator::setSelfTestRunning(const QUuid& serverId, bool running)
{
    if (running) {
        selfTests_.insert(serverId);
        return;
    }
    if (!selfTests_.remove(serverId)) {
        return;
    }
    const auto found = currentStatuses_.constFind(serverId);
    if (found != currentStatuses_.cend() && found->upsStatus() && found->upsStatus()->contains(QLatin1String("OB"))) {
        // Still on battery once the test is over: the power did fail meanwhile.
        Q_EMIT powerEvents(serverId, {MonitorEvent::powerFailure}, *found);
        detach(evaluateRules(serverId, *found, false), QStringLiteral("Rules after a battery test"));
    }
}

void MonitoringCoordinator::disconnectServer(const QUuid& serverId)
{
    // Asked before the two calls below, after which the client would no longer be found.
    const bool hadClient = connections_.client(serverId) != nullptr || upower_.serves(serverId);
    // Both sides are told whatever the record's kind is, because switchToLocalNut changes the kind
    // before it reconnects, and the old UPower watch must still end.
    connections_.disconnectServer(serverId);
    upower_.forget(serverId);
    // Sent even if there was no client, so what others keep about the server goes in that case
    // too. The tray is not redrawn here; that is left to the caller or the next tick.
    Q_EMIT serverReleased(serverId);
    if (hadClient) {
        currentStatuses_.remove(serverId);
        Q_EMIT currentStatusesChanged();
    }
}

// --- The tick -----------------------------------------------------------------------------------

QCoro::Task<void> MonitoringCoordinator::runMonitoringTick()
{
    QPointer<MonitoringCoordinator> self(this);
    if (!isMonitoring_) {
        co_return;
    }
    // Ticks never overlap: one still running (a rule's action can take a while) has the floor.
    if (tickRunning_) {
        debugLine(QStringLiteral("Monitoring tick skipped: the previous one is still running"));
        co_return;
    }
    tickRunning_ = true;
    const auto tickDone = qScopeGuard([self] {
        if (self) {
            self->tickRunning_ = false;
        }
    });
    for (const ServerConnections::ConnectionChange& change : connections_.takeConnectionChanges()) {
        Q_EMIT connectionChanged(change.serverId, change.connected);
    }
    for (const auto& [serverId, connected] : upower_.takeConnectionChanges()) {
        Q_EMIT connectionChanged(serverId, connected);
    }
    upower_.republish();
    connections_.checkFreshness();
    updateMenuBar();
    Q_EMIT freshnessChecked();
    if (!self) {
        co_return;
    }
    const QHash<QUuid, UPSStatus> statuses = currentStatuses_;
    // Conditions are decided on each new status; the tick only lets running hold times end.
    for (auto it = statuses.begin(); it != statuses.end(); ++it) {
        if (selfTests_.contains(it.key()) || !hasRunningHold(it.key())) {
            continue;
        }
        co_await evaluateRules(it.key(), it.value(), true);
        if (!self) {
            co_return;
        }
    }
    if (isMonitoring_) {
        // Only those without a connection are sorted (by name, the order they are tried in).
        const QList<NUTServer*> unconnected = context_.fetch<NUTServer>(
            [this](const NUTServer& server) { return server.isEnabled() && !connections_.isConnected(server.id()); },
            ModelContext::byName<NUTServer>());
        connections_.retryLostServers(unconnected, tickInterval_);
        connections_.summarizeFailures();
        connections_.listServers();
        upower_.lookForNutTwins();
    }
    // Once a minute the heap's free pages go back to the system: the waves of polls and the
    // minute's history leave room behind that malloc would keep resident until the next wave.
    const std::chrono::milliseconds now = services_.clock.monotonic();
    if (!lastHeapTrim_ || now - *lastHeapTrim_ >= heapTrimPeriod) {
        lastHeapTrim_ = now;
        ::malloc_trim(0);
    }
    ++tickCount_;
    Q_EMIT tickFinished();
}

// --- Rules and the tray ------------------------------------------------------------------------

bool MonitoringCoordinator::hasRunningHold(const QUuid& serverId) const
{
    const NUTServer* server = context_.server(serverId);
    if (!server) {
        return true; // evaluateRules says so in the log
    }
    const QList<ShutdownRule*> rules = server->shutdownRules();
    return std::any_of(rules.cbegin(), rules.cend(),
                       [](const ShutdownRule* rule) { return rule->conditionMetSince(); });
}

// `onlyRunningHolds`: at a tick, only the rules whose condition was met on an earlier status.
QCoro::Task<void> MonitoringCoordinator::evaluateRules(QUuid serverId, UPSStatus status, bool onlyRunningHolds)
{
    QPointer<MonitoringCoordinator> self(this);
    NUTServer* server = context_.server(serverId);
    if (!server) {
        logLine(QStringLiteral("Warning: Server not found for ID: ") + Record::uuidText(serverId));
        co_return;
    }
    const AppSettings* settings = context_.settingsRecord();
    // Without a settings record the sound is on.
    const bool playSound = settings ? settings->playSoundOnTrigger() : true;
    QList<QPointer<ShutdownRule>> rules;
    // The rules are gathered first and held by QPointer, because a rule can be deleted while an
    // earlier one is being executed; such a rule is skipped below.
    for (ShutdownRule* rule : server->shutdownRules()) {
        if (!onlyRunningHolds || rule->conditionMetSince()) {
            rules << rule;
        }
    }
    for (const QPointer<ShutdownRule>& rule : std::as_const(rules)) {
        if (!rule) {
            continue;
        }
        // False covers two cases: the condition does not hold, or it holds but its time is not up.
        // conditionMetSince tells them apart, and only the first makes the rule ready again.
        if (!holdTimeStep(*rule, status, services_.clock)) {
            // A fresh status on which the condition does not hold: a rule that ran is ready again.
            if (!onlyRunningHolds && !rule->conditionMetSince()) {
                services_.shutdownManager.conditionCleared(rule->id());
            }
            continue;
        }
        // Awaited one by one, so a slow action delays the rules after it. They are still judged on
        // the status this call was given.
        co_await services_.shutdownManager.executeRule(rule, status, playSound);
        if (!self) {
            co_return;
        }
        // On failure the change stays pending; the next save writes it.
        context_.saveLoggingFailure(services_.clock.now());
    }
}

void MonitoringCoordinator::updateMenuBar()
{
    if (!menuBar_) {
        return;
    }
    const AppSettings* settings = context_.settingsRecord();
    const std::optional<QUuid> preferred = settings ? settings->preferredServerId() : std::nullopt;
    const QList<NUTServer*> servers = fetchAllServers();
    // chooseTrayServer gets the names of disabled servers as well, since the list above is not
    // filtered.
    QHash<QUuid, QString> names;
    for (const NUTServer* server : servers) {
        names.insert(server->id(), server->name());
    }
    const std::optional<QUuid> chosen = chooseTrayServer(currentStatuses_, names, preferred);
    QHash<QUuid, Freshness> freshnessById;
    QHash<QUuid, ConnectionSecurity> security;
    for (auto it = currentStatuses_.cbegin(); it != currentStatuses_.cend(); ++it) {
        freshnessById.insert(it.key(), freshness(it.key()));
        security.insert(it.key(), connections_.security(it.key()));
    }
    menuBar_->updateSecurity(security);
    if (chosen) {
        // A state other than Offline counts as connected, so old readings are still shown as those
        // of a live server.
        menuBar_->showStatus(currentStatuses_.value(*chosen), freshnessById.value(*chosen).state != DataState::Offline);
    } else {
        menuBar_->showStatus(std::nullopt, false);
    }
    menuBar_->updateServerList(currentStatuses_, servers, preferred, freshnessById);
}

// Draws at once, so a display attached late does not stay empty until the next tick. With null,
// updateMenuBar returns early and the tray is left out from then on.
void MonitoringCoordinator::setMenuBar(MenuBarDisplay* menuBar)
{
    menuBar_ = menuBar;
    updateMenuBar();
}

// --- Server changes -----------------------------------------------------------------------------

QCoro::Task<void> MonitoringCoordinator::addServer(NUTServer* server)
{
    const QUuid id = server->id();
    context_.insert(server);
    // A failed save does not stop the connection: the record is in the context already, so the
    // server is monitored anyway.
    context_.saveLoggingFailure(services_.clock.now());
    if (isMonitoring_ && server->isEnabled()) {
        co_await connectRecord(id);
    }
}

QCoro::Task<void> MonitoringCoordinator::connectRecord(QUuid serverId)
{
    // A record that no longer exists goes on to connectServer with its id; only a known UPower
    // record takes the other path.
    const NUTServer* server = context_.server(serverId);
    if (server && server->isUPower()) {
        upower_.watch(serverId);
        co_return;
    }
    co_await connections_.connectServer(serverId);
}

QCoro::Task<void> MonitoringCoordinator::setServerEnabled(NUTServer* server, bool enabled)
{
    const QUuid id = server->id();
    // The change is saved even while monitoring is off, and the next start picks it up through
    // fetchEnabledServers.
    server->setIsEnabled(enabled);
    server->setModifiedAt(services_.clock.now());
    context_.saveLoggingFailure(services_.clock.now());
    if (!isMonitoring_) {
        co_return;
    }
    if (enabled) {
        co_await connectRecord(id);
    } else {
        disconnectServer(id);
    }
}

QCoro::Task<void> MonitoringCoordinator::reconnectServer(NUTServer* server)
{
    QPointer<MonitoringCoordinator> self(this);
    // Kept because the record may be deleted during the pause below; after it the id is looked up
    // again and the old pointer is not used.
    const QUuid id = server->id();
    disconnectServer(id);
    co_await services_.clock.sleep(std::chrono::milliseconds(500), this);
    if (!self) {
        co_return;
    }
    // A tick may have connected the edited server meanwhile; one fresh client is enough.
    NUTServer* current = context_.server(id);
    // The pause leaves time for monitoring to stop, or for the server to be removed or disabled;
    // in each of these cases it stays disconnected.
    if (isMonitoring_ && current && current->isEnabled() && !connections_.isConnected(id)) {
        co_await connectRecord(id);
    }
}

void MonitoringCoordinator::removeServer(const QUuid& serverId)
{
    // A server that neither side serves has no connection to end, so just its outage record is
    // dropped, without signals or a redraw.
    if (!connections_.client(serverId) && !upower_.serves(serverId)) {
        connections_.forgetOutage(serverId);
        return;
    }
    disconnectServer(serverId);
    updateMenuBar();
}

QCoro::Task<void> MonitoringCoordinator::switchToLocalNut(NUTServer* server)
{
    if (!server) {
        co_return;
    }
    // Without a twin nothing is changed, so the UPower record stays as it was.
    const std::optional<LocalNutTwin> twin = upower_.localNutTwin(server->id());
    if (!twin) {
        co_return;
    }
    logLine(QStringLiteral("%1: switched from UPower to the NUT server of this computer (%2:%3, UPS \"%4\")")
                .arg(server->name(), twin->host)
                .arg(twin->port)
                .arg(twin->upsName));
    // The record is edited in place and keeps its id, so whatever refers to the server by id, such
    // as the preferred server, still finds it. The kind must be set before reconnectServer,
    // because connectRecord picks the NUT path by it.
    server->setKind(NUTServer::nutKind);
    server->setHost(twin->host);
    server->setPort(twin->port);
    server->setUpsName(twin->upsName);
    server->setModifiedAt(services_.clock.now());
    context_.saveLoggingFailure(services_.clock.now());
    co_await reconnectServer(server);
}

void MonitoringCoordinator::setPreferredServer(const QUuid& serverId)
{
    AppSettings* settings = context_.currentSettings();
    settings->setPreferredServerId(serverId);
    settings->setModifiedAt(services_.clock.now());
    // After a failed save, the success line and the redraw here are both left out.
    if (!context_.saveOrLog(QStringLiteral("ERROR: Failed to save preferred server: "))) {
        return;
    }
    logLine(QStringLiteral("Set preferred server to: ") + Record::uuidText(serverId));
    updateMenuBar();
}
