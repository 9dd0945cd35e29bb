#pragma once

#include "core/Clock.h"
#include "core/NotificationService.h"
#include "model/ModelContext.h"
#include "monitor/DataFreshness.h"
#include "nut/UPSStatus.h"
#include "rules/ShutdownManager.h"

#include <chrono>
#include <optional>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>

class NUTServer;

// Why a UPS is critical, as NUT's own monitor judges it: its server ordered a forced shutdown
// (FSD in ups.status), or it runs on a low battery (OB and LB together; for a UPower device, LB
// stands for UPower's warning level Low, Critical or Action while discharging), or it was last
// seen on battery and has not been read for longer than the grace (NUT's DEADTIME).
enum class CriticalReason { forcedShutdown, criticalBattery, lostOnBattery };

// The reason to act on a live status, or none: only a live status of an enabled server whose UPS
// powers this computer counts. LB alone (on line power) is not critical.
std::optional<CriticalReason> criticalReason(const UPSStatus& status, const NUTServer& server, DataState state);

// "Forced shutdown ordered by Rack" / "Critical battery on Rack"; for the UPS of this computer's
// UPower, "UPower warns that the battery of Desk UPS is low".
QString criticalText(CriticalReason reason, const NUTServer& server);

// One UPS that feeds this computer, as its readings left it.
struct Supply
{
    int powerValue = 1;
    // The reason the last live status gave. Data that is not live neither starts nor ends it.
    std::optional<CriticalReason> liveCritical;
    bool lastOnBattery = false; // the last status had OB
    DataState state = DataState::Live;
    std::chrono::milliseconds notLiveFor{0};
};

// How long a UPS last seen on battery may go unread before it counts as critical: NUT's DEADTIME
// (15 s by default), and never less than three polls.
std::chrono::milliseconds supplyGrace(std::chrono::milliseconds pollInterval);

// Whether a supply is critical now. A UPS never read, or lost while on line power, is counted as
// safe, as NUT's monitor counts it.
std::optional<CriticalReason> supplyCritical(const Supply& supply, std::chrono::milliseconds grace);

// The sum NUT's monitor makes: the power values of the supplies that are not critical, against
// the supplies that must stay safe (MINSUPPLIES). The computer is powered off only when some UPS
// is critical and the others do not feed enough supplies: with no critical UPS nothing happens,
// whatever the configuration (an unplugged second UPS is not a reason to power off).
struct SuppliesVerdict
{
    int safe = 0;
    int needed = 1;
    int critical = 0; // how many UPSes are critical
    bool powerOff() const { return critical > 0 && safe < needed; }
};
SuppliesVerdict judgeSupplies(const QList<Supply>& supplies, int neededSupplies, std::chrono::milliseconds grace);

// Acts on the critical states of the UPSes that power this computer, once per critical episode
// (from the moment too few supplies are safe until enough are again): with the settings'
// forceShutdownWhenNeeded it powers the computer off at once, whatever the rules say; without it,
// it only notifies. A critical UPS while enough supplies are still safe is said once. Once the
// system has taken the shutdown, `shutdownOrdered` is emitted: the monitor logs out of every
// server, as a NUT secondary does, so the primary need not wait for it.
class CriticalPower : public QObject
{
    Q_OBJECT
public:
    CriticalPower(ModelContext& context, ShutdownManager& shutdownManager, NotificationService& notifications,
                  Clock& clock, QObject* parent = nullptr);

    // A status the monitor holds, fresh or not (`state`): each new one, and each at every tick,
    // so a UPS that stops answering is judged once its grace has passed.
    void statusRead(const QUuid& serverId, const UPSStatus& status, DataState state);
    // The server went (removed, disabled, monitoring stopped): a later critical state is a new episode.
    void forget(const QUuid& serverId);
    void setPollInterval(std::chrono::milliseconds interval)
    {
        grace_ = supplyGrace(interval);
        judgedNeeded_.reset(); // a new grace may make a supply critical: judged again at the next status
    }

Q_SIGNALS:
    void shutdownOrdered();

private:
    struct Tracked
    {
        Supply supply;
        std::optional<std::chrono::milliseconds> notLiveSince; // on the monotonic clock
    };
    void decide();
    void sayStillSafe(const QUuid& serverId, CriticalReason reason, const SuppliesVerdict& verdict);
    void act(const QString& text, const QString& identifier);
    QString textOf(const QUuid& serverId, CriticalReason reason) const;
    QCoro::Task<void> shutDown(QString reason);

    ModelContext& context_;
    ShutdownManager& shutdownManager_;
    NotificationService& notifications_;
    Clock& clock_;
    std::chrono::milliseconds grace_ = supplyGrace(std::chrono::seconds(5));
    QHash<QUuid, Tracked> supplies_;
    QSet<QUuid> said_;         // critical UPSes already said while enough supplies were safe
    bool poweringOff_ = false; // this episode's power-off (or notice) is done
    // The supplies needed when they were last judged; none: to be judged at the next status.
    std::optional<int> judgedNeeded_;
};
