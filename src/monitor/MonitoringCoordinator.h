#pragma once

#include "core/Clock.h"
#include "core/NotificationService.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"
#include "monitor/MenuBarDisplay.h"
#include "monitor/MonitorAccess.h"
#include "monitor/MonitorEvents.h"
#include "monitor/MonitorPublisher.h"
#include "monitor/ServerConnections.h"
#include "monitor/UPowerConnections.h"
#include "nut/NUTClient.h"
#include "rules/ShutdownManager.h"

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

// The running monitor. It publishes what it learns (MonitorPublisher): every status a server's
// client reads, with the one before, the power events decided from it, the connection changes and
// freshness; the services that act on them subscribe (see MonitorResponders). The rules of a server
// are decided on each of its statuses at once; a tick every refresh interval (5 seconds unless the
// settings say more) announces connection changes, notices stale data, tells the tray what to show,
// runs the hold times of rules whose condition is met, and retries lost servers (ServerConnections).
class MonitoringCoordinator : public MonitorPublisher, public MonitorCommands
{
    Q_OBJECT
public:
    struct Services
    {
        NotificationService& notifications;
        ShutdownManager& shutdownManager;
        KeychainManager& keychain;
        Clock& clock;
        // UPower's devices, for the records of this computer's UPS; none: they stay offline.
        PowerDeviceSource* powerDevices = nullptr;
    };

    static constexpr double monitoringInterval = 5.0; // seconds
    static constexpr int slowRetrySeconds = ServerConnections::slowRetrySeconds;
    static constexpr int maxConcurrentConnections = ServerConnections::maxConcurrentConnections;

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
    std::chrono::milliseconds tickInterval() const override { return tickInterval_; }
    // Tests only: asking the servers with TLS off whether they offer it, sooner.
    void setTlsAskDelayForTesting(std::chrono::milliseconds delay) { connections_.setTlsAskDelayForTesting(delay); }
    // The waits of the clients this monitor creates from now on.
    void setClientTiming(const NUTClient::Timing& timing) { connections_.setTiming(timing); }

    bool isMonitoring() const override { return isMonitoring_; }
    const QHash<QUuid, UPSStatus>& currentStatuses() const override { return currentStatuses_; }
    NUTClient* activeClient(const QUuid& serverId) const { return connections_.client(serverId); }
    int activeClientCount() const { return connections_.clientCount(); }
    // Connections to servers: the UPSes of one server and user share one.
    int sessionCount() const { return connections_.sessionCount(); }
    UPSTable serverUpses(const QString& host, int port) const override
    {
        return connections_.listings().upses(host, port);
    }
    void setSelfTestRunning(const QUuid& serverId, bool running) override;
    std::unique_ptr<UpsControlsConnection> controlsConnection(const QUuid& serverId) override
    {
        return connections_.controlsConnection(serverId);
    }
    bool hasTimer() const { return monitoringTimer_ != nullptr; }
    // Live, stale or offline, for a server with a status.
    Freshness freshness(const QUuid& serverId) const override
    {
        return upower_.serves(serverId) ? upower_.freshness(serverId) : connections_.freshness(serverId);
    }
    std::optional<QString> loginProblem(const QUuid& serverId) const override
    {
        const NUTClient* client = connections_.client(serverId);
        return client ? client->loginProblem() : std::nullopt;
    }
    ConnectionSecurity connectionSecurity(const QUuid& serverId) const override
    {
        return connections_.security(serverId);
    }
    std::optional<QString> connectionProblem(const QUuid& serverId) const override
    {
        return upower_.serves(serverId) ? upower_.problem(serverId) : connections_.problem(serverId);
    }
    PowerDeviceSource* powerDevices() const override { return services_.powerDevices; }
    std::optional<LocalNutTwin> localNutTwin(const QUuid& serverId) const override
    {
        return upower_.localNutTwin(serverId);
    }
    // Tests only: the NUT server asked for the UPS of a UPower record whose device went.
    void setLocalNutServerForTesting(const QString& host, quint16 port)
    {
        upower_.setLocalNutServerForTesting(host, port);
    }
    const ServerConnections& connections() const { return connections_; }
    const UPowerConnections& upowerConnections() const { return upower_; }
    // Ticks run so far: a test waits for the next one instead of a fixed time.
    int tickCount() const { return tickCount_; }

