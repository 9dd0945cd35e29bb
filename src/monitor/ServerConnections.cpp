#include "monitor/ServerConnections.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "nut/UserRights.h"
#include "services/ServerEndpoint.h"
#include "services/ServerTls.h"

#include <QScopeGuard>

namespace {
QString localTimeText(const QDateTime& time)
{
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                          : QStringLiteral("start");
}
} // namespace

ServerConnections::ServerConnections(ModelContext& context, KeychainManager& keychain, Clock& clock, QObject* parent)
    : QObject(parent), context_(context), keychain_(keychain), clock_(clock)
{
    connect(&tlsQuestions_, &TlsOfferQuestions::offered, this, &ServerConnections::freshnessChanged);
    keychain_.whenKeyringAppears(this, [this] {
        detach(pickUpCredentials(), QStringLiteral("Reading the credentials of the keyring that appeared"));
    });
}

ServerConnections::~ServerConnections()
{
    for (const QPointer<NUTClient>& client : std::as_const(clients_)) {
        if (client) {
            QObject::disconnect(client, nullptr, this, nullptr);
            client->disconnect();
        }
    }
    // Clients still alive (as children, or waiting for deletion) must let go of the probe budget,
    // which goes before them.
    for (NUTClient* client : findChildren<NUTClient*>(Qt::FindDirectChildrenOnly)) {
        client->setProbeBudget(nullptr);
    }
}

QString ServerConnections::serverName(const QUuid& serverId) const
{
    const NUTServer* server = context_.server(serverId);
    return server ? server->name() : Record::uuidText(serverId);
}

void ServerConnections::setPollInterval(std::chrono::milliseconds period)
{
    timing_.pollInterval = period;
    for (const QPointer<NUTClient>& client : std::as_const(clients_)) {
        if (client) {
            client->setPollInterval(period);
        }
    }
}

void ServerConnections::close()
{
    isOpen_ = false;
    for (const QPointer<NUTClient>& client : std::as_const(clients_)) {
        release(client);
    }
    clients_.clear();
    sessions_.clear();
    outages_.clear();
    startCredentials_.clear();
    spells_.clear();
    waitingToConnect_.clear();
    lastFreshAt_.clear();
    lastFreshMonotonic_.clear();
    staleReasons_.clear();
    tlsQuestions_.restart();
    listings_.clear();
    withoutKeyring_.clear();
}

// A client leaves without its end counting as a loss: the disconnection is ours.
void ServerConnections::release(NUTClient* client)
{
    if (!client) {
        return;
    }
    QObject::disconnect(client, nullptr, this, nullptr);
    client->setLogsConnectionStates(false);
    client->disconnect();
    client->deleteLater();
}

// --- Connecting ---------------------------------------------------------------------------------

QCoro::Task<void> ServerConnections::connectAll(QList<QUuid> serverIds)
{
    QPointer<ServerConnections> self(this);
    auto queue = std::make_shared<QList<QUuid>>(serverIds);
    for (const QUuid& id : std::as_const(serverIds)) {
        waitingToConnect_.insert(id);
    }
    // One search of the keyring for all of them, instead of a round trip per server.
    const int session = openings_;
    const std::optional<QHash<QString, KeychainManager::Credentials>> found =
        co_await keychain_.retrieveAllCredentials();
    if (!self || !isOpen_ || openings_ != session) {
        co_return; // stopped (and maybe started again) while the keyring answered
    }
    for (const QUuid& id : std::as_const(serverIds)) {
        const NUTServer* server = context_.server(id);
        if (found && server) {
            const auto credentials = found->constFind(server->keyringAccount());
            startCredentials_.insert(id, credentials == found->cend() ? std::nullopt : std::optional(*credentials));
        }
        if (keychain_.keyringIsMissing()) {
            withoutKeyring_.insert(id); // starts at once, and logs in once a keyring appears
        }
    }
    std::vector<QCoro::Task<void>> workers;
    const qsizetype workerCount = std::min<qsizetype>(queue->size(), maxConcurrentConnections);
    for (qsizetype i = 0; i < workerCount; ++i) { // each worker takes its first server at once
        workers.push_back(connectQueued(queue));
    }
    for (QCoro::Task<void>& worker : workers) {
        co_await worker;
        if (!self) {
            co_return;
        }
    }
}

