#pragma once

#include "ClosedPort.h"
#include "LoopbackHttpServer.h"
#include "model/ModelContainerManager.h"
#include "monitor/MonitoringCoordinator.h"
#include "monitor/MonitorResponders.h"
#include "platform/DBusNotificationService.h"
#include "platform/LibsecretStore.h"
#include "platform/LogindPowerControl.h"
#include "platform/UPowerWatcher.h"
#include "services/NetworkHttpClient.h"

#include <memory>
#include <QStringList>
#include <QTemporaryDir>

// Records what the monitor hands to the tray.
class RecordingMenuBar : public MenuBarDisplay
{
public:
    void showStatus(const std::optional<UPSStatus>& status, bool) override { shown.append(status); }
    void updateServerList(const QHash<QUuid, UPSStatus>&, const QList<NUTServer*>& servers, const std::optional<QUuid>&,
                          const QHash<QUuid, Freshness>&) override
    {
        serverLists.append(int(servers.size()));
    }
    QList<std::optional<UPSStatus>> shown;
    QList<int> serverLists;
};

// A coordinator wired to real peers: a store in a temporary XDG_DATA_HOME, the keyring and the
// notification daemon on the private session bus, logind on the private system bus, and a
// loopback HTTP server as the push service. Ticks (and client polls) every `tickMs`, or as the
// settings say when it is 0.
struct MonitorFixture
{
    explicit MonitorFixture(int tickMs = 300);
    // The monitor's clock is `manualClock`, moved on by `timePerTick` after every tick: ticks
    // stay real, and the time they stand for is what the test says.
    MonitorFixture(int tickMs, std::chrono::milliseconds timePerTick);
    ~MonitorFixture();

    NUTServer* addServer(const QString& name, quint16 port, const QString& upsName = "ups1");
    // A record of the UPower UPS device `deviceKey` (its serial).
    NUTServer* addUPowerRecord(const QString& name, const QString& deviceKey, bool powersThisComputer);
    // An on-battery rule of `server` (hold time 0, no notification) whose script appends a line
    // to `runsFile()` each time it runs.
    ShutdownRule* addOnBatteryScriptRule(NUTServer* server, const QString& name);
    QString runsFile() const { return dataHome.filePath("script-runs"); }
    int scriptRuns() const;
    // The Notify calls posted since the fixture was made: title and body of each.
    QList<QPair<QString, QString>> notifications() const;
    int countTitle(const QString& title) const;
    // Runs the event loop until `count` more ticks have finished.
    bool waitForTicks(int count, int timeoutMs = 10000);

    QTemporaryDir dataHome;
    std::unique_ptr<ModelContainerManager> store;
    DBusNotificationService notificationService;
    LogindPowerControl power;
    ShutdownManager shutdownManager;
    LoopbackHttpServer pushService;
    NetworkHttpClient http;
    LibsecretStore secrets;
    KeychainManager keychain{secrets};
    TolvexPushManager push;
    RecordingMenuBar menuBar;
    // UPower on the private system bus, watched once a UPower record is monitored.
    UPowerWatcher powerDevices;
    // Where the monitor looks for a NUT server of this computer (not the real port 3493).
    ClosedPort noLocalNut;
    ManualClock manualClock;
    std::unique_ptr<MonitoringCoordinator> coordinator;
    std::unique_ptr<MonitorResponders> responders;
    QStringList log;
    qsizetype notifyBase = 0;
};
