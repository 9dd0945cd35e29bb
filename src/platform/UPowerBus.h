#pragma once

#include "core/PowerDeviceSource.h"

#include <optional>
#include <QCoroTask>
#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QVariantMap>

// UPower's names on the system bus.
namespace UPowerNames {
inline const QString service = QStringLiteral("org.freedesktop.UPower");
inline const QString path = QStringLiteral("/org/freedesktop/UPower");
inline const QString deviceInterface = QStringLiteral("org.freedesktop.UPower.Device");
} // namespace UPowerNames

// The power devices UPower knows, as the system bus offers them: each one's object path and the
// properties of org.freedesktop.UPower.Device.
struct UPowerDevices
{
    using Device = PowerDeviceSource::Device;
    QList<Device> devices;
    // Why there are none to list, in words: UPower not running, no system bus, a refused call.
    std::optional<QString> problem;
};

QCoro::Task<UPowerDevices> readUPowerDevices(QDBusConnection bus);
