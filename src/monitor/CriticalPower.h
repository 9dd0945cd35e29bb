#pragma once

#include "core/Clock.h"
#include "core/NotificationService.h"
#include "model/ModelContext.h"
#include "monitor/DataFreshness.h"
#include "nut/UPSStatus.h"
#include "rules/ShutdownManager.h"

#include <optional>
#include <QObject>
#include <QSet>
#include <QUuid>

class NUTServer;

// Why a UPS is critical, as NUT's own monitor judges it: its server ordered a forced shutdown
// (FSD in ups.status), or it runs on a low battery (OB and LB together; for a UPower device, LB
// stands for UPower's warning level Low, Critical or Action while discharging).
enum class CriticalReason { forcedShutdown, criticalBattery };

// The reason to act on a status, or none: only a live status of an enabled server whose UPS
// powers this computer counts. LB alone (on line power) is not critical.
std::optional<CriticalReason> criticalReason(const UPSStatus& status, const NUTServer& server, DataState state);

// "Forced shutdown ordered by Rack" / "Critical battery on Rack"; for the UPS of this computer's
// UPower, "UPower warns that the battery of Desk UPS is low".
QString criticalText(CriticalReason reason, const NUTServer& server);

// Acts on the critical states of the UPSes that power this computer, once per critical episode
// (from the first critical status of a server until one that is not): with the settings'
// forceShutdownWhenNeeded it powers the computer off at once, whatever the rules say; without it,
// it only notifies. Once the system has taken the shutdown, `shutdownOrdered` is emitted: the
// monitor logs out of every server, as a NUT secondary does, so the primary need not wait for it.
class CriticalPower : public QObject
{
    Q_OBJECT
public:
    CriticalPower(ModelContext& context, ShutdownManager& shutdownManager, NotificationService& notifications,
                  QObject* parent = nullptr);

    // A status the monitor read, fresh or not (`state`).
    void statusRead(const QUuid& serverId, const UPSStatus& status, DataState state);
    // The server went (removed, disabled, monitoring stopped): a later critical state is a new episode.
    void forget(const QUuid& serverId) { episodes_.remove(serverId); }

Q_SIGNALS:
    void shutdownOrdered();

private:
    QCoro::Task<void> shutDown(QString reason);

    ModelContext& context_;
    ShutdownManager& shutdownManager_;
    NotificationService& notifications_;
    QSet<QUuid> episodes_;
};
