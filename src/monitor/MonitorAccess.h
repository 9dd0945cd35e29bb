#pragma once

#include "core/PowerDeviceSource.h"
#include "monitor/DataFreshness.h"
#include "nut/NutProtocol.h"
#include "nut/TlsPolicy.h"
#include "nut/UpsControlsConnection.h"
#include "nut/UPSStatus.h"
#include "nut/UserRights.h"

#include <memory>
#include <optional>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QUuid>

class NUTServer;

// How a server's connection is protected, as the windows say it.
struct ConnectionSecurity
{
    enum class Kind {
        Unknown,      // not connected (yet)
        Plain,        // TLS is off for the server, and it offers none (or it was not asked)
        Encrypted,    // over TLS
        NotEncrypted, // "When offered", but the server offers no TLS
        Available,    // TLS is off for the server, though it offers it
    };
    Kind kind = Kind::Unknown;
    QString protocol; // "TLSv1.3", when encrypted
    bool operator==(const ConnectionSecurity&) const = default;
};

// What a window reads of the running monitor, and the signals that tell it to read again. The
// monitor provides it; a window's own tests can provide a fake with the statuses they need.
// A NUT server on this computer, and the name it serves a UPS under.
struct LocalNutTwin
{
    QString host;
    quint16 port = 0;
    QString upsName;
    bool operator==(const LocalNutTwin&) const = default;
};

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

    virtual ConnectionSecurity connectionSecurity(const QUuid& serverId) const
    {
        Q_UNUSED(serverId)
        return {};
    }
    // Why the last attempt to connect to the server failed, while it is failing.
    virtual std::optional<QString> connectionProblem(const QUuid& serverId) const
    {
        Q_UNUSED(serverId)
        return std::nullopt;
    }
    // The UPS devices of this computer (UPower), for choosing one to add; none where there are none to read.
    virtual PowerDeviceSource* powerDevices() const { return nullptr; }
    // For a UPower record whose device is gone: the NUT server of this computer that now serves
    // a UPS of the same serial (a NUT driver took the device from UPower).
    virtual std::optional<LocalNutTwin> localNutTwin(const QUuid& serverId) const
    {
        Q_UNUSED(serverId)
        return std::nullopt;
    }

    // The UPSes a watched server said it serves when last asked (LIST UPS): names and
    // descriptions; empty while it has not been asked. The servers window offers the ones no
    // record watches.
    virtual UPSTable serverUpses(const QString& host, int port) const
    {
        Q_UNUSED(host)
        Q_UNUSED(port)
        return {};
    }

Q_SIGNALS:
    void currentStatusesChanged();
    // What a server said it serves changed (see serverUpses).
    void serverUpsesChanged();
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
    // The computer is shutting down: every server is logged out, as a NUT secondary does, so
    // the primary need not wait for this one. Monitoring starts again if the power-off fails.
    virtual void stopForShutdown() = 0;
    virtual QCoro::Task<void> refresh() = 0;
    virtual QCoro::Task<void> addServer(NUTServer* server) = 0;
    virtual QCoro::Task<void> reconnectServer(NUTServer* server) = 0;
    virtual QCoro::Task<void> setServerEnabled(NUTServer* server, bool enabled) = 0;
    virtual void removeServer(const QUuid& serverId) = 0;
    // A UPower record becomes a record of the NUT server that serves its UPS now (localNutTwin):
    // the same record, so its rules and history stay. Nothing happens without such a server.
    virtual QCoro::Task<void> switchToLocalNut(NUTServer* server)
    {
        Q_UNUSED(server)
        co_return;
    }
    // Which UPSes a server serves, asked with a client of its own. Throws NUTClientError.
    // `tls` is the policy the connection uses; `report`, when given, receives what TLS did, even
    // when the connection is refused (the certificate the user may then trust).
    // The connection the UPS controls window of a record talks through, made by the monitor
    // with the record's login (windows open no connections of their own); none for a record
    // with no NUT server to reach.
    virtual std::unique_ptr<UpsControlsConnection> controlsConnection(const QUuid& serverId)
    {
        Q_UNUSED(serverId)
        return nullptr;
    }
    // A battery self-test of the record's UPS runs: the on-battery spell it causes is not a power
    // failure, announces nothing and starts no rule. When it ends with the UPS still on battery,
    // that is a power failure after all, and it is announced then.
    virtual void setSelfTestRunning(const QUuid& serverId, bool running)
    {
        Q_UNUSED(serverId)
        Q_UNUSED(running)
    }
    virtual QCoro::Task<UPSTable> discover(QString host, qint64 port, std::optional<QString> username,
                                           std::optional<QString> password, TlsPolicy tls,
                                           std::shared_ptr<ConnectionTestReport> report) = 0;
};
