/*
 * Follows the watched records whose UPS is read through UPower and publishes their statuses. The
 * source's signals and watch() lead to update(), which matches a record to a device by its key and
 * compares it with the entry in `watched_`; an entry with a path is connected. republish() repeats
 * the last readings between changes, and takeConnectionChanges() hands over what to announce. When
 * a UPS that was once found disappears, lookForNutTwins() searches the local NUT server for the
 * same serial.
 */
#include "monitor/UPowerConnections.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "model/NUTServer.h"
#include "nut/SerialSearch.h"

UPowerConnections::UPowerConnections(ModelContext& context, Clock& clock, QObject* parent)
    : QObject(parent), context_(context), clock_(clock)
{}

void UPowerConnections::setSource(PowerDeviceSource* source)
{
    // Otherwise a replaced source would go on setting off updates here.
    if (source_) {
        QObject::disconnect(source_, nullptr, this, nullptr);
    }
    source_ = source;
    if (!source_) {
        return;
    }
    // Which record a path belongs to can change with any announcement (a re-plug gives the same
    // UPS a new path): every watched record is looked at again. There are few.
    connect(source_, &PowerDeviceSource::deviceChanged, this, &UPowerConnections::updateAll);
    connect(source_, &PowerDeviceSource::deviceRemoved, this, &UPowerConnections::updateAll);
    connect(source_, &PowerDeviceSource::availabilityChanged, this, &UPowerConnections::onAvailabilityChanged);
}

void UPowerConnections::close()
{
    // The source stays connected, but its signals find no record to update, and watch() adds none
    // while this is false.
    isOpen_ = false;
    watched_.clear();
    saidProblem_.reset();
}

void UPowerConnections::watch(const QUuid& serverId)
{
    if (!isOpen_) {
        return;
    }
    // Creates the entry if there is none; one that exists keeps its history, such as everFound and
    // the last reading.
    watched_[serverId];
    if (source_) {
        source_->start();
        onAvailabilityChanged();
    }
    update(serverId);
}

void UPowerConnections::forget(const QUuid& serverId)
{
    watched_.remove(serverId);
}

bool UPowerConnections::isConnected(const QUuid& serverId) const
{
    // An unknown id yields a default entry, which has no path, so it counts as not connected.
    return watched_.value(serverId).path.has_value();
}

std::optional<QString> UPowerConnections::problem(const QUuid& serverId) const
{
    if (isConnected(serverId)) {
        return std::nullopt;
    }
    // The widest cause is given first: no source at all, then a problem of the source itself, and
    // only then a device that is not there.
    if (!source_) {
        return QStringLiteral("UPower cannot be read by this build");
    }
    if (source_->problem()) {
        return *source_->problem();
    }
    const NUTServer* server = context_.server(serverId);
    const QString key = server && server->upowerDevice() ? *server->upowerDevice() : QString();
    return QStringLiteral("The UPS (%1) is not plugged in to this computer, or UPower does not see it").arg(key);
}

Freshness UPowerConnections::freshness(const QUuid& serverId) const
{
    if (isConnected(serverId)) {
        return {DataState::Live, {}, {}};
    }
    return {DataState::Offline, watched_.value(serverId).lastFreshAt, problem(serverId).value_or(QString())};
}

QList<std::pair<QUuid, bool>> UPowerConnections::takeConnectionChanges()
{
    QList<std::pair<QUuid, bool>> changes;
    for (auto it = watched_.begin(); it != watched_.end(); ++it) {
        // A UPS that was never found has no connection to lose or regain, so nothing is announced
        // for it.
        if (!it->everFound) {
            continue;
        }
        if (const std::optional<bool> change = it->spell.takeChange(it->path.has_value())) {
            changes.append({it.key(), *change});
        }
    }
    return changes;
}

void UPowerConnections::republish()
{
    // Gathered first: what a status sets off (a power-off that stops monitoring) may change the records.
    QList<std::pair<QUuid, UPSStatus>> statuses;
    for (auto it = watched_.begin(); it != watched_.end(); ++it) {
        const NUTServer* server = context_.server(it.key());
        if (server && it->path) {
            // update() publishes only when properties change, so a steady UPS is kept fresh here:
            // its last properties go out again with the present time.
            it->lastFreshAt = clock_.now();
            statuses.append({it.key(), upowerStatus(UPowerReading::fromProperties(it->lastProperties),
                                                    server->upsName(), clock_.now())});
        }
    }
    for (const auto& [serverId, status] : std::as_const(statuses)) {
        if (!serves(serverId)) {
            continue; // forgotten, or monitoring stopped, meanwhile
        }
        Q_EMIT statusPublished(serverId, status);
    }
}

void UPowerConnections::onAvailabilityChanged()
{
    const std::optional<QString> problem = source_ ? source_->problem() : std::nullopt;
    // Said once per problem: the same text on two signals in a row is logged once, and a different
    // text is logged anew.
    if (problem && problem != saidProblem_) {
        logLine(*problem + QStringLiteral(": the UPS of this computer cannot be read until it runs"));
    } else if (!problem && saidProblem_) {
        logLine(QStringLiteral("UPower answers again"));
    }
    saidProblem_ = problem;
    updateAll();
}

