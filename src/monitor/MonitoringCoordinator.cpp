#include "monitor/MonitoringCoordinator.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "monitor/TrayChoice.h"
#include "rules/RuleEvaluation.h"

#include <QScopeGuard>

namespace {
QString idText(const QUuid& id)
{
    return Record::uuidText(id);
}

QString localTimeText(const QDateTime& time)
{
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                          : QStringLiteral("start");
}
} // namespace

MonitoringCoordinator::MonitoringCoordinator(ModelContext& context, MenuBarDisplay* menuBar, Services services,
                                             QObject* parent)
    : QObject(parent), context_(context), menuBar_(menuBar), services_(services)
{}

void MonitoringCoordinator::setTickIntervalForTesting(std::chrono::milliseconds interval)
{
    tickInterval_ = interval;
    clientTiming_.pollInterval = std::min(clientTiming_.pollInterval, interval);
    tickIntervalFixedForTesting_ = true;
}

void MonitoringCoordinator::applyRefreshInterval(int seconds)
{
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
    const std::chrono::milliseconds period{qint64(seconds) * 1000};
    if (period == tickInterval_) {
        return;
    }
    logLine(QStringLiteral("Refresh interval: %1 seconds").arg(seconds));
    tickInterval_ = period;
    clientTiming_.pollInterval = period;
    if (monitoringTimer_) {
        monitoringTimer_->setInterval(period);
    }
    for (const QPointer<NUTClient>& client : std::as_const(activeClients_)) {
        if (client) {
            client->setPollInterval(period);
        }
    }
}

MonitoringCoordinator::~MonitoringCoordinator()
{
    for (const auto& client : std::as_const(activeClients_)) {
        if (client) {
            client->disconnect();
        }
    }
    // Clients still alive (as children, or waiting for deletion) must let go of the probe budget,
    // which goes before them.
    for (NUTClient* client : findChildren<NUTClient*>(Qt::FindDirectChildrenOnly)) {
        client->setProbeBudget(nullptr);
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

NUTServer* MonitoringCoordinator::fetchServer(const QUuid& id) const
{
    return context_.server(id);
}

QString MonitoringCoordinator::serverName(const QUuid& serverId) const
{
    const NUTServer* server = fetchServer(serverId);
    return server ? server->name() : idText(serverId);
}

AppSettings* MonitoringCoordinator::settingsRecord() const
{
    const QList<AppSettings*> all = context_.fetch<AppSettings>();
    return all.isEmpty() ? nullptr : all.first();
}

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
    QPointer<MonitoringCoordinator> self(this);
    if (isMonitoring_) {
        co_return;
    }
    const NotificationPermission permission = co_await services_.notifications.requestPermission();
    if (!self) {
        co_return;
    }
    if (permission.error) {
        logLine(QStringLiteral("Error requesting notification permissions: ") + *permission.error);
    }
    // A second start that passed the first check while we waited stops here.
    if (isMonitoring_) {
        co_return;
    }
    setMonitoring(true);
    if (const AppSettings* settings = settingsRecord()) {
        applyRefreshInterval(settings->refreshInterval());
    }
    const QList<NUTServer*> servers = fetchEnabledServers();
    auto queue = std::make_shared<QList<QUuid>>();
    for (const NUTServer* server : servers) {
        queue->append(server->id());
        waitingToConnect_.insert(server->id());
    }
    if (menuBar_) {
        const AppSettings* settings = settingsRecord();
        menuBar_->updateServerList({}, servers, settings ? settings->preferredServerId() : std::nullopt, {});
    }
    // The tick runs from the start: a server already connected is watched while the others connect.
    startMonitoringTimer();
    // Servers connect side by side, a bounded number at a time, in name order.
    std::vector<QCoro::Task<void>> workers;
    const qsizetype workerCount = std::min<qsizetype>(queue->size(), maxConcurrentConnections);
    for (qsizetype i = 0; i < workerCount; ++i) { // each worker takes its first server at once
        workers.push_back(connectQueuedServers(queue));
    }
    for (QCoro::Task<void>& worker : workers) {
        co_await worker;
        if (!self) {
            co_return;
        }
    }
}

QCoro::Task<void> MonitoringCoordinator::connectQueuedServers(std::shared_ptr<QList<QUuid>> queue)
{
    QPointer<MonitoringCoordinator> self(this);
    while (self && !queue->isEmpty()) {
        const QUuid id = queue->takeFirst();
        waitingToConnect_.remove(id);
        // Monitoring stopped meanwhile: the rest of this start-up is dropped.
        if (!isMonitoring_) {
            for (const QUuid& rest : std::as_const(*queue)) {
                waitingToConnect_.remove(rest);
            }
            queue->clear();
            co_return;
        }
        co_await connectToServer(id);
    }
}

void MonitoringCoordinator::stopMonitoring()
{
    if (!isMonitoring_) {
        return;
    }
    setMonitoring(false);
    if (monitoringTimer_) {
        monitoringTimer_->stop();
        monitoringTimer_->deleteLater();
        monitoringTimer_ = nullptr;
    }
    // What the rules changed (their last run) and a failed save left pending get one last try:
    // monitoring stops on the way out, and nothing saves after it. A failure is said, always.
    if (context_.hasChanges()) {
        try {
            context_.save();
        } catch (const StoreError& error) {
            logLine(QStringLiteral("ERROR: Changes not saved when monitoring stopped: ") +
                    error.localizedDescription());
        }
    }
    for (const auto& client : std::as_const(activeClients_)) {
        if (client) {
            client->disconnect();
            client->deleteLater();
        }
    }
    activeClients_.clear();
    currentStatuses_.clear();
    outages_.clear();
    waitingToConnect_.clear();
    lastFreshAt_.clear();
    staleReasons_.clear();
    Q_EMIT currentStatusesChanged();
    if (menuBar_) {
        menuBar_->showStatus(std::nullopt, false);
    }
}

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
    QTimer::singleShot(0, this, [this] { detach(runMonitoringTick(), QStringLiteral("Monitoring tick")); });
}

