#pragma once

#include "core/Clock.h"
#include "core/HeapOptional.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"
#include "monitor/ConnectionSpell.h"
#include "monitor/DataFreshness.h"
#include "monitor/MonitorAccess.h"
#include "monitor/ServerListings.h"
#include "monitor/TlsOfferQuestions.h"
#include "nut/NUTClient.h"
#include "nut/UpsControlsConnection.h"
#include "services/ServerEndpoint.h"

#include <chrono>
#include <memory>
#include <optional>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUuid>

// The monitor's connections: one NUT client per watched UPS record, opened a bounded number at a
// time, retried while lost (at every tick in an outage's first minute, then once a minute), dropped
// when they carry nothing, and judged live, stale or offline. A server whose connection keeps
// failing is said once an hour, with a count, instead of at every failure; and its unstable spell
// is one "lost" and one "back", however often it flaps. Durations run on the clock's monotonic time.
//
// The records of one server that reach it as the same user with the same TLS settings share one
// session (one connection); a record that logs in (it powers this computer) has a session of its
// own, since upsd takes one LOGIN per connection.
class ServerConnections : public QObject, private NUTClientListener
{
    Q_OBJECT
public:
    // While a server is lost, how long to wait between attempts after its first minute.
    static constexpr int slowRetrySeconds = 60;
    // Connection attempts under way at once: enough to start a thousand servers in a second or
    // two, few enough not to look like a flood to the servers.
    static constexpr int maxConcurrentConnections = 32;
    // Failures of one server after the first are counted and said once per this period.
    static constexpr std::chrono::minutes failureSummaryPeriod{60};
    // A keyring that appeared locked is searched again this often, until it opens.
    static constexpr std::chrono::seconds lockedKeyringRetry{10};

    // A change of a server's connection to announce: lost, or back and steady for a whole tick.
    struct ConnectionChange
    {
        QUuid serverId;
        bool connected = false;
    };

    ServerConnections(ModelContext& context, KeychainManager& keychain, Clock& clock, QObject* parent = nullptr);
    ~ServerConnections() override;

    // Connections are made only while open; closing drops every client and forgets every outage.
    void open()
    {
        isOpen_ = true;
        ++openings_;
    }
    void close();

    // The waits of the clients made from now on; a new poll period reaches the running ones too.
    void setTiming(const NUTClient::Timing& timing) { timing_ = timing; }
    const NUTClient::Timing& timing() const { return timing_; }
    void setPollInterval(std::chrono::milliseconds period);

    // Connects the servers side by side, a bounded number at a time, in the order given.
    QCoro::Task<void> connectAll(QList<QUuid> serverIds);
    QCoro::Task<bool> connectServer(QUuid serverId);
    // The user's doing (disabled, removed, edited): the client goes quietly, with its outage.
    void disconnectServer(const QUuid& serverId);
    void forgetOutage(const QUuid& serverId);

    NUTClient* client(const QUuid& serverId) const;
    // Asks a server which UPS it serves, with a client of its own. Throws NUTClientError.
    static QCoro::Task<UPSTable> discoverUPS(QString host, qint64 port, std::optional<QString> username,
                                             std::optional<QString> password, TlsPolicy tls = {},
                                             std::shared_ptr<ConnectionTestReport> report = {});
    // How the server's connection is protected (whether a server with TLS off offers it: see
    // TlsOfferQuestions).
    static constexpr std::chrono::seconds tlsAskDelay = TlsOfferQuestions::delay;
    void setTlsAskDelayForTesting(std::chrono::milliseconds delay) { tlsQuestions_.setDelayForTesting(delay); }
    ConnectionSecurity security(const QUuid& serverId) const;
    // Why the attempts to connect fail, during an outage.
    std::optional<QString> problem(const QUuid& serverId) const;
    // Connection attempts made so far, for every server.
    int attemptCount() const { return attemptCount_; }
    int clientCount() const;
    // Sessions (connections to servers) the clients talk through.
    int sessionCount() const;
    bool isConnected(const QUuid& serverId) const;
    Freshness freshness(const QUuid& serverId) const;

