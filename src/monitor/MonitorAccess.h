#pragma once

#include "monitor/DataFreshness.h"
#include "nut/NutProtocol.h"
#include "nut/UPSStatus.h"

#include <optional>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QUuid>

class NUTServer;

// What a window reads of the running monitor, and the signals that tell it to read again. The
// monitor provides it; a window's own tests can provide a fake with the statuses they need.
class MonitorView : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isMonitoring() const = 0;
    virtual const QHash<QUuid, UPSStatus>& currentStatuses() const = 0;
    // Live, stale or offline, for a server with a status.
    virtual Freshness freshness(const QUuid& serverId) const = 0;
    // Why the server does not count this computer as one its UPS powers (see NUTClient::loginProblem).
    virtual std::optional<QString> loginProblem(const QUuid& serverId) const
    {
        Q_UNUSED(serverId)
        return std::nullopt;
    }

Q_SIGNALS:
    void currentStatusesChanged();
    void isMonitoringChanged(bool isMonitoring);
    void freshnessChanged(const QUuid& serverId);
};

// What a window asks the monitor to do.
class MonitorCommands
{
public:
    virtual ~MonitorCommands() = default;
    virtual QCoro::Task<void> startMonitoring() = 0;
    virtual void stopMonitoring() = 0;
    virtual QCoro::Task<void> refresh() = 0;
    virtual QCoro::Task<void> addServer(NUTServer* server) = 0;
    virtual QCoro::Task<void> reconnectServer(NUTServer* server) = 0;
    virtual QCoro::Task<void> setServerEnabled(NUTServer* server, bool enabled) = 0;
    virtual void removeServer(const QUuid& serverId) = 0;
    // Which UPSes a server serves, asked with a client of its own. Throws NUTClientError.
    virtual QCoro::Task<UPSTable> discover(QString host, qint64 port, std::optional<QString> username,
                                           std::optional<QString> password) = 0;
};
