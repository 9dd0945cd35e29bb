#include "monitor/ServerConnections.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "services/ServerEndpoint.h"
#include "services/ServerTls.h"

#include <algorithm>
#include <malloc.h>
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
    for (const Server& server : std::as_const(servers_)) {
        if (server.client) {
            server.client->setListener(nullptr);
            server.client->disconnect();
        }
    }
    // Clients still alive (as children, or waiting for deletion) must let go of the probe budget,
    // which goes before them.
    for (NUTClient* client : findChildren<NUTClient*>(Qt::FindDirectChildrenOnly)) {
        client->setProbeBudget(nullptr);
    }
}

const ServerConnections::Server* ServerConnections::find(const QUuid& serverId) const
{
    const auto server = servers_.constFind(serverId);
    return server == servers_.cend() ? nullptr : &*server;
}

void ServerConnections::forget(const QUuid& serverId)
{
    const auto server = servers_.find(serverId);
    if (server == servers_.end()) {
        return;
    }
    if (server->failures.count == 0 && !server->connecting) {
        servers_.erase(server);
    } else {
        Server kept;
        kept.failures = server->failures;
        kept.connecting = server->connecting;
        *server = std::move(kept);
    }
}

void ServerConnections::forgetOutage(const QUuid& serverId)
{
    if (const auto known = servers_.find(serverId); known != servers_.end()) {
        known->outage.reset();
    }
}

NUTClient* ServerConnections::client(const QUuid& serverId) const
{
    const Server* server = find(serverId);
    return server ? server->client.data() : nullptr;
}

int ServerConnections::clientCount() const
{
    return int(std::count_if(servers_.cbegin(), servers_.cend(), [](const Server& server) { return server.client; }));
}

QString ServerConnections::serverName(const QUuid& serverId) const
{
    const NUTServer* server = context_.server(serverId);
    return server ? server->name() : Record::uuidText(serverId);
}

void ServerConnections::setPollInterval(std::chrono::milliseconds period)
{
    timing_.pollInterval = period;
    for (const Server& server : std::as_const(servers_)) {
        if (server.client) {
            server.client->setPollInterval(period);
        }
    }
}

void ServerConnections::close()
{
    isOpen_ = false;
    for (const Server& server : std::as_const(servers_)) {
        release(server.client);
    }
    for (const QUuid& id : servers_.keys()) {
        forget(id);
    }
    sessions_.clear();
    tlsQuestions_.restart();
    listings_.clear();
}

