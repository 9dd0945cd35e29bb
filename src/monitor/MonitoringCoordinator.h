#pragma once

#include "core/Clock.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"
#include "monitor/MenuBarDisplay.h"
#include "nut/NUTClient.h"
#include "rules/NotificationService.h"
#include "rules/ShutdownManager.h"
#include "services/TolvexPushManager.h"

#include <chrono>
#include <optional>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUuid>

// The running monitor: one NUT client per enabled server, a tick every 5 seconds that collects
// their statuses, turns changes into power and connection events, tells the tray what to show,
// and hands rules whose condition has held long enough to the shutdown manager. A server whose
// connection is lost is retried at the ticks until it answers again.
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

    MonitoringCoordinator(ModelContext& context, MenuBarDisplay* menuBar, Services services, QObject* parent = nullptr);
    ~MonitoringCoordinator() override;

    // Tests only: a shorter tick (and client poll). The application always ticks every 5 seconds.
    void setTickIntervalForTesting(std::chrono::milliseconds interval) { tickInterval_ = interval; }

    bool isMonitoring() const { return isMonitoring_; }
    const QHash<QUuid, UPSStatus>& currentStatuses() const { return currentStatuses_; }
    NUTClient* activeClient(const QUuid& serverId) const { return activeClients_.value(serverId); }
    int activeClientCount() const { return int(activeClients_.size()); }
    bool hasTimer() const { return monitoringTimer_ != nullptr; }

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
    static QCoro::Task<UPSTable> discoverUPS(QString host, int port, std::optional<QString> username,
                                             std::optional<QString> password);

Q_SIGNALS:
    void currentStatusesChanged();
    void isMonitoringChanged(bool isMonitoring);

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
    void disconnectServer(const QUuid& serverId);
    void startMonitoringTimer();
    void retryLostServers();
    QCoro::Task<void> evaluateRules(QUuid serverId, UPSStatus status);
    void updateMenuBar();
    QList<NUTServer*> fetchEnabledServers() const;
    QList<NUTServer*> fetchAllServers() const;
    NUTServer* fetchServer(const QUuid& id) const;
    AppSettings* settingsRecord() const;
    void setMonitoring(bool monitoring);

    // Events (EventNotifications.cpp).
    QCoro::Task<void> handleStatusChange(QUuid serverId, UPSStatus previous, UPSStatus current);
    QCoro::Task<void> handleConnectionChange(QUuid serverId, bool connected);
    QCoro::Task<void> postEvent(QString prefix, QUuid serverId, QString title, QString body, bool critical,
                                QString category, QString failurePrefix);
    struct PushTarget
    {
        QString token;
        QString targetId;
        std::optional<QString> groupType;
        std::optional<QString> iconUrl;
        bool onPowerFailure, onPowerRestored, onLowBattery, onServerDisconnect, onServerReconnect;
    };
    std::optional<PushTarget> pushTarget() const;
    QCoro::Task<void> sendPush(PushTarget target, QString title, QString message, QString defaultGroupType,
                               QString failurePrefix);

    ModelContext& context_;
    MenuBarDisplay* menuBar_;
    Services services_;
    QHash<QUuid, QPointer<NUTClient>> activeClients_;
    QHash<QUuid, UPSStatus> currentStatuses_;
    QHash<QUuid, bool> previousConnectionStates_;
    bool isMonitoring_ = false;
    QTimer* monitoringTimer_ = nullptr;
    std::chrono::milliseconds tickInterval_{int(monitoringInterval * 1000)};
    QHash<QUuid, Outage> outages_;
    // Servers with a connection attempt under way: never two at once for one server.
    QSet<QUuid> connecting_;
};
