/*
 * Decides from the status readings whether the UPSes feeding this computer still leave it enough
 * safe power supplies, and orders a forced shutdown if not. The free functions judge one UPS or a
 * list of them and keep no state. statusRead() updates one entry of the tracked supplies and calls
 * decide() when that entry's judgement changes; decide() sums them all and either tells of a
 * critical UPS that can be borne or passes to act(). Two memories stop repeats: `said_` for the
 * notices per UPS and `poweringOff_` for the order itself.
 */
#include "monitor/CriticalPower.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "core/PlatformTexts.h"
#include "model/AppSettings.h"
#include "model/NUTServer.h"

#include <algorithm>
#include <QCoreApplication>
#include <QPointer>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    // tr() looks texts up under this name; with another one the existing translations would not be
    // found and the source text would show.
    Q_DECLARE_TR_FUNCTIONS(CriticalPower)
};
} // namespace

std::optional<CriticalReason> criticalReason(const UPSStatus& status, const NUTServer& server, DataState state)
{
    // Only live data gives a reason here; a UPS that has gone silent is judged by supplyCritical()
    // instead.
    if (state != DataState::Live || !server.isEnabled() || !server.powersThisComputer()) {
        return std::nullopt;
    }
    // Tested first, so "FSD OB LB" counts as a forced shutdown. LB without OB gives no reason: a
    // low battery does no harm while mains power is there.
    if (status.hasFlag(QLatin1String("FSD"))) {
        return CriticalReason::forcedShutdown;
    }
    if (status.hasFlag(QLatin1String("OB")) && status.hasFlag(QLatin1String("LB"))) {
        return CriticalReason::criticalBattery;
    }
    return std::nullopt;
}

// These texts are not translated: the same string goes to the log, heads the notification and is
// the reason handed to the shutdown manager.
QString criticalText(CriticalReason reason, const NUTServer& server)
{
    if (reason == CriticalReason::forcedShutdown) {
        return QStringLiteral("Forced shutdown ordered by ") + server.name();
    }
    if (reason == CriticalReason::lostOnBattery) {
        return server.isUPower() ? QStringLiteral("UPower lost %1 while it was on battery").arg(server.name())
                                 : QStringLiteral("%1 stopped answering while on battery").arg(server.name());
    }
    if (server.isUPower()) { // UPower's warning level, not a flag of a NUT server
        return QStringLiteral("UPower warns that the battery of %1 is low").arg(server.name());
    }
    return QStringLiteral("Critical battery on ") + server.name();
}

std::chrono::milliseconds supplyGrace(std::chrono::milliseconds pollInterval)
{
    // Three polls, but never under 15 s: polling every 2 s gives 15 s, every 10 s gives 30 s. A
    // single missed answer therefore does not count as a loss.
    return std::max<std::chrono::milliseconds>(std::chrono::seconds(15), 3 * pollInterval);
}

std::optional<CriticalReason> supplyCritical(const Supply& supply, std::chrono::milliseconds grace)
{
    // Goes before the grace: statusRead() replaces this reason only on live data, so a UPS last
    // seen at "OB LB" stays critical the moment it falls silent. One last seen at plain "OB" turns
    // critical when the grace is up, and one last seen on mains never does by silence.
    if (supply.liveCritical) {
        return supply.liveCritical;
    }
    if (supply.state != DataState::Live && supply.lastOnBattery && supply.notLiveFor >= grace) {
        return CriticalReason::lostOnBattery;
    }
    return std::nullopt;
}

// Critical UPSes are counted one by one, safe ones by the supplies they feed: a safe UPS with
// power value 2 and a critical one with value 1 give safe 2, critical 1.
SuppliesVerdict judgeSupplies(const QList<Supply>& supplies, int neededSupplies, std::chrono::milliseconds grace)
{
    SuppliesVerdict verdict;
    verdict.needed = neededSupplies;
    for (const Supply& supply : supplies) {
        if (supply.powerValue <= 0) {
            continue; // a UPS that feeds none of this computer's supplies neither helps nor harms
        }
        if (supplyCritical(supply, grace)) {
            ++verdict.critical;
        } else {
            verdict.safe += supply.powerValue;
        }
    }
    return verdict;
}

