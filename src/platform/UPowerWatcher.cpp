/*
 * Keeps a local copy of UPower's device list and turns bus signals into the base class's device
 * signals. start() subscribes before its first read, so a device added in between starts another
 * read instead of being missed. A change of the list leads to a full read in readAll(), while a
 * change of properties is patched into the copy at once. The two paths meet in changedDuringRead_,
 * which carries such patches over a read already under way.
 */
#include "platform/UPowerWatcher.h"

#include "core/Detach.h"
#include "platform/UPowerBus.h"

#include <QPointer>

UPowerWatcher::UPowerWatcher(QDBusConnection bus, QObject* parent)
    : PowerDeviceSource(parent), bus_(std::move(bus)), watcher_(UPowerNames::service, bus_)
{}

void UPowerWatcher::start()
{
    if (started_) {
        return;
    }
    // Set before the bus is checked, so a second call does nothing even when the first one found
    // no bus.
    started_ = true;
    if (!bus_.isConnected()) {
        setProblem(QStringLiteral("there is no system bus to ask UPower on"));
        return;
    }
    // A new owner (UPower started or restarted) and a departure both call for reading the list again.
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this, &UPowerWatcher::onDeviceListChanged);
    // The third argument is the interface: UPower's main interface has the same name as its
    // service, so one constant serves for both. SLOT() matches by text at run time, so a renamed
    // slot or changed parameters must be repeated here.
    bus_.connect(UPowerNames::service, UPowerNames::path, UPowerNames::service, QStringLiteral("DeviceAdded"), this,
                 SLOT(onDeviceListChanged()));
    bus_.connect(UPowerNames::service, UPowerNames::path, UPowerNames::service, QStringLiteral("DeviceRemoved"), this,
                 SLOT(onDeviceListChanged()));
    // Every device's changes, whatever its path: a device plugged in later is covered too.
    bus_.connect(UPowerNames::service, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("PropertiesChanged"), this,
                 SLOT(onPropertiesChanged(QString, QVariantMap, QStringList, QDBusMessage)));
    detach(readAll(), QStringLiteral("Reading UPower's devices"));
}

QList<PowerDeviceSource::Device> UPowerWatcher::devices() const
{
    return devices_;
}

void UPowerWatcher::onDeviceListChanged()
{
    detach(readAll(), QStringLiteral("Reading UPower's devices"));
}

void UPowerWatcher::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                        const QStringList& invalidated, const QDBusMessage& message)
{
    if (interface != UPowerNames::deviceInterface) {
        return;
    }
    const QString path = message.path();
    const auto device = std::find_if(devices_.begin(), devices_.end(), [&](const Device& d) { return d.path == path; });
    if (device == devices_.end()) {
        return; // not listed yet: the read under way brings it
    }
    if (!invalidated.isEmpty()) {
        onDeviceListChanged(); // values not sent: read again
        return;
    }
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        // Stored twice: in the list for readers now, and by path so that a read under way cannot
        // put an older value back.
        device->properties.insert(it.key(), it.value());
        changedDuringRead_[path].insert(it.key(), it.value());
    }
    Q_EMIT deviceChanged(path);
}

QCoro::Task<void> UPowerWatcher::readAll()
{
    QPointer<UPowerWatcher> self(this);
    // A ticket for this read. If read 1 is still waiting when DeviceAdded starts read 2, read 1
    // wakes with 1 against 2 and leaves the list alone.
    const int read = ++reads_;
    changedDuringRead_.clear();
    const UPowerDevices found = co_await readUPowerDevices(bus_);
    if (!self || read != reads_) {
        co_return;
    }
    const QList<Device> before = devices_;
    devices_ = found.devices;
    // A change announced while the devices were read one by one may be newer than what an
    // earlier answer of the read said: it stays.
    for (Device& device : devices_) {
        const QVariantMap changes = changedDuringRead_.value(device.path);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            device.properties.insert(it.key(), it.value());
        }
    }
    changedDuringRead_.clear();
    // The new list is in place before the first signal goes out, so a slot that calls devices()
    // sees the new state. A read that brings no devices reports each earlier one as removed.
    setProblem(found.problem);
    for (const Device& gone : before) {
        if (std::none_of(devices_.cbegin(), devices_.cend(), [&](const Device& d) { return d.path == gone.path; })) {
            Q_EMIT deviceRemoved(gone.path);
        }
    }
    for (const Device& device : std::as_const(devices_)) {
        const auto old =
            std::find_if(before.cbegin(), before.cend(), [&](const Device& d) { return d.path == device.path; });
        if (old == before.cend() || old->properties != device.properties) {
            Q_EMIT deviceChanged(device.path);
        }
    }
}

void UPowerWatcher::setProblem(const std::optional<QString>& problem)
{
    if (problem_ != problem) {
        problem_ = problem;
        Q_EMIT availabilityChanged();
    }
}