void UPowerConnections::updateAll()
{
    // keys() is a copy, and update() looks each id up again, so a slot that changes `watched_`
    // during the loop does no harm to it.
    for (const QUuid& id : watched_.keys()) {
        update(id);
    }
}

std::optional<PowerDeviceSource::Device> UPowerConnections::findDevice(const QString& key) const
{
    if (!source_ || key.isEmpty()) {
        return std::nullopt;
    }
    for (const PowerDeviceSource::Device& device : source_->devices()) {
        const UPowerReading reading = UPowerReading::fromProperties(device.properties);
        // A device that UPower lists but reports as not present counts as missing, so its record
        // goes offline.
        if (reading.isUps() && reading.isPresent && reading.deviceKey() == key) {
            return device;
        }
    }
    return std::nullopt;
}

void UPowerConnections::update(const QUuid& serverId)
{
    const NUTServer* server = context_.server(serverId);
    const auto watch = watched_.find(serverId);
    if (!server || watch == watched_.end()) {
        return;
    }
    const std::optional<PowerDeviceSource::Device> device = findDevice(server->upowerDevice().value_or(QString()));
    if (!device) {
        // Only the step from found to lost is handled: a record still without its device stays
        // silent at each further signal.
        if (watch->path) {
            watch->path.reset();
            // Counted, as a UPS unplugged and plugged in again between two ticks would show no
            // difference in its path.
            ++watch->spell.lossesSinceTick;
            watch->lastNutLook.reset(); // asked at once
            logLine(QStringLiteral("%1: the UPS is unplugged, or UPower no longer reads it").arg(server->name()));
            Q_EMIT freshnessChanged(serverId);
            lookForNutTwins();
        }
        return;
    }
    const bool found = !watch->path;
    // A returning UPS goes on even when its properties equal the last ones, because its path must
    // be set again and its return told.
    if (!found && device->properties == watch->lastProperties) {
        return; // another device changed
    }
    const UPowerReading reading = UPowerReading::fromProperties(device->properties);
    // UPower reads the UPS again, so what was found on NUT no longer applies.
    watch->nutTwin.reset();
    watch->lastProperties = device->properties;
    if (found && watch->everFound) {
        logLine(QStringLiteral("✓ %1: the UPS is plugged in again: monitoring resumed").arg(server->name()));
    } else if (found) {
        logLine(QStringLiteral("Reading %1 from UPower (%2)").arg(server->name(), reading.makerAndModel()));
    }
    watch->path = device->path;
    watch->everFound = true;
    watch->lastFreshAt = clock_.now();
    if (found) {
        // Signals come after the last use of `watch`: a slot may forget the record, which would
        // leave the iterator invalid.
        Q_EMIT freshnessChanged(serverId);
    }
    Q_EMIT statusPublished(serverId, upowerStatus(reading, server->upsName(), clock_.now()));
}

void UPowerConnections::lookForNutTwins()
{
    const std::chrono::milliseconds now = clock_.monotonic();
    for (auto it = watched_.begin(); it != watched_.end(); ++it) {
        const NUTServer* server = context_.server(it.key());
        // Looks only for records that were found once and are now lost, have no search under way,
        // and were not searched for within the spacing.
        if (!server || !server->upowerDevice() || it->path || !it->everFound || it->lookingForNut ||
            (it->lastNutLook && now - *it->lastNutLook < nutTwinLookSpacing)) {
            continue;
        }
        it->lastNutLook = now;
        // Set before the search starts: the coroutine runs at once up to its first wait, and were
        // it to finish there, setting the flag afterwards would block every later search.
        it->lookingForNut = true;
        detach(lookForNutTwin(it.key(), *server->upowerDevice()), QStringLiteral("Looking for the UPS on NUT"));
    }
}

QCoro::Task<void> UPowerConnections::lookForNutTwin(QUuid serverId, QString serial)
{
    QPointer<UPowerConnections> self(this);
    // Copied before the wait, so that the twin names the server that was really asked.
    const QString host = localNutHost_;
    const quint16 port = localNutPort_;
    const std::optional<QString> upsName = co_await findUpsBySerial(host, port, serial);
    if (!self) {
        co_return;
    }
    // Looked up again after the wait, since the entry may have been forgotten or moved meanwhile.
    const auto watch = watched_.find(serverId);
    if (watch == watched_.end()) {
        co_return;
    }
    // Cleared ahead of the early return below, or this record would never be searched for again.
    watch->lookingForNut = false;
    std::optional<NutTwin> twin;
    if (upsName) {
        twin = NutTwin{host, port, *upsName};
    }
    // The same twin found twice gives no second log line or signal. A twin that is no longer found
    // is cleared and signalled, but not logged.
    if (watch->path || twin == watch->nutTwin) {
        co_return; // back meanwhile, or nothing new
    }
    watch->nutTwin = twin;
    if (twin) {
        const NUTServer* server = context_.server(serverId);
        logLine(QStringLiteral("%1: a NUT driver has taken the UPS from UPower; the NUT server of this computer "
                               "serves it as \"%2\" (the record can be switched to it in the Servers window)")
                    .arg(server ? server->name() : Record::uuidText(serverId), twin->upsName));
    }
    Q_EMIT freshnessChanged(serverId);
}