CriticalPower::CriticalPower(ModelContext& context, ShutdownManager& shutdownManager,
                             NotificationService& notifications, Clock& clock, QObject* parent)
    : QObject(parent), context_(context), shutdownManager_(shutdownManager), notifications_(notifications),
      clock_(clock)
{}

void CriticalPower::statusRead(const QUuid& serverId, const UPSStatus& status, DataState state)
{
    const NUTServer* server = context_.server(serverId);
    if (!server || !server->isEnabled() || server->powerValue() <= 0) {
        // A UPS that is gone, disabled or feeds nothing here leaves the sum, which may change the
        // verdict for the others; one that was not tracked changes nothing.
        if (supplies_.remove(serverId) > 0) {
            said_.remove(serverId);
            decide();
        }
        return;
    }
    // The sum of the supplies changes only when one of them turns critical or safe, its power
    // value changes, or the supplies needed do: judging them all at every status of every UPS
    // would cost the whole list per reading (1000 UPSes: a million checks a round).
    const auto known = supplies_.constFind(serverId);
    // The old values are taken before operator[] below, which may insert an entry and so
    // invalidate `known`, and before the entry is overwritten.
    const bool isNew = known == supplies_.cend();
    const std::optional<CriticalReason> wasCritical = isNew ? std::nullopt : supplyCritical(known->supply, grace_);
    const int hadPowerValue = isNew ? 0 : known->supply.powerValue;
    Tracked& tracked = supplies_[serverId];
    tracked.supply.powerValue = server->powerValue();
    tracked.supply.state = state;
    // Data that is not live is the last status read: what it says of the battery is the last known.
    tracked.supply.lastOnBattery = status.hasFlag(QLatin1String("OB"));
    if (state == DataState::Live) {
        tracked.supply.liveCritical = criticalReason(status, *server, state);
        tracked.notLiveSince.reset();
        tracked.supply.notLiveFor = std::chrono::milliseconds(0);
    } else {
        // Set at the first reading that is not live and kept until a live one. The age is
        // refreshed at each call, so this method must go on being called for a silent UPS, or its
        // grace never runs out.
        if (!tracked.notLiveSince) {
            tracked.notLiveSince = clock_.monotonic();
        }
        tracked.supply.notLiveFor = clock_.monotonic() - *tracked.notLiveSince;
    }
    const AppSettings* settings = context_.settingsRecord();
    const int needed = settings ? settings->neededSupplies() : 1;
    // The grace running out shows here as a change from no reason to lostOnBattery. A change of
    // reason, such as "OB LB" to "FSD", also leads to decide(), where the two memories prevent a
    // second notice or order.
    if (isNew || wasCritical != supplyCritical(tracked.supply, grace_) || hadPowerValue != tracked.supply.powerValue ||
        needed != judgedNeeded_) {
        decide();
    }
}

// Does not call decide(), so dropping a UPS orders nothing by itself. The order's memory is
// cleared only when no critical UPS is left; otherwise the shortage already acted on could be
// acted on again.
void CriticalPower::forget(const QUuid& serverId)
{
    supplies_.remove(serverId);
    said_.remove(serverId);
    const bool anyCritical = std::any_of(supplies_.cbegin(), supplies_.cend(), [this](const Tracked& tracked) {
        return supplyCritical(tracked.supply, grace_).has_value();
    });
    if (!anyCritical) {
        poweringOff_ = false;
    }
}