QCoro::Task<void> MonitoringCoordinator::refresh()
{
    co_await runMonitoringTick();
}

// --- Connections --------------------------------------------------------------------------------

QCoro::Task<bool> MonitoringCoordinator::connectToServer(QUuid serverId)
{
    QPointer<MonitoringCoordinator> self(this);
    NUTServer* server = fetchServer(serverId);
    if (!server || connecting_.contains(serverId)) {
        co_return false;
    }
    connecting_.insert(serverId);
    const auto done = qScopeGuard([self, serverId] {
        if (self) {
            self->connecting_.remove(serverId);
        }
    });
    const bool retrying = outages_.contains(serverId) && outages_.value(serverId).failureLogged;
    std::optional<KeychainManager::Credentials> credentials;
    if (retrying && outages_.value(serverId).credentials) {
        credentials = *outages_.value(serverId).credentials;
    } else {
        credentials = services_.keychain.retrieveCredentials(server->idText());
    }
    const int port = server->port();
    const QString name = server->name();
    if (port < 1 || port > 65535) {
        logLine(QStringLiteral("Invalid port number: %1").arg(port));
        co_return false;
    }
    auto* client = new NUTClient(server->host(), quint16(port), server->upsName(),
                                 credentials ? credentials->username : std::nullopt,
                                 credentials ? credentials->password : std::nullopt, clientTiming_, this);
    // The attempts after the first of an outage are quiet; their failures were said once.
    client->setLogsConnectionStates(!retrying);
    QPointer<NUTClient> guard(client);
    try {
        co_await client->connect();
    } catch (const NUTClientError& error) {
        if (self) {
            Outage& outage = outages_[serverId];
            if (!outage.failureLogged) {
                // Once per outage; the retries of the same outage stay quiet.
                logLine(QStringLiteral("Failed to connect to %1: %2").arg(name, error.localizedDescription()));
                outage.failureLogged = true;
            }
            if (!outage.since.isValid()) {
                outage.since = services_.clock.now();
            }
            outage.credentials = credentials;
        }
        delete guard.data(); // releases its connection and timer
        co_return false;
    }
    if (!self || !guard) {
        co_return false;
    }
    // The server may have been disabled or monitoring stopped while we connected.
    if (!isMonitoring_) {
        guard->disconnect();
        guard->deleteLater();
        co_return false;
    }
    adoptClient(serverId, guard);
    co_return true;
}

