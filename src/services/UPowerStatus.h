#pragma once

#include "core/PowerDeviceSource.h"
#include "nut/UPSStatus.h"

#include <optional>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

// A UPS device of UPower (type 3 on org.freedesktop.UPower.Device) as its properties read.
struct UPowerReading
{
    // UPower's State and WarningLevel numbers.
    enum class State : uint { unknown, charging, discharging, empty, fullyCharged, pendingCharge, pendingDischarge };
    enum class WarningLevel : uint { unknown, none, discharging, low, critical, action };
    static constexpr uint upsType = 3;

    uint type = 0;
    State state = State::unknown;
    double percentage = 0;
    qint64 timeToEmpty = 0; // seconds; 0 when UPower does not know
    WarningLevel warningLevel = WarningLevel::unknown;
    bool isPresent = false;
    QString vendor;
    QString model;
    QString serial;
    QString nativePath;

    // From the device's properties as GetAll answers them; a missing or mistyped one keeps its default.
    static UPowerReading fromProperties(const QVariantMap& properties);
    bool isUps() const { return type == upsType; }
    // What finds the device again after it is plugged in again: its serial, else its native path.
    QString deviceKey() const;
    // "Maker Model 1500": the maker and the model, as far as UPower knows them.
    QString makerAndModel() const;
};

// The reading as every UPS is read in Orvik: NUT's flags in ups.status (OL/OB, CHRG/DISCHRG, LB
// when UPower warns while on battery), the charge, the runtime, the maker, model and serial. What
// UPower does not know stays unknown, never 0; a device that is not present says nothing.
UPSStatus upowerStatus(const UPowerReading& reading, const QString& name, const QDateTime& readAt);

// The UPS devices among UPower's devices (present or not), in UPower's order.
QList<UPowerReading> upowerUpses(const QList<PowerDeviceSource::Device>& devices);