// Judges all supplies together. Safe enough: each critical UPS is told of once. Not enough: act()
// is called once, until a later verdict is safe again or forget() clears the flag.
void CriticalPower::decide()
{
    QList<Supply> supplies;
    QList<std::pair<QUuid, CriticalReason>> critical;
    for (auto it = supplies_.cbegin(); it != supplies_.cend(); ++it) {
        supplies.append(it->supply);
        if (const std::optional<CriticalReason> reason = supplyCritical(it->supply, grace_)) {
            critical.append({it.key(), *reason});
        }
    }
    // In name order, so a text naming several UPSes reads the same each time.
    std::sort(critical.begin(), critical.end(), [this](const auto& a, const auto& b) {
        // A server no longer in the context sorts first, under an empty name. The order also
        // settles whose id the shutdown notice carries.
        const NUTServer* first = context_.server(a.first);
        const NUTServer* second = context_.server(b.first);
        return (first ? first->name() : QString()) < (second ? second->name() : QString());
    });
    // A UPS that has recovered is struck off, so its next critical spell is told again.
    for (auto it = said_.begin(); it != said_.end();) {
        const bool stillCritical =
            std::any_of(critical.cbegin(), critical.cend(), [&](const auto& entry) { return entry.first == *it; });
        it = stillCritical ? std::next(it) : said_.erase(it);
    }
    const AppSettings* settings = context_.settingsRecord();
    judgedNeeded_ = settings ? settings->neededSupplies() : 1;
    const SuppliesVerdict verdict = judgeSupplies(supplies, *judgedNeeded_, grace_);
    if (!verdict.powerOff()) {
        // Enough supplies are safe again, so a later shortage may give a new order.
        poweringOff_ = false;
        for (const auto& [serverId, reason] : std::as_const(critical)) {
            if (!said_.contains(serverId)) {
                said_.insert(serverId);
                sayStillSafe(serverId, reason, verdict);
            }
        }
        return;
    }
    if (poweringOff_) {
        return;
    }
    // Set before act(), whichever way that goes, so with automatic shutdown off the warning too
    // comes once per shortage and not at every change.
    poweringOff_ = true;
    QStringList texts;
    for (const auto& [serverId, reason] : std::as_const(critical)) {
        texts << textOf(serverId, reason);
    }
    act(texts.join(QStringLiteral("; ")), Record::uuidText(critical.first().first));
}

QString CriticalPower::textOf(const QUuid& serverId, CriticalReason reason) const
{
    const NUTServer* server = context_.server(serverId);
    // Falls back to the id, so a UPS whose record has gone still appears in the text.
    return server ? criticalText(reason, *server) : Record::uuidText(serverId);
}

void CriticalPower::sayStillSafe(const QUuid& serverId, CriticalReason reason, const SuppliesVerdict& verdict)
{
    const QString text = textOf(serverId, reason);
    const QString supplies =
        verdict.safe == 1 ? QStringLiteral("1 of this %1's power supplies is still safe").arg(PlatformTexts::computer())
                          : QStringLiteral("%1 of this %2's power supplies are still safe")
                                .arg(verdict.safe)
                                .arg(PlatformTexts::computer());
    logLine(QStringLiteral("%1: %2 (%3 needed): no shutdown").arg(text, supplies).arg(verdict.needed));
    // Built a second time because the log line stays in English while the notification is
    // translated; %n lets the translation pick the plural form for the number of safe supplies.
    const QString suppliesSaid =
        verdict.safe == 1 ? Text::tr("1 of this %1's power supplies is still safe").arg(PlatformWords::computer())
                          : Text::tr("%n of this %1's power supplies are still safe", nullptr, verdict.safe)
                                .arg(PlatformWords::computer());
    LocalNotification notification;
    notification.identifier = QStringLiteral("critical-") + Record::uuidText(serverId);
    notification.title = QStringLiteral("⚠️ ") + text;
    notification.body = Text::tr("%1 (%2 needed): no shutdown for now.").arg(suppliesSaid).arg(verdict.needed);
    detach(notifications_.post(notification), QStringLiteral("Critical power notice"));
}

void CriticalPower::act(const QString& text, const QString& identifier)
{
    const AppSettings* settings = context_.settingsRecord();
    // Without a settings record the computer is shut down, as if the option were on.
    if (!settings || settings->forceShutdownWhenNeeded()) {
        detach(shutDown(text), QStringLiteral("Forced shutdown"));
        return;
    }
    logLine(text + QStringLiteral(": automatic shutdown is off in the settings"));
    LocalNotification notification;
    notification.identifier = QStringLiteral("critical-") + identifier;
    notification.title = QStringLiteral("🛑 ") + text;
    notification.body =
        Text::tr("Automatic shutdown is off: save your work and shut this %1 down now.").arg(PlatformWords::computer());
    notification.criticalSound = true;
    detach(notifications_.post(notification), QStringLiteral("Critical power notice"));
}

// The reason is taken by value so that it lives in the coroutine while the manager works. This
// object may be gone by the time it resumes, hence the guard before the signal, which is sent only
// if forceShutdown() returned true.
QCoro::Task<void> CriticalPower::shutDown(QString reason)
{
    QPointer<CriticalPower> self(this);
    const bool taken = co_await shutdownManager_.forceShutdown(reason);
    if (self && taken) {
        Q_EMIT shutdownOrdered();
    }
}
