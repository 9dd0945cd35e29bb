#include "monitor/MonitoringCoordinator.h"

#include "core/Log.h"
#include "rules/RuleEvaluation.h"

#include <QScopeGuard>

namespace {
QString idText(const QUuid& id)
{
    return Record::uuidText(id);
}
} // namespace

MonitoringCoordinator::MonitoringCoordinator(ModelContext& context, MenuBarDisplay* menuBar, Services services,
                                             QObject* parent)
    : QObject(parent), context_(context), menuBar_(menuBar), services_(services)
{}

MonitoringCoordinator::~MonitoringCoordinator()
{
    for (const auto& client : std::as_const(activeClients_)) {
        if (client) {
            client->disconnect();
        }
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
    const QList<NUTServer*> found =
        context_.fetch<NUTServer>([&id](const NUTServer& server) { return server.id() == id; });
    return found.isEmpty() ? nullptr : found.first();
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
    const QList<NUTServer*> servers = fetchEnabledServers();
    QList<QUuid> ids;
    for (const NUTServer* server : servers) {
        ids << server->id();
    }
    if (menuBar_) {
        const AppSettings* settings = settingsRecord();
        menuBar_->updateServerList({}, servers, settings ? settings->preferredServerId() : std::nullopt);
    }
    for (const QUuid& id : std::as_const(ids)) {
        co_await connectToServer(id);
        if (!self) {
            co_return;
        }
    }
    if (isMonitoring_) {
        startMonitoringTimer();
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
    for (const auto& client : std::as_const(activeClients_)) {
        if (client) {
            client->disconnect();
            client->deleteLater();
        }
    }
    activeClients_.clear();
    currentStatuses_.clear();
    outages_.clear();
    Q_EMIT currentStatusesChanged();
    if (menuBar_) {
        menuBar_->showStatus(std::nullopt);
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
    connect(monitoringTimer_, &QTimer::timeout, this, [this] { runMonitoringTick(); });
    monitoringTimer_->start();
    QTimer::singleShot(0, this, [this] { runMonitoringTick(); });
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
                                 credentials ? credentials->password : std::nullopt, this);
    if (tickInterval_.count() < monitoringInterval * 1000) {
        client->setUpdateIntervalForTesting(tickInterval_);
    }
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
    if (NUTClient* old = activeClients_.value(serverId)) {
        old->disconnect();
        old->deleteLater();
    }
    guard->setLogsConnectionStates(true);
    activeClients_.insert(serverId, guard);
    outages_.remove(serverId);
    if (guard->currentStatus()) {
        UPSStatus status = *guard->currentStatus();
        if (NUTServer* current = fetchServer(serverId)) {
            status.serverName = current->name();
        }
        currentStatuses_.insert(serverId, status);
        Q_EMIT currentStatusesChanged();
        updateMenuBar();
    }
    co_return true;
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
        if (connecting_.contains(id)) {
            continue;
        }
        // Every tick during the first minute of an outage, then once a minute.
        const bool firstMinute = outage.since.secsTo(now) < 60;
        const qint64 spacingMs = firstMinute ? tickInterval_.count() - 50 : qint64(slowRetrySeconds) * 1000;
        if (outage.lastAttempt.isValid() && outage.lastAttempt.msecsTo(now) < spacingMs) {
            continue;
        }
        outage.lastAttempt = now;
        connectToServer(id); // not awaited: a dead server must not hold up the tick
    }
}

// --- The tick -----------------------------------------------------------------------------------

QCoro::Task<void> MonitoringCoordinator::runMonitoringTick()
{
    QPointer<MonitoringCoordinator> self(this);
    if (!isMonitoring_) {
        co_return;
    }
    const QHash<QUuid, QPointer<NUTClient>> clients = activeClients_;
    for (auto it = clients.begin(); it != clients.end(); ++it) {
        const QUuid id = it.key();
        const QPointer<NUTClient> client = it.value();
        if (!client) {
            continue;
        }
        const bool now = client->isConnected();
        const auto before = previousConnectionStates_.constFind(id);
        if (before != previousConnectionStates_.constEnd() && *before != now) {
            co_await handleConnectionChange(id, now);
            if (!self) {
                co_return;
            }
        }
        previousConnectionStates_.insert(id, now);
        if (!client || !client->currentStatus()) {
            continue;
        }
        UPSStatus status = *client->currentStatus();
        if (NUTServer* server = fetchServer(id)) {
            status.serverName = server->name();
        }
        const std::optional<UPSStatus> previous =
            currentStatuses_.contains(id) ? std::optional<UPSStatus>(currentStatuses_.value(id)) : std::nullopt;
        currentStatuses_.insert(id, status);
        Q_EMIT currentStatusesChanged();
        if (previous) {
            co_await handleStatusChange(id, *previous, status);
            if (!self) {
                co_return;
            }
        }
    }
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
        try {
            context_.save();
        } catch (const StoreError&) {
            // The change stays in memory; the next save writes it.
        }
    }
}

void MonitoringCoordinator::updateMenuBar()
{
    const AppSettings* settings = settingsRecord();
    const std::optional<QUuid> preferred = settings ? settings->preferredServerId() : std::nullopt;
    std::optional<UPSStatus> chosen;
    if (preferred && currentStatuses_.contains(*preferred)) {
        chosen = currentStatuses_.value(*preferred);
    }
    if (!chosen) {
        for (const UPSStatus& status : std::as_const(currentStatuses_)) {
            if (status.upsStatus &&
                (status.upsStatus->contains(QLatin1String("LB")) || status.upsStatus->contains(QLatin1String("OB")))) {
                chosen = status;
                break;
            }
        }
    }
    if (!chosen && !currentStatuses_.isEmpty()) {
        chosen = *currentStatuses_.cbegin();
    }
    if (menuBar_) {
        menuBar_->showStatus(chosen);
        menuBar_->updateServerList(currentStatuses_, fetchAllServers(), preferred);
    }
}

// --- Server changes -----------------------------------------------------------------------------

QCoro::Task<void> MonitoringCoordinator::addServer(NUTServer* server)
{
    const QUuid id = server->id();
    context_.insert(server);
    try {
        context_.save();
    } catch (const StoreError&) {
    }
    if (isMonitoring_ && server->isEnabled()) {
        co_await connectToServer(id);
    }
}

QCoro::Task<void> MonitoringCoordinator::setServerEnabled(NUTServer* server, bool enabled)
{
    const QUuid id = server->id();
    server->setIsEnabled(enabled);
    server->setModifiedAt(services_.clock.now());
    try {
        context_.save();
    } catch (const StoreError&) {
    }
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
    co_await services_.clock.sleep(std::chrono::milliseconds(500));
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

QCoro::Task<UPSTable> MonitoringCoordinator::discoverUPS(QString host, int port, std::optional<QString> username,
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
