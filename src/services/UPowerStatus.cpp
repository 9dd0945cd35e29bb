/*
 * Turns the property maps that UPower answers into readings, picks the UPSes out of a device list,
 * and expresses a reading as a UPSStatus with NUT's flags. Properties are decoded first, because
 * upowerUpses filters on the type they give and upowerStatus works on the finished reading. No
 * state is kept between calls, and what UPower does not know is left unset.
 */
#include "services/UPowerStatus.h"

#include <QStringList>

namespace {

// Leaves `into` alone when the key is absent or its type cannot convert to T, so the caller's
// starting value is the default.
template <typename T>
void read(const QVariantMap& properties, const char* key, T& into)
{
    const auto found = properties.constFind(QLatin1String(key));
    if (found != properties.cend() && found->canConvert<T>()) {
        into = found->value<T>();
    }
}

std::optional<QString> known(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    return trimmed;
}

// The discharging level is left out: it is normal on battery and must not raise LB.
bool warns(UPowerReading::WarningLevel level)
{
    using L = UPowerReading::WarningLevel;
    return level == L::low || level == L::critical || level == L::action;
}

// NUT's flags for UPower's state; none when UPower does not know what the UPS is doing.
std::optional<QStringList> flagsOf(const UPowerReading& reading)
{
    using S = UPowerReading::State;
    switch (reading.state) {
    case S::charging:
        return QStringList{QStringLiteral("OL"), QStringLiteral("CHRG")};
    case S::fullyCharged:
    case S::pendingCharge:
        return QStringList{QStringLiteral("OL")};
    case S::discharging:
        return QStringList{QStringLiteral("OB"), QStringLiteral("DISCHRG")};
    case S::pendingDischarge:
        return QStringList{QStringLiteral("OB")};
    // An empty battery counts as low whatever the warning level says, so LB is set here.
    case S::empty:
        return QStringList{QStringLiteral("OB"), QStringLiteral("LB")};
    case S::unknown:
        break;
    }
    return std::nullopt;
}

} // namespace

UPowerReading UPowerReading::fromProperties(const QVariantMap& properties)
{
    UPowerReading reading;
    uint state = 0;
    uint warning = 0;
    read(properties, "Type", reading.type);
    read(properties, "State", state);
    read(properties, "Percentage", reading.percentage);
    read(properties, "TimeToEmpty", reading.timeToEmpty);
    read(properties, "WarningLevel", warning);
    read(properties, "IsPresent", reading.isPresent);
    read(properties, "Vendor", reading.vendor);
    read(properties, "Model", reading.model);
    read(properties, "Serial", reading.serial);
    read(properties, "NativePath", reading.nativePath);
    // The range is checked before the cast: 6 becomes pendingDischarge, while 7 leaves the state
    // unknown.
    if (state <= uint(State::pendingDischarge)) {
        reading.state = State(state);
    }
    if (warning <= uint(WarningLevel::action)) {
        reading.warningLevel = WarningLevel(warning);
    }
    return reading;
}

QString UPowerReading::deviceKey() const
{
    return known(serial).value_or(nativePath);
}

QString UPowerReading::makerAndModel() const
{
    // The outer trim drops the blank that join leaves when the maker or the model is empty.
    return QStringList{vendor.trimmed(), model.trimmed()}.join(u' ').trimmed();
}

QList<UPowerReading> upowerUpses(const QList<PowerDeviceSource::Device>& devices)
{
    QList<UPowerReading> upses;
    for (const PowerDeviceSource::Device& device : devices) {
        UPowerReading reading = UPowerReading::fromProperties(device.properties);
        if (reading.isUps()) {
            upses << reading;
        }
    }
    return upses;
}

UPSStatus upowerStatus(const UPowerReading& reading, const QString& name, const QDateTime& readAt)
{
    UPSStatus status;
    status.setName(name);
    status.setLastUpdated(readAt.toUTC());
    status.setUpsManufacturer(known(reading.vendor));
    status.setUpsModel(known(reading.model));
    status.setUpsSerial(known(reading.serial));
    // An absent device gets only its name, time and identity, so it cannot pass for a live
    // reading.
    if (!reading.isPresent) {
        return status;
    }
    std::optional<QStringList> flags = flagsOf(reading);
    // Discharging at level low gives "OB DISCHRG LB". The empty state already has LB, so the check
    // keeps it from appearing twice; without OB a warning adds nothing.
    if (flags && flags->contains(QStringLiteral("OB")) && !flags->contains(QStringLiteral("LB")) &&
        warns(reading.warningLevel)) {
        flags->append(QStringLiteral("LB"));
    }
    if (flags) {
        status.setUpsStatus(flags->join(QLatin1Char(' ')));
    }
    // UPower says 0 % for a charge it has not read yet.
    if (reading.state != UPowerReading::State::unknown || reading.percentage > 0) {
        // Charging at 0 % is stored as 0, unknown at 0 % stays unset, and unknown at 40 % is
        // stored as 40.
        status.setBatteryCharge(reading.percentage);
    }
    if (reading.timeToEmpty > 0) {
        status.setBatteryRuntime(reading.timeToEmpty);
    }
    return status;
}
