#pragma once

#include "core/Clock.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"
#include "monitor/MenuBarDisplay.h"
#include "monitor/MonitorEvents.h"
#include "nut/NUTClient.h"
#include "rules/NotificationService.h"
#include "rules/ShutdownManager.h"
#include "services/TolvexPushManager.h"

#include <chrono>
#include <memory>
#include <optional>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUuid>

// The running monitor: one NUT client per enabled server. Each status a client publishes is
// compared with the one before at once and its power events are raised; a tick every refresh
// interval (5 seconds unless the settings say more)
// raises connection events, notices data that has gone stale, tells the tray what to show, hands
// rules whose condition has held long enough to the shutdown manager, and retries servers whose
// connection is lost until they answer again.
class MonitoringCoordinator : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        NotificationService& notifications;
        ShutdownManager& shutdownManager;
        KeychainManager& keychain;
        TolvexPushManager& push;
        Clock& clock;
    };

    static constexpr double monitoringInterval = 5.0; // seconds
    // While a server is lost, how long to wait between attempts after its first minute.
    static constexpr int slowRetrySeconds = 60;
    // Connection attempts under way at once: enough to start a thousand servers in a second or
    // two, few enough not to look like a flood to the servers.
    static constexpr int maxConcurrentConnections = 32;

    using DataState = ::DataState;
    using Freshness = ::Freshness;

    MonitoringCoordinator(ModelContext& context, MenuBarDisplay* menuBar, Services services, QObject* parent = nullptr);
    ~MonitoringCoordinator() override;

    // The tray that shows what this monitor sees; it is told the current state at once.
    void setMenuBar(MenuBarDisplay* menuBar);

    // Tests only: a shorter tick (and client poll), kept whatever the settings say.
    void setTickIntervalForTesting(std::chrono::milliseconds interval);
    // The settings' refresh interval (at least 5 seconds; less is ignored) becomes the tick and the
    // clients' poll period, at once for a running monitor. startMonitoring reads it from the store.
    void applyRefreshInterval(int seconds);
    std::chrono::milliseconds tickInterval() const { return tickInterval_; }
    // The waits of the clients this monitor creates from now on.
    void setClientTiming(const NUTClient::Timing& timing) { clientTiming_ = timing; }

    bool isMonitoring() const { return isMonitoring_; }
    const QHash<QUuid, UPSStatus>& currentStatuses() const { return currentStatuses_; }
    NUTClient* activeClient(const QUuid& serverId) const { return activeClients_.value(serverId); }
    int activeClientCount() const { return int(activeClients_.size()); }
    bool hasTimer() const { return monitoringTimer_ != nullptr; }
    // Live, stale or offline, for a server with a status.
    Freshness freshness(const QUuid& serverId) const;

    QCoro::Task<void> startMonitoring();
    void stopMonitoring();
    QCoro::Task<void> refresh();
    QCoro::Task<void> runMonitoringTick();

    QCoro::Task<void> addServer(NUTServer* server);
    QCoro::Task<void> reconnectServer(NUTServer* server);
    QCoro::Task<void> setServerEnabled(NUTServer* server, bool enabled);
    void removeServer(const QUuid& serverId);
    void setPreferredServer(const QUuid& serverId);

    // Asks a server which UPS it serves, with a client of its own. Throws NUTClientError.
    static QCoro::Task<UPSTable> discoverUPS(QString host, qint64 port, std::optional<QString> username,
                                             std::optional<QString> password);

Q_SIGNALS:
    void currentStatusesChanged();
    void isMonitoringChanged(bool isMonitoring);
    void freshnessChanged(const QUuid& serverId);

private:
    struct Outage
    {
        QDateTime since;
        QDateTime lastAttempt;
        bool failureLogged = false;
        // Read from the keyring once per outage, not at every attempt.
        std::optional<std::optional<KeychainManager::Credentials>> credentials;
    };

    QCoro::Task<bool> connectToServer(QUuid serverId);
    QCoro::Task<void> connectQueuedServers(std::shared_ptr<QList<QUuid>> queue);
    void adoptClient(const QUuid& serverId, NUTClient* client);
    void onStatusPublished(const QUuid& serverId, const QPointer<NUTClient>& client);
    void disconnectServer(const QUuid& serverId);
    void startMonitoringTimer();
    void retryLostServers();
    void checkFreshness();
    void markStale(const QUuid& serverId, const QString& reason);
    void markFresh(const QUuid& serverId);
    QString serverName(const QUuid& serverId) const;
    QCoro::Task<void> evaluateRules(QUuid serverId, UPSStatus status);
    void updateMenuBar();
    QList<NUTServer*> fetchEnabledServers() const;
    QList<NUTServer*> fetchAllServers() const;
    NUTServer* fetchServer(const QUuid& id) const;
    AppSettings* settingsRecord() const;
    void setMonitoring(bool monitoring);

    // Events (EventNotifications.cpp): decided by MonitorEvents, delivered here, never awaited by
    // the monitor.
    void handleStatusChange(const QUuid& serverId, const UPSStatus& previous, const UPSStatus& current);
    void handleConnectionChange(const QUuid& serverId, bool connected);
    QCoro::Task<void> deliverEvents(QUuid serverId, QList<MonitorEvent> events, std::optional<UPSStatus> status);
    QCoro::Task<void> postEvent(QUuid serverId, DesktopMessage message);
    struct PushTarget
    {
        QString token;
        QString targetId;
        std::optional<QString> groupType;
        std::optional<QString> iconUrl;
    };
    std::optional<PushTarget> pushTarget() const;
    QCoro::Task<void> sendPush(PushTarget target, PushMessage push);

    ModelContext& context_;
    MenuBarDisplay* menuBar_;
    Services services_;
    QHash<QUuid, QPointer<NUTClient>> activeClients_;
    QHash<QUuid, UPSStatus> currentStatuses_;
    QHash<QUuid, bool> previousConnectionStates_;
    bool isMonitoring_ = false;
    bool tickRunning_ = false;
    QTimer* monitoringTimer_ = nullptr;
    std::chrono::milliseconds tickInterval_{int(monitoringInterval * 1000)};
    bool tickIntervalFixedForTesting_ = false;
    QHash<QUuid, Outage> outages_;
    // Servers with a connection attempt under way or waiting for one: never two at once for one server.
    QSet<QUuid> connecting_;
    QSet<QUuid> waitingToConnect_;
    NUTClient::Timing clientTiming_;
    ProbeBudget probeBudget_;
    // When each server's client last published a status, and the servers whose data is stale.
    QHash<QUuid, QDateTime> lastFreshAt_;
    QHash<QUuid, QString> staleReasons_;
};