void MonitoringCoordinator::adoptClient(const QUuid& serverId, NUTClient* client)
{
    if (NUTClient* old = activeClients_.value(serverId)) {
        // The lost client goes quietly: its teardown is not news, the recovery is.
        old->setLogsConnectionStates(false);
        old->disconnect();
        old->deleteLater();
    }
    const auto outage = outages_.constFind(serverId);
    if (outage != outages_.cend() && outage->failureLogged) {
        logLine(QStringLiteral("✓ Reconnected to %1: monitoring resumed").arg(serverName(serverId)));
    }
    outages_.remove(serverId);
    client->setLogsConnectionStates(true);
    client->setProbeBudget(&probeBudget_);
    activeClients_.insert(serverId, client);
    connect(client, &NUTClient::currentStatusChanged, this,
            [this, serverId, from = QPointer<NUTClient>(client)] { onStatusPublished(serverId, from); });
    if (client->currentStatus()) {
        onStatusPublished(serverId, client);
    }
}

// A client has a new status: it is compared with the one before at once, so a power event is
// raised as soon as a poll sees it, not at the next tick.
void MonitoringCoordinator::onStatusPublished(const QUuid& serverId, const QPointer<NUTClient>& client)
{
    if (!client || activeClients_.value(serverId) != client || !client->currentStatus()) {
        return;
    }
    UPSStatus status = *client->currentStatus();
    status.serverName = serverName(serverId);
    const auto found = currentStatuses_.constFind(serverId);
    const std::optional<UPSStatus> previous =
        found != currentStatuses_.cend() ? std::optional<UPSStatus>(*found) : std::nullopt;
    currentStatuses_.insert(serverId, status);
    lastFreshAt_.insert(serverId, services_.clock.now());
    markFresh(serverId);
    Q_EMIT currentStatusesChanged();
    if (!previous) {
        updateMenuBar();
        return;
    }
    // The same readings at a later time change nothing the tray shows until the next tick.
    UPSStatus sameTime = *previous;
    sameTime.lastUpdated = status.lastUpdated;
    if (sameTime == status) {
        return;
    }
    handleStatusChange(serverId, *previous, status);
    updateMenuBar();
}

void MonitoringCoordinator::disconnectServer(const QUuid& serverId)
{
    outages_.remove(serverId);
    QPointer<NUTClient> client = activeClients_.take(serverId);
    if (!client) {
        return;
    }
    client->disconnect();
    client->deleteLater();
    currentStatuses_.remove(serverId);
    lastFreshAt_.remove(serverId);
    staleReasons_.remove(serverId);
    Q_EMIT currentStatusesChanged();
}