QCoro::Task<void> ServerConnections::connectQueued(std::shared_ptr<QList<QUuid>> queue)
{
    QPointer<ServerConnections> self(this);
    while (self && !queue->isEmpty()) {
        const QUuid id = queue->takeFirst();
        waitingToConnect_.remove(id);
        // Closed meanwhile: the rest of this start-up is dropped.
        if (!isOpen_) {
            for (const QUuid& rest : std::as_const(*queue)) {
                waitingToConnect_.remove(rest);
            }
            queue->clear();
            co_return;
        }
        co_await connectServer(id);
    }
}

QCoro::Task<bool> ServerConnections::connectServer(QUuid serverId)
{
    QPointer<ServerConnections> self(this);
    NUTServer* server = context_.server(serverId);
    if (!server || server->isUPower() || connecting_.contains(serverId)) {
        co_return false; // a UPower record has no server to connect to (see UPowerConnections)
    }
    connecting_.insert(serverId);
    const auto done = qScopeGuard([self, serverId] {
        if (self) {
            self->connecting_.remove(serverId);
        }
    });
    const bool retrying = outages_.contains(serverId) && outages_.value(serverId).failed;
    std::optional<KeychainManager::Credentials> credentials;
    if (retrying && outages_.value(serverId).credentials) {
        credentials = *outages_.value(serverId).credentials;
    } else if (startCredentials_.contains(serverId)) {
        credentials = startCredentials_.take(serverId);
    } else {
        credentials = keychain_.retrieveCredentials(server->keyringAccount());
        if (keychain_.keyringIsMissing()) {
            withoutKeyring_.insert(serverId);
        }
    }
    const QString name = server->name();
    const std::optional<ServerEndpoint> endpoint = ServerEndpoints::of(*server, credentials);
    if (!endpoint) {
        logLine(ServerEndpoints::invalidPortText(server->port()));
        co_return false;
    }
    NUTClient* client = endpoint->makeClient(timing_).release();
    client->setParent(this);
    // The attempts after the first of an outage are quiet; their failures were said once.
    client->setLogsConnectionStates(!retrying && failures_.value(serverId).incidents == 0);
    client->setClock(clock_);
    client->setLogsIn(server->powersThisComputer());
    if (!server->powersThisComputer()) {
        client->useSession(sharedSession(*endpoint));
    }
    QPointer<NUTClient> guard(client);
    ++attemptCount_;
    try {
        co_await client->connect();
    } catch (const NUTClientError& error) {
        if (self) {
            Outage& outage = outages_[serverId];
            // Said once per outage, unless the server keeps failing (then it is counted, and said
            // once a summary period); the retries of the same outage stay quiet.
            const Failures& failures = countFailure(serverId, !outage.failed && !outage.afterLoss);
            if (!outage.failed && !failures.quiet()) {
                logLine(QStringLiteral("Failed to connect to %1: %2").arg(name, error.localizedDescription()));
                outage.failureSaid = true;
            }
            outage.failed = true;
            if (outage.lastError != error.localizedDescription()) {
                outage.lastError = error.localizedDescription();
                Q_EMIT freshnessChanged(serverId);
            }
            if (!outage.since) {
                outage.since = clock_.monotonic();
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
    if (!isOpen_) {
        release(guard);
        co_return false;
    }
    if (NUTServer* current = context_.server(serverId); current && rememberTls(*current, *guard)) {
        context_.saveLoggingFailure(clock_.now());
    }
    adopt(serverId, guard);
    co_return true;
}

std::shared_ptr<NutSession> ServerConnections::sharedSession(const ServerEndpoint& endpoint)
{
    const TlsPolicy& tls = endpoint.tls;
    const QChar separator(0x1f);
    const QString key = QStringList{ServerEndpoints::addressKey(endpoint.host, endpoint.port),
                                    endpoint.username.value_or(QString()),
                                    endpoint.password.value_or(QString()),
                                    TlsModes::text(tls.mode),
                                    tls.caFile,
                                    tls.pinnedSHA256,
                                    tls.offeredBefore ? QStringLiteral("offered") : QString()}
                            .join(separator);
    if (std::shared_ptr<NutSession> session = sessions_.value(key).lock(); session && session->isUsable()) {
        return session;
    }
    NutSession::Timing timing;
    timing.exchangeTimeout = timing_.exchangeTimeout;
    std::shared_ptr<NutSession> session =
        NutSession::create(endpoint.host, endpoint.port, endpoint.username, endpoint.password, tls, timing);
    sessions_.insert(key, session);
    if (sessions_.size() > 2 * clients_.size() + 16) { // sessions that went with their clients
        sessions_.removeIf([](const auto& entry) { return entry.value().expired(); });
    }
    return session;
}

int ServerConnections::sessionCount() const
{
    QSet<const NutSession*> sessions;
    for (const QPointer<NUTClient>& client : clients_) {
        if (client && client->session() && client->isConnected()) {
            sessions.insert(client->session());
        }
    }
    return int(sessions.size());
}

void ServerConnections::adopt(const QUuid& serverId, NUTClient* client)
{
    release(clients_.value(serverId)); // the lost client: its teardown is not news, the recovery is
    const auto outage = outages_.constFind(serverId);
    if (outage != outages_.cend() && outage->failureSaid) {
        logLine(QStringLiteral("✓ Reconnected to %1: monitoring resumed").arg(serverName(serverId)));
    }
    outages_.remove(serverId);
    spells_[serverId]; // from now on its connection changes are announced
    // A server that keeps failing stays quiet: its failures are counted.
    client->setLogsConnectionStates(failures_.value(serverId).incidents == 0);
    client->setProbeBudget(&probeBudget_);
    clients_.insert(serverId, client);
    const QPointer<NUTClient> from(client);
    connect(client, &NUTClient::currentStatusChanged, this, [this, serverId, from] { onClientStatus(serverId, from); });
    connect(client, &NUTClient::isConnectedChanged, this,
            [this, serverId, from](bool connected) { onClientConnection(serverId, from, connected); });
    if (client->currentStatus()) {
        onClientStatus(serverId, client);
    }
    Q_EMIT freshnessChanged(serverId); // its connection, and how it is protected
    if (client->tlsPolicy().mode == TlsMode::Off) {
        tlsQuestions_.ask(serverId);
    }
}

ConnectionSecurity ServerConnections::security(const QUuid& serverId) const
{
    const NUTClient* client = clients_.value(serverId);
    if (!client || !client->isConnected()) {
        return {};
    }
    switch (client->encryption()) {
    case NUTClient::Encryption::Encrypted:
        return {ConnectionSecurity::Kind::Encrypted,
                client->tlsOutcome() ? client->tlsOutcome()->protocol : QStringLiteral("TLS")};
    case NUTClient::Encryption::NotOffered:
        return {ConnectionSecurity::Kind::NotEncrypted, {}};
    case NUTClient::Encryption::Plain:
        break;
    }
    return {tlsQuestions_.offers(serverId) ? ConnectionSecurity::Kind::Available : ConnectionSecurity::Kind::Plain, {}};
}

std::optional<QString> ServerConnections::problem(const QUuid& serverId) const
{
    const auto outage = outages_.constFind(serverId);
    return outage != outages_.cend() && outage->failed ? outage->lastError : std::nullopt;
}

void ServerConnections::onClientStatus(const QUuid& serverId, const QPointer<NUTClient>& client)
{
    if (!client || clients_.value(serverId) != client || !client->currentStatus()) {
        return;
    }
    lastFreshAt_.insert(serverId, clock_.now());
    lastFreshMonotonic_.insert(serverId, clock_.monotonic());
    markFresh(serverId);
    Q_EMIT statusPublished(serverId, *client->currentStatus());
}

void ServerConnections::onClientConnection(const QUuid& serverId, const QPointer<NUTClient>& client, bool connected)
{
    if (connected || !client || clients_.value(serverId) != client) {
        return;
    }
    ++spells_[serverId].lossesSinceTick;
    countFailure(serverId, true);
    Outage& outage = outages_[serverId];
    outage.afterLoss = true;
    outage.since = clock_.monotonic();
}

// A keyring appeared: the servers that went without one get their credentials. A connected one is
// connected again with them (the new connection replaces the old once it is up); one that is
// lost or still waiting uses them at its next attempt.
QCoro::Task<void> ServerConnections::pickUpCredentials()
{
    QPointer<ServerConnections> self(this);
    if (pickingUp_) {
        co_return;
    }
    pickingUp_ = true;
    const auto done = qScopeGuard([self] {
        if (self) {
            self->pickingUp_ = false;
        }
    });
    const int session = openings_;
    std::optional<QHash<QString, KeychainManager::Credentials>> found;
    while (!found) {
        found = co_await keychain_.retrieveAllCredentials();
        if (!self || !isOpen_ || openings_ != session || keychain_.keyringIsMissing()) {
            co_return; // gone again: its next appearance starts over
        }
        if (!found) { // locked: asked again until it is opened
            co_await clock_.sleep(lockedKeyringRetry, this);
            if (!self || !isOpen_ || openings_ != session) {
                co_return;
            }
        }
    }
    QList<QUuid> pending = withoutKeyring_.values();
    withoutKeyring_.clear();
    // A server in the middle of an attempt has already taken its credentials: it is waited for.
    const std::chrono::milliseconds attemptWait{1000};
    for (int round = 0; !pending.isEmpty() && round < 30; ++round) {
        QList<QUuid> busy;
        for (const QUuid& id : std::as_const(pending)) {
            const NUTServer* server = context_.server(id);
            const auto credentials = server ? found->constFind(server->keyringAccount()) : found->cend();
            if (credentials == found->cend()) {
                continue; // none stored: nothing changes for it
            }
            if (connecting_.contains(id)) {
                busy.append(id);
            } else if (outages_.contains(id)) {
                outages_[id].credentials = std::optional<KeychainManager::Credentials>(*credentials);
            } else if (clients_.contains(id)) {
                startCredentials_.insert(id, *credentials);
                co_await connectServer(id);
                if (!self || !isOpen_ || openings_ != session) {
                    co_return;
                }
            } else {
                startCredentials_.insert(id, *credentials); // still queued at start
            }
        }
        pending = busy;
        if (!pending.isEmpty()) {
            co_await clock_.sleep(attemptWait, this);
            if (!self || !isOpen_ || openings_ != session) {
                co_return;
            }
        }
    }
}

void ServerConnections::disconnectServer(const QUuid& serverId)
{
    outages_.remove(serverId);
    withoutKeyring_.remove(serverId);
    startCredentials_.remove(serverId); // edited: read again
    spells_.remove(serverId);
    lastFreshAt_.remove(serverId);
    lastFreshMonotonic_.remove(serverId);
    staleReasons_.remove(serverId);
    tlsQuestions_.forget(serverId); // its address or mode may have changed: asked again
    release(clients_.take(serverId));
}

bool ServerConnections::isConnected(const QUuid& serverId) const
{
    const NUTClient* client = clients_.value(serverId);
    return client && client->isConnected();
}

// --- The tick's work ----------------------------------------------------------------------------

QList<ServerConnections::ConnectionChange> ServerConnections::takeConnectionChanges()
{
    QList<ConnectionChange> changes;
    for (auto it = spells_.begin(); it != spells_.end(); ++it) {
        if (const std::optional<bool> change = it->takeChange(isConnected(it.key()))) {
            changes.append({it.key(), *change});
        }
    }
    return changes;
}

void ServerConnections::retryLostServers(const QList<NUTServer*>& enabledServers,
                                         std::chrono::milliseconds tickInterval)
{
    const std::chrono::milliseconds now = clock_.monotonic();
    for (NUTServer* server : enabledServers) {
        const QUuid id = server->id();
        if (isConnected(id)) {
            continue;
        }
        if (server->isUPower() || !ServerEndpoints::isTcpPort(server->port())) {
            continue; // no server to reach, or a configuration error: nothing to retry
        }
        Outage& outage = outages_[id];
        if (!outage.since) {
            outage.since = now;
        }
        if (connecting_.contains(id) || waitingToConnect_.contains(id)) {
            continue;
        }
        // Every tick during the first minute of an outage, then once a minute.
        const bool firstMinute = now - *outage.since < std::chrono::minutes(1);
        const std::chrono::milliseconds spacing =
            firstMinute ? tickInterval - std::chrono::milliseconds(50) : std::chrono::seconds(slowRetrySeconds);
        if (outage.lastAttempt && now - *outage.lastAttempt < spacing) {
            continue;
        }
        outage.lastAttempt = now;
        // Not awaited: a dead server must not hold up the tick.
        detach(connectServer(id), QStringLiteral("Reconnecting ") + server->name());
    }
}

ServerConnections::Failures& ServerConnections::countFailure(const QUuid& serverId, bool incident)
{
    Failures& failures = failures_[serverId];
    if (failures.count == 0) {
        failures.periodStart = clock_.monotonic();
    }
    ++failures.count;
    if (incident) {
        ++failures.incidents;
    }
    return failures;
}

void ServerConnections::summarizeFailures()
{
    const std::chrono::milliseconds now = clock_.monotonic();
    for (auto it = failures_.begin(); it != failures_.end();) {
        if (now - it->periodStart < failureSummaryPeriod) {
            ++it;
            continue;
        }
        // The first incident was said in full; when more followed, they are said here, as a count.
        if (it->quiet()) {
            logLine(
                QStringLiteral("%1: %2 failed connections in the last hour").arg(serverName(it.key())).arg(it->count));
        }
        it = failures_.erase(it);
    }
}

std::unique_ptr<UpsControlsConnection> ServerConnections::controlsConnection(const QUuid& serverId) const
{
    const NUTServer* server = context_.server(serverId);
    if (!server || server->isUPower()) {
        return nullptr;
    }
    const std::optional<ServerEndpoint> endpoint =
        ServerEndpoints::of(*server, keychain_.retrieveCredentials(server->keyringAccount()));
    if (!endpoint) {
        return nullptr;
    }
    return std::make_unique<UpsControlsConnection>(endpoint->host, endpoint->port, endpoint->upsName,
                                                   endpoint->username, endpoint->password, endpoint->tls, clock_);
}

// --- What the servers serve ----------------------------------------------------------------------

void ServerConnections::listServers()
{
    QList<NUTClient*> connected;
    for (const QPointer<NUTClient>& client : std::as_const(clients_)) {
        if (client && client->isConnected()) {
            connected.append(client);
        }
    }
    listings_.listDue(connected);
}

// --- Freshness ----------------------------------------------------------------------------------

Freshness ServerConnections::freshness(const QUuid& serverId) const
{
    const NUTClient* client = clients_.value(serverId);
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
void ServerConnections::checkFreshness()
{
    const std::chrono::milliseconds now = clock_.monotonic();
    const std::chrono::milliseconds limit = 2 * timing_.pollInterval;
    for (auto it = clients_.cbegin(); it != clients_.cend(); ++it) {
        NUTClient* client = it.value();
        // A connection that carried no reply for two poll periods (and an exchange's time-out) looks
        // open but is not (a router or firewall that forgot it): it is dropped, and the server is
        // retried like a lost one.
        if (client && client->isConnected() &&
            client->millisecondsSinceLastReply() > (limit + client->timing().exchangeTimeout).count()) {
            client->dropConnection(
                QStringLiteral("No reply from the server for %1 s").arg(client->millisecondsSinceLastReply() / 1000));
            continue;
        }
        const auto fresh = lastFreshMonotonic_.constFind(it.key());
        if (!client || !client->isConnected() || fresh == lastFreshMonotonic_.cend() ||
            staleReasons_.contains(it.key())) {
            continue;
        }
        if (now - *fresh > limit) {
            markStale(it.key(), client->lastUpdateError().value_or(QStringLiteral("No reply from the server")));
        }
    }
}

void ServerConnections::markStale(const QUuid& serverId, const QString& reason)
{
    staleReasons_.insert(serverId, reason);
    logLine(QStringLiteral("Data from %1 is stale since %2: %3")
                .arg(serverName(serverId), localTimeText(lastFreshAt_.value(serverId)), reason));
    Q_EMIT freshnessChanged(serverId);
}

void ServerConnections::markFresh(const QUuid& serverId)
{
    if (!staleReasons_.remove(serverId)) {
        return;
    }
    logLine(QStringLiteral("Data from %1 is fresh again").arg(serverName(serverId)));
    Q_EMIT freshnessChanged(serverId);
}

QCoro::Task<UPSTable> ServerConnections::discoverUPS(QString host, qint64 port, std::optional<QString> username,
                                                     std::optional<QString> password, TlsPolicy tls,
                                                     std::shared_ptr<ConnectionTestReport> report)
{
    if (!ServerEndpoints::isTcpPort(port)) {
        throw NUTClientError::connectionFailed(ServerEndpoints::invalidPortText(port));
    }
    NUTClient client(host, quint16(port), QString(), username, password);
    client.setTlsPolicy(std::move(tls));
    const auto tellTls = [&] {
        if (report) {
            report->encrypted = client.encryption() == NUTClient::Encryption::Encrypted;
            report->notOffered = client.encryption() == NUTClient::Encryption::NotOffered;
            report->outcome = client.tlsOutcome();
        }
    };
    try {
        co_await client.connectWithTimeout();
        tellTls();
        const UPSTable table = co_await client.listUPS();
        // The user's rights are the same for every UPS of the server: one is asked about.
        if (report && !table.isEmpty()) {
            const QString ups = table.firstKey(); // named: see the g++ 12 note in NUTClient::authenticate
            report->rights = co_await checkUserRights(client, ups);
        }
        client.disconnect();
        co_return table;
    } catch (const NUTClientError&) {
        tellTls();
        client.disconnect();
        throw;
    }
}