    // The tick's work, in this order: connection changes to announce since the last tick (see
    // ConnectionSpell); wedged connections dropped and stale data marked; lost servers retried
    // when due (`tickInterval` spaces the first minute's attempts); hourly failure counts said.
    QList<ConnectionChange> takeConnectionChanges();
    void checkFreshness();
    void retryLostServers(const QList<NUTServer*>& enabledServers, std::chrono::milliseconds tickInterval);
    void summarizeFailures();
    // Asks each connected server that is due which UPSes it serves (see ServerListings).
    void listServers();
    const ServerListings& listings() const { return listings_; }
    // A connection of its own for the UPS controls of a record, with its login; none for a
    // record with no server to reach.
    std::unique_ptr<UpsControlsConnection> controlsConnection(const QUuid& serverId) const;

Q_SIGNALS:
    // A connected client read a status: the server's data is fresh.
    void statusPublished(const QUuid& serverId, const UPSStatus& status);
    // Live, stale or offline changed, or what the windows say of the connection (its security,
    // why it fails).
    void freshnessChanged(const QUuid& serverId);

private:
    struct Outage
    {
        std::optional<std::chrono::milliseconds> since;
        std::optional<std::chrono::milliseconds> lastAttempt;
        bool afterLoss = false;           // began with the loss of a connection (already counted)
        bool failed = false;              // an attempt failed: the retries are quiet
        bool failureSaid = false;         // that failure was logged, so its end is too
        std::optional<QString> lastError; // of the last failed attempt
        // Read from the keyring once per outage, not at every attempt.
        std::optional<std::optional<KeychainManager::Credentials>> credentials;
    };
    // A server's failures within one summary period: every loss and failed attempt is counted; an
    // incident (a loss, or an outage from the start) is said in full only when it is the first.
    struct Failures
    {
        std::chrono::milliseconds periodStart{};
        int count = 0;
        int incidents = 0;
        bool quiet() const { return incidents > 1; }
    };

    QCoro::Task<void> connectQueued(std::shared_ptr<QList<QUuid>> queue);
    void adopt(const QUuid& serverId, NUTClient* client);
    QCoro::Task<void> pickUpCredentials();
    void release(NUTClient* client);
    // The session a record's client joins: the one of its server and user, or a new one.
    std::shared_ptr<NutSession> sharedSession(const ServerEndpoint& endpoint);
    void clientStatusChanged(NUTClient& client) override;
    void clientConnectionChanged(NUTClient& client, bool connected) override;
    // Counts one failure (and a new incident when `incident`); the period's entry.
    Failures& countFailure(const QUuid& serverId, bool incident);
    void markStale(const QUuid& serverId, const QString& reason);
    void markFresh(const QUuid& serverId);
    QString serverName(const QUuid& serverId) const;

    ModelContext& context_;
    KeychainManager& keychain_;
    Clock& clock_;
    bool isOpen_ = false;
    int openings_ = 0; // a start-up that outlived its monitoring session drops its servers
    int attemptCount_ = 0;
    NUTClient::Timing timing_;
    ProbeBudget probeBudget_;
    // Everything known of each server, in one record: it goes when the user disables, removes or
    // edits the server, and with everything else when the connections close, but for the
    // failures counted in the current period.
    struct Server
    {
        QPointer<NUTClient> client;
        HeapOptional<Outage> outage;          // most servers have none
        std::optional<ConnectionSpell> spell; // from its first client on, its changes are announced
        Failures failures;
        // A connection attempt is under way, or it waits for one in a start-up: never two at once.
        bool connecting = false;
        bool waitingToConnect = false;
        // What the start-up's one keyring search found (none: it has no item); used once.
        HeapOptional<std::optional<KeychainManager::Credentials>> startCredentials;
        bool withoutKeyring = false; // went without credentials because no keyring service ran
        // When it last read a status (wall time for the user, monotonic for the limits), and why
        // its data is stale.
        QDateTime lastFreshAt;
        std::optional<std::chrono::milliseconds> lastFreshMonotonic;
        HeapOptional<QString> staleReason; // most data is live

        Outage& openOutage()
        {
            if (!outage) {
                outage.emplace();
            }
            return *outage;
        }
    };
    // The record of a server, made on first use.
    Server& entry(const QUuid& serverId) { return servers_[serverId]; }
    const Server* find(const QUuid& serverId) const;
    // Forgets a server but for the failures of the current period.
    void forget(const QUuid& serverId);

    // The shared sessions, by server, user and TLS settings; a session goes with its last client.
    QHash<QString, std::weak_ptr<NutSession>> sessions_;
    QHash<QUuid, Server> servers_;
    bool pickingUp_ = false;
    TlsOfferQuestions tlsQuestions_{context_, clock_, timing_};
    ServerListings listings_{clock_};
    quint64 connectionsMade_ = 0; // connections adopted or made again, for the listings' look
};