    QCoro::Task<void> startMonitoring() override;
    void stopMonitoring() override;
    void stopForShutdown() override;
    QCoro::Task<void> refresh() override;
    QCoro::Task<void> runMonitoringTick();

    QCoro::Task<void> addServer(NUTServer* server) override;
    QCoro::Task<void> reconnectServer(NUTServer* server) override;
    QCoro::Task<void> setServerEnabled(NUTServer* server, bool enabled) override;
    void removeServer(const QUuid& serverId) override;
    QCoro::Task<void> switchToLocalNut(NUTServer* server) override;
    void setPreferredServer(const QUuid& serverId);

    // Asks a server which UPS it serves, with a client of its own. Throws NUTClientError.
    static QCoro::Task<UPSTable> discoverUPS(QString host, qint64 port, std::optional<QString> username,
                                             std::optional<QString> password, TlsPolicy tls = {},
                                             std::shared_ptr<ConnectionTestReport> report = {})
    {
        return ServerConnections::discoverUPS(std::move(host), port, std::move(username), std::move(password),
                                              std::move(tls), std::move(report));
    }
    QCoro::Task<UPSTable> discover(QString host, qint64 port, std::optional<QString> username,
                                   std::optional<QString> password, TlsPolicy tls,
                                   std::shared_ptr<ConnectionTestReport> report) override
    {
        return discoverUPS(std::move(host), port, std::move(username), std::move(password), std::move(tls),
                           std::move(report));
    }

    // How long this computer may still run after a power-off it asked for before Orvik takes the
    // request as lost.
    static constexpr std::chrono::minutes powerOffGrace{2};
    // How often the heap's free pages are given back to the system (at a tick).
    static constexpr std::chrono::minutes heapTrimPeriod{1};

private:
    void onStatusPublished(const QUuid& serverId, const UPSStatus& published);
    void stop(bool forShutdown);
    void disconnectServer(const QUuid& serverId);
    void startMonitoringTimer();
    QCoro::Task<void> askNotificationPermission();
    // Starts watching a record: a NUT server is connected, a UPower device followed.
    QCoro::Task<void> connectRecord(QUuid serverId);
    // Whether a rule of the server has a hold time running: all a tick looks at.
    bool hasRunningHold(const QUuid& serverId) const;
    QCoro::Task<void> evaluateRules(QUuid serverId, UPSStatus status, bool onlyRunningHolds);
    // A power-off the system took: if this computer still runs two minutes later, the user is told
    // and monitoring resumes where it had stopped for the shutdown.
    QCoro::Task<void> watchPowerOff(QDateTime askedAt);
    void updateMenuBar();
    QList<NUTServer*> fetchEnabledServers() const;
    QList<NUTServer*> fetchAllServers() const;
    void setMonitoring(bool monitoring);

    ModelContext& context_;
    MenuBarDisplay* menuBar_;
    Services services_;
    ServerConnections connections_;
    UPowerConnections upower_;
    QHash<QUuid, UPSStatus> currentStatuses_;
    QSet<QUuid> selfTests_; // servers whose UPS runs a battery self-test
    bool isMonitoring_ = false;
    bool stoppedForShutdown_ = false;
    int powerOffWatch_ = 0; // the latest power-off request is the one watched
    bool tickRunning_ = false;
    int tickCount_ = 0;
    std::optional<std::chrono::milliseconds> lastHeapTrim_; // monotonic
    QTimer* monitoringTimer_ = nullptr;
    std::chrono::milliseconds tickInterval_{int(monitoringInterval * 1000)};
    bool tickIntervalFixedForTesting_ = false;
};