void MonitoringCoordinator::retryLostServers()
{
    const QDateTime now = services_.clock.now();
    for (NUTServer* server : fetchEnabledServers()) {
        const QUuid id = server->id();
        const NUTClient* client = activeClients_.value(id);
        if (client && client->isConnected()) {
            continue;
        }
        if (server->port() < 1 || server->port() > 65535) {
            continue; // a configuration error, not an outage: nothing to retry
        }
        Outage& outage = outages_[id];
        if (!outage.since.isValid()) {
            outage.since = now;
        }
        if (connecting_.contains(id) || waitingToConnect_.contains(id)) {
            continue;
        }
        // Every tick during the first minute of an outage, then once a minute.
        const bool firstMinute = outage.since.secsTo(now) < 60;
        const qint64 spacingMs = firstMinute ? tickInterval_.count() - 50 : qint64(slowRetrySeconds) * 1000;
        if (outage.lastAttempt.isValid() && outage.lastAttempt.msecsTo(now) < spacingMs) {
            continue;
        }
        outage.lastAttempt = now;
        // Not awaited: a dead server must not hold up the tick.
        detach(connectToServer(id), QStringLiteral("Reconnecting ") + server->name());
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
    for (auto it = activeClients_.cbegin(); it != activeClients_.cend(); ++it) {
        const NUTClient* client = it.value();
        if (!client) {
            continue;
        }
        const bool now = client->isConnected();
        const auto before = previousConnectionStates_.constFind(it.key());
        if (before != previousConnectionStates_.cend() && *before != now) {
            handleConnectionChange(it.key(), now);
        }
        previousConnectionStates_.insert(it.key(), now);
    }
    checkFreshness();
    updateMenuBar();
    const QHash<QUuid, UPSStatus> statuses = currentStatuses_;
    for (auto it = statuses.begin(); it != statuses.end(); ++it) {
        co_await evaluateRules(it.key(), it.value());
        if (!self) {
            co_return;
        }
    }
    if (isMonitoring_) {
        retryLostServers();
    }
}

// --- Freshness ----------------------------------------------------------------------------------

MonitoringCoordinator::Freshness MonitoringCoordinator::freshness(const QUuid& serverId) const
{
    const NUTClient* client = activeClients_.value(serverId);
    const QDateTime since = lastFreshAt_.value(serverId);
    if (!client || !client->isConnected()) {
        const QString reason =
            client && client->errorMessage() ? *client->errorMessage() : QStringLiteral("Not connected to server");
        return {DataState::Offline, since, reason};
    }
    const auto stale = staleReasons_.constFind(serverId);
    if (stale != staleReasons_.cend()) {
        return {DataState::Stale, since, *stale};
    }
    return {DataState::Live, {}, {}};
}

// A connected client whose updates have failed for over two poll periods has stale data: its last
// status stays published (rules and the tray still need something), but never passes for live.
void MonitoringCoordinator::checkFreshness()
{
    const QDateTime now = services_.clock.now();
    const qint64 limitMs = 2 * qint64(clientTiming_.pollInterval.count());
    for (auto it = activeClients_.cbegin(); it != activeClients_.cend(); ++it) {
        NUTClient* client = it.value();
        // A connection that carried no reply for two poll periods (and an exchange's time-out) looks
        // open but is not (a router
        // or firewall that forgot it): it is dropped, and the server is retried like a lost one.
        if (client && client->isConnected() &&
            client->millisecondsSinceLastReply() > limitMs + client->timing().exchangeTimeout.count()) {
            client->dropConnection(
                QStringLiteral("No reply from the server for %1 s").arg(client->millisecondsSinceLastReply() / 1000));
            continue;
        }
        const auto fresh = lastFreshAt_.constFind(it.key());
        if (!client || !client->isConnected() || fresh == lastFreshAt_.cend() || staleReasons_.contains(it.key())) {
            continue;
        }
        if (fresh->msecsTo(now) > limitMs) {
            markStale(it.key(), client->lastUpdateError().value_or(QStringLiteral("No reply from the server")));
        }
    }
}

void MonitoringCoordinator::markStale(const QUuid& serverId, const QString& reason)
{
    staleReasons_.insert(serverId, reason);
    logLine(QStringLiteral("Data from %1 is stale since %2: %3")
                .arg(serverName(serverId), localTimeText(lastFreshAt_.value(serverId)), reason));
    Q_EMIT freshnessChanged(serverId);
}

void MonitoringCoordinator::markFresh(const QUuid& serverId)
{
    if (!staleReasons_.remove(serverId)) {
        return;
    }
    logLine(QStringLiteral("Data from %1 is fresh again").arg(serverName(serverId)));
    Q_EMIT freshnessChanged(serverId);
}

QCoro::Task<void> MonitoringCoordinator::evaluateRules(QUuid serverId, UPSStatus status)
{
    QPointer<MonitoringCoordinator> self(this);
    NUTServer* server = fetchServer(serverId);
    if (!server) {
        logLine(QStringLiteral("Warning: Server not found for ID: ") + idText(serverId));
        co_return;
    }
    const AppSettings* settings = settingsRecord();
    const bool playSound = settings ? settings->playSoundOnTrigger() : true;
    QList<QPointer<ShutdownRule>> rules;
    for (ShutdownRule* rule : server->shutdownRules()) {
        rules << rule;
    }
    for (const QPointer<ShutdownRule>& rule : std::as_const(rules)) {
        if (!rule || !holdTimeStep(*rule, status, services_.clock.now())) {
            continue;
        }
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
    const AppSettings* settings = settingsRecord();
    const std::optional<QUuid> preferred = settings ? settings->preferredServerId() : std::nullopt;
    const QList<NUTServer*> servers = fetchAllServers();
    QHash<QUuid, QString> names;
    for (const NUTServer* server : servers) {
        names.insert(server->id(), server->name());
    }
    const std::optional<QUuid> chosen = chooseTrayServer(currentStatuses_, names, preferred);
    QHash<QUuid, Freshness> freshnessById;
    for (auto it = currentStatuses_.cbegin(); it != currentStatuses_.cend(); ++it) {
        freshnessById.insert(it.key(), freshness(it.key()));
    }
    if (chosen) {
        menuBar_->showStatus(currentStatuses_.value(*chosen), freshnessById.value(*chosen).state != DataState::Offline);
    } else {
        menuBar_->showStatus(std::nullopt, false);
    }
    menuBar_->updateServerList(currentStatuses_, servers, preferred, freshnessById);
}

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
    context_.saveLoggingFailure(services_.clock.now());
    if (isMonitoring_ && server->isEnabled()) {
        co_await connectToServer(id);
    }
}

QCoro::Task<void> MonitoringCoordinator::setServerEnabled(NUTServer* server, bool enabled)
{
    const QUuid id = server->id();
    server->setIsEnabled(enabled);
    server->setModifiedAt(services_.clock.now());
    context_.saveLoggingFailure(services_.clock.now());
    if (!isMonitoring_) {
        co_return;
    }
    if (enabled) {
        co_await connectToServer(id);
    } else {
        disconnectServer(id);
    }
}

QCoro::Task<void> MonitoringCoordinator::reconnectServer(NUTServer* server)
{
    QPointer<MonitoringCoordinator> self(this);
    const QUuid id = server->id();
    disconnectServer(id);
    co_await services_.clock.sleep(std::chrono::milliseconds(500), this);
    if (!self) {
        co_return;
    }
    // A tick may have connected the edited server meanwhile; one fresh client is enough.
    const NUTClient* client = activeClients_.value(id);
    NUTServer* current = fetchServer(id);
    if (isMonitoring_ && current && current->isEnabled() && !(client && client->isConnected())) {
        co_await connectToServer(id);
    }
}

void MonitoringCoordinator::removeServer(const QUuid& serverId)
{
    if (!activeClients_.contains(serverId)) {
        outages_.remove(serverId);
        return;
    }
    disconnectServer(serverId);
    updateMenuBar();
}

void MonitoringCoordinator::setPreferredServer(const QUuid& serverId)
{
    AppSettings* settings = context_.currentSettings();
    settings->setPreferredServerId(serverId);
    settings->setModifiedAt(services_.clock.now());
    try {
        context_.save();
    } catch (const StoreError& error) {
        logLine(QStringLiteral("ERROR: Failed to save preferred server: ") + error.localizedDescription());
        return;
    }
    logLine(QStringLiteral("Set preferred server to: ") + idText(serverId));
    updateMenuBar();
}

QCoro::Task<UPSTable> MonitoringCoordinator::discoverUPS(QString host, qint64 port, std::optional<QString> username,
                                                         std::optional<QString> password)
{
    if (port < 1 || port > 65535) {
        throw NUTClientError::connectionFailed(QStringLiteral("Invalid port number: %1").arg(port));
    }
    NUTClient client(host, quint16(port), QString(), username, password);
    try {
        co_await client.connectWithTimeout();
        const UPSTable table = co_await client.listUPS();
        client.disconnect();
        co_return table;
    } catch (const NUTClientError&) {
        client.disconnect();
        throw;
    }
}