// A client leaves without its end counting as a loss: the disconnection is ours.
void ServerConnections::release(NUTClient* client)
{
    if (!client) {
        return;
    }
    client->setListener(nullptr);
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
        entry(id).waitingToConnect = true;
    }
    // One search of the keyring for all of them, instead of a round trip per server.
    const int session = openings_;
    const std::optional<QHash<QString, KeychainManager::Credentials>> found =
        co_await keychain_.retrieveAllCredentials();
    if (!self || !isOpen_ || openings_ != session) {
        co_return; // stopped (and maybe started again) while the keyring answered
    }
    for (const QUuid& id : std::as_const(serverIds)) {
        const NUTServer* record = context_.server(id);
        if (found && record) {
            const auto credentials = found->constFind(record->keyringAccount());
            entry(id).startCredentials = credentials == found->cend() ? std::nullopt : std::optional(*credentials);
        }
        if (keychain_.keyringIsMissing()) {
            entry(id).withoutKeyring = true; // starts at once, and logs in once a keyring appears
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
    // The start-up's burst is over: what it grew beyond need goes back (the hashes' spare room,
    // the heap's free pages, kept by malloc after a thousand connections' buffers).
    servers_.squeeze();
    sessions_.removeIf([](const auto& entry) { return entry.value().expired(); });
    sessions_.squeeze();
    ::malloc_trim(0);
}

QCoro::Task<void> ServerConnections::connectQueued(std::shared_ptr<QList<QUuid>> queue)
{
    QPointer<ServerConnections> self(this);
    while (self && !queue->isEmpty()) {
        const QUuid id = queue->takeFirst();
        if (const auto known = servers_.find(id); known != servers_.end()) {
            known->waitingToConnect = false;
        }
        // Closed meanwhile: the rest of this start-up was forgotten with everything else.
        if (!isOpen_) {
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
    const Server* known = find(serverId);
    if (!server || server->isUPower() || (known && known->connecting)) {
        co_return false; // a UPower record has no server to connect to (see UPowerConnections)
    }
    Server& state = entry(serverId);
    state.connecting = true;
    const auto done = qScopeGuard([self, serverId] {
        if (self) {
            if (const auto known = self->servers_.find(serverId); known != self->servers_.end()) {
                known->connecting = false;
            }
        }
    });
    const bool retrying = state.outage && state.outage->failed;
    std::optional<KeychainManager::Credentials> credentials;
    if (retrying && state.outage->credentials) {
        credentials = *state.outage->credentials;
    } else if (state.startCredentials) {
        credentials = *std::exchange(state.startCredentials, std::nullopt);
    } else {
        credentials = keychain_.retrieveCredentials(server->keyringAccount());
        if (keychain_.keyringIsMissing()) {
            state.withoutKeyring = true;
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
    client->setLogsConnectionStates(!retrying && state.failures.incidents == 0);
    client->setClock(clock_);
    client->setServerName(server->name());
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
            Outage& outage = entry(serverId).openOutage();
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
    if (sessions_.size() > 2 * servers_.size() + 16) { // sessions that went with their clients
        sessions_.removeIf([](const auto& entry) { return entry.value().expired(); });
    }
    return session;
}

int ServerConnections::sessionCount() const
{
    QSet<const NutSession*> sessions;
    for (const Server& server : servers_) {
        if (server.client && server.client->session() && server.client->isConnected()) {
            sessions.insert(server.client->session());
        }
    }
    return int(sessions.size());
}

void ServerConnections::adopt(const QUuid& serverId, NUTClient* client)
{
    Server& state = entry(serverId);
    release(state.client); // the lost client: its teardown is not news, the recovery is
    if (state.outage && state.outage->failureSaid) {
        logLine(QStringLiteral("✓ Reconnected to %1: monitoring resumed").arg(serverName(serverId)));
    }
    state.outage.reset();
    if (!state.spell) {
        state.spell.emplace(); // from now on its connection changes are announced
    }
    // A server that keeps failing stays quiet: its failures are counted.
    client->setLogsConnectionStates(state.failures.incidents == 0);
    client->setProbeBudget(&probeBudget_);
    state.client = client;
    ++connectionsMade_;
    client->setListener(this, serverId);
    if (client->currentStatus()) {
        clientStatusChanged(*client);
    }
    Q_EMIT freshnessChanged(serverId); // its connection, and how it is protected
    if (client->tlsPolicy().mode == TlsMode::Off) {
        tlsQuestions_.ask(serverId);
    }
}

ConnectionSecurity ServerConnections::security(const QUuid& serverId) const
{
    const NUTClient* client = this->client(serverId);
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
    const Server* server = find(serverId);
    return server && server->outage && server->outage->failed ? server->outage->lastError : std::nullopt;
}

void ServerConnections::clientStatusChanged(NUTClient& client)
{
    const QUuid serverId = client.recordId(); // a copy: a release on the way clears it
    if (this->client(serverId) != &client || !client.currentStatus()) {
        return;
    }
    Server& state = entry(serverId);
    state.lastFreshAt = clock_.now();
    state.lastFreshMonotonic = clock_.monotonic();
    markFresh(serverId);
    Q_EMIT statusPublished(serverId, *client.currentStatus());
}

void ServerConnections::clientConnectionChanged(NUTClient& client, bool connected)
{
    const QUuid serverId = client.recordId(); // a copy: a release on the way clears it
    if (connected) {
        ++connectionsMade_;
        return;
    }
    if (this->client(serverId) != &client) {
        return;
    }
    Server& state = entry(serverId);
    if (state.spell) {
        ++state.spell->lossesSinceTick;
    }
    countFailure(serverId, true);
    Outage& outage = state.openOutage();
    outage.afterLoss = true;
    outage.since = clock_.monotonic();
}

void ServerConnections::disconnectServer(const QUuid& serverId)
{
    tlsQuestions_.forget(serverId); // its address or mode may have changed: asked again
    release(client(serverId));
    forget(serverId); // its credentials too: the record may have been edited
}

bool ServerConnections::isConnected(const QUuid& serverId) const
{
    const NUTClient* client = this->client(serverId);
    return client && client->isConnected();
}

// --- The tick's work ----------------------------------------------------------------------------

QList<ServerConnections::ConnectionChange> ServerConnections::takeConnectionChanges()
{
    QList<ConnectionChange> changes;
    for (auto it = servers_.begin(); it != servers_.end(); ++it) {
        if (!it->spell) {
            continue;
        }
        if (const std::optional<bool> change = it->spell->takeChange(it->client && it->client->isConnected())) {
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
        Server& state = entry(id);
        Outage& outage = state.openOutage();
        if (!outage.since) {
            outage.since = now;
        }
        if (state.connecting || state.waitingToConnect) {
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
    Failures& failures = entry(serverId).failures;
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
    for (auto it = servers_.begin(); it != servers_.end(); ++it) {
        Failures& failures = it->failures;
        if (failures.count == 0 || now - failures.periodStart < failureSummaryPeriod) {
            continue;
        }
        // The first incident was said in full; when more followed, they are said here, as a count.
        if (failures.quiet()) {
            logLine(QStringLiteral("%1: %2 failed connections in the last hour")
                        .arg(serverName(it.key()))
                        .arg(failures.count));
        }
        failures = {};
    }
}

// --- What the servers serve ----------------------------------------------------------------------

void ServerConnections::listServers()
{
    if (!listings_.mayBeDue(connectionsMade_)) {
        return; // not every client at every tick
    }
    QList<NUTClient*> connected;
    for (const Server& server : std::as_const(servers_)) {
        if (server.client && server.client->isConnected()) {
            connected.append(server.client);
        }
    }
    listings_.listDue(connected, connectionsMade_);
}

// --- Freshness ----------------------------------------------------------------------------------

Freshness ServerConnections::freshness(const QUuid& serverId) const
{
    const Server* server = find(serverId);
    const NUTClient* client = server ? server->client.data() : nullptr;
    const QDateTime since = server ? server->lastFreshAt : QDateTime();
    if (!client || !client->isConnected()) {
        const QString reason =
            client && client->errorMessage() ? *client->errorMessage() : QStringLiteral("Not connected to server");
        return {DataState::Offline, since, reason};
    }
    if (server->staleReason) {
        return {DataState::Stale, since, *server->staleReason};
    }
    return {DataState::Live, {}, {}};
}

// A connected client whose updates have failed for over two poll periods has stale data: its last
// status stays published (rules and the tray still need something), but never passes for live.
void ServerConnections::checkFreshness()
{
    const std::chrono::milliseconds now = clock_.monotonic();
    const std::chrono::milliseconds limit = 2 * timing_.pollInterval;
    for (auto it = servers_.cbegin(); it != servers_.cend(); ++it) {
        NUTClient* client = it->client;
        // A connection that carried no reply for two poll periods (and an exchange's time-out) looks
        // open but is not (a router or firewall that forgot it): it is dropped, and the server is
        // retried like a lost one.
        if (client && client->isConnected() &&
            client->millisecondsSinceLastReply() > (limit + client->timing().exchangeTimeout).count()) {
            client->dropConnection(
                QStringLiteral("No reply from the server for %1 s").arg(client->millisecondsSinceLastReply() / 1000));
            continue;
        }
        if (!client || !client->isConnected() || !it->lastFreshMonotonic || it->staleReason) {
            continue;
        }
        if (now - *it->lastFreshMonotonic > limit) {
            markStale(it.key(), client->lastUpdateError().value_or(QStringLiteral("No reply from the server")));
        }
    }
}

void ServerConnections::markStale(const QUuid& serverId, const QString& reason)
{
    Server& state = entry(serverId);
    state.staleReason = reason;
    logLine(QStringLiteral("Data from %1 is stale since %2: %3")
                .arg(serverName(serverId), localTimeText(state.lastFreshAt), reason));
    Q_EMIT freshnessChanged(serverId);
}

void ServerConnections::markFresh(const QUuid& serverId)
{
    Server& state = entry(serverId);
    if (!state.staleReason) {
        return;
    }
    state.staleReason.reset();
    logLine(QStringLiteral("Data from %1 is fresh again").arg(serverName(serverId)));
    Q_EMIT freshnessChanged(serverId);
}
