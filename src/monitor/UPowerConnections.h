#pragma once

#include "core/Clock.h"
#include "core/PowerDeviceSource.h"
#include "model/ModelContext.h"
#include "monitor/ConnectionSpell.h"
#include "monitor/DataFreshness.h"
#include "monitor/MonitorAccess.h"
#include "nut/UPSStatus.h"
#include "services/UPowerStatus.h"

#include <chrono>
#include <optional>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>

// The monitor's UPS records of this computer's UPower: each one follows the UPS device that its
// `upowerDevice` names (by serial, or native path) through unplugs and new object paths. A change
// UPower announces is published at once; nothing is polled. A record whose device is gone, not
// present, or unreadable (UPower not running) is offline, and its loss and return are announced
// at the tick as a server's are.
class UPowerConnections : public QObject
{
    Q_OBJECT
public:
    UPowerConnections(ModelContext& context, Clock& clock, QObject* parent = nullptr);

    // Where the devices are read; none (a build or test without UPower): every record is offline.
    void setSource(PowerDeviceSource* source);
    void open() { isOpen_ = true; }
    void close();

    // Serves the record from now on (reading its device at once, when UPower lists it).
    void watch(const QUuid& serverId);
    void forget(const QUuid& serverId);
    bool serves(const QUuid& serverId) const { return watched_.contains(serverId); }
    bool isConnected(const QUuid& serverId) const;
    Freshness freshness(const QUuid& serverId) const;
    // Why the record's device cannot be read, while it cannot.
    std::optional<QString> problem(const QUuid& serverId) const;
    QList<std::pair<QUuid, bool>> takeConnectionChanges();
    // At each tick: the readings of every plugged-in device again, as of now (from what UPower
    // said last, without asking it), so that a quiet UPS keeps its history and its time current.
    void republish();

    // A NUT driver that takes the USB device takes it from UPower: while a record's device is
    // gone, the NUT server of this computer is asked (at the loss, then once a minute) whether
    // it serves a UPS of the same serial. Where it does, `localNutTwin` says which.
    using NutTwin = LocalNutTwin;
    static constexpr std::chrono::seconds nutTwinLookSpacing{60};
    std::optional<NutTwin> localNutTwin(const QUuid& serverId) const { return watched_.value(serverId).nutTwin; }
    void lookForNutTwins();
    void setLocalNutServerForTesting(const QString& host, quint16 port)
    {
        localNutHost_ = host;
        localNutPort_ = port;
    }

Q_SIGNALS:
    void statusPublished(const QUuid& serverId, const UPSStatus& status);
    void freshnessChanged(const QUuid& serverId);

private:
    struct Watch
    {
        std::optional<QString> path; // the device's object path while it is plugged in and present
        bool everFound = false;      // its loss and return are announced from then on
        ConnectionSpell spell;
        QDateTime lastFreshAt;
        QVariantMap lastProperties; // what was published last: the same again is not news
        std::optional<NutTwin> nutTwin;
        std::optional<std::chrono::milliseconds> lastNutLook; // monotonic
        bool lookingForNut = false;
    };

    void updateAll();
    void update(const QUuid& serverId);
    void onAvailabilityChanged();
    // The present UPS device of `key`, if UPower lists it.
    std::optional<PowerDeviceSource::Device> findDevice(const QString& key) const;
    QCoro::Task<void> lookForNutTwin(QUuid serverId, QString serial);

    ModelContext& context_;
    Clock& clock_;
    QPointer<PowerDeviceSource> source_;
    bool isOpen_ = false;
    QHash<QUuid, Watch> watched_;
    std::optional<QString> saidProblem_; // UPower's problem, logged once until it ends
    QString localNutHost_ = QStringLiteral("127.0.0.1");
    quint16 localNutPort_ = 3493;
};
