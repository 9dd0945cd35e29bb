#pragma once

#include "model/ModelContainerManager.h"
#include "monitor/MonitorAccess.h"
#include "monitor/ServerConnections.h"

#include <memory>
#include <QStringList>
#include <QTemporaryDir>

// A monitor as a window sees it, with the statuses a test sets; it records what the window asks.
// No upsd, no D-Bus: a window's own behaviour is tested on it.
class FakeMonitor : public MonitorView, public MonitorCommands
{
public:
    bool isMonitoring() const override { return monitoring_; }
    const QHash<QUuid, UPSStatus>& currentStatuses() const override { return statuses_; }
    Freshness freshness(const QUuid& serverId) const override { return freshness_.value(serverId); }

    void setStatus(const QUuid& serverId, const UPSStatus& status)
    {
        statuses_.insert(serverId, status);
        Q_EMIT currentStatusesChanged();
    }
    void setFreshness(const QUuid& serverId, const Freshness& freshness)
    {
        freshness_.insert(serverId, freshness);
        Q_EMIT freshnessChanged(serverId);
    }

    QCoro::Task<void> startMonitoring() override
    {
        asked << QStringLiteral("start");
        setMonitoring(true);
        co_return;
    }
    void stopMonitoring() override
    {
        asked << QStringLiteral("stop");
        statuses_.clear();
        setMonitoring(false);
        Q_EMIT currentStatusesChanged();
    }
    void stopForShutdown() override { asked << QStringLiteral("stop for shutdown"); }
    QCoro::Task<void> refresh() override
    {
        asked << QStringLiteral("refresh");
        co_return;
    }
    QCoro::Task<void> addServer(NUTServer*) override
    {
        asked << QStringLiteral("add");
        co_return;
    }
    QCoro::Task<void> reconnectServer(NUTServer*) override
    {
        asked << QStringLiteral("reconnect");
        co_return;
    }
    QCoro::Task<void> setServerEnabled(NUTServer*, bool enabled) override
    {
        asked << (enabled ? QStringLiteral("enable") : QStringLiteral("disable"));
        co_return;
    }
    void removeServer(const QUuid&) override { asked << QStringLiteral("remove"); }
    QCoro::Task<UPSTable> discover(QString host, qint64 port, std::optional<QString> username,
                                   std::optional<QString> password, TlsPolicy tls,
                                   std::shared_ptr<ConnectionTestReport> report) override
    {
        asked << QStringLiteral("discover");
        lastTls = tls;
        if (discoverForReal) {
            co_return co_await ServerConnections::discoverUPS(host, port, username, password, tls, report);
        }
        co_return discovered;
    }

    QStringList asked;            // what the window asked for, in order
    UPSTable discovered;          // what discover answers
    bool discoverForReal = false; // or ask the server for real, as the monitor does
    TlsPolicy lastTls;            // what the last discovery was asked with

private:
    void setMonitoring(bool monitoring)
    {
        monitoring_ = monitoring;
        Q_EMIT isMonitoringChanged(monitoring);
    }
    bool monitoring_ = false;
    QHash<QUuid, UPSStatus> statuses_;
    QHash<QUuid, Freshness> freshness_;
};

// A store in a temporary folder and a fake monitor: what a window needs besides itself.
struct WindowFixture
{
    WindowFixture() : store(std::make_unique<ModelContainerManager>(dataHome.path())) {}
    ModelContext& context() { return store->mainContext(); }
    NUTServer* addServer(const QString& name)
    {
        auto* server = new NUTServer(name, QStringLiteral("127.0.0.1"), 3493, QStringLiteral("ups1"));
        context().insert(server);
        context().save();
        return server;
    }

    QTemporaryDir dataHome;
    std::unique_ptr<ModelContainerManager> store;
    FakeMonitor monitor;
};
