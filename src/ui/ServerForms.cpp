#include "ui/ServerForms.h"

#include "core/PlatformTexts.h"
#include "core/Readings.h"

#include <QLocale>

namespace ServerForms {

std::optional<qint64> portNumber(const QString& text)
{
    return parseNutInteger(text);
}

namespace {

Tone statusTone(const QString& flags)
{
    if (flags.contains(QLatin1String("LB")) || flags.contains(QLatin1String("FSD"))) {
        return Tone::Red;
    }
    if (flags.contains(QLatin1String("OB"))) {
        return Tone::Orange;
    }
    if (flags.contains(QLatin1String("OL"))) {
        return Tone::Green;
    }
    return Tone::Gray;
}

QString badgeText(const QString& flags)
{
    if (flags.contains(QLatin1String("FSD"))) {
        return QStringLiteral("Forced Shutdown");
    }
    if (flags.contains(QLatin1String("OL"))) {
        return QStringLiteral("Online");
    }
    if (flags.contains(QLatin1String("OB"))) {
        return QStringLiteral("On Battery");
    }
    if (flags.contains(QLatin1String("LB"))) {
        return QStringLiteral("Low Battery");
    }
    return flags;
}

} // namespace

Row row(const RowFacts& server, const std::optional<UPSStatus>& status, const Freshness& freshness)
{
    const bool isEnabled = server.isEnabled;
    Row row;
    row.address =
        server.host + QLatin1Char(':') + QString::number(server.port) + QStringLiteral(" • ") + server.upsName;
    row.disabledBadge = !isEnabled;
    row.powersBadge = server.powersThisComputer;
    if (isEnabled && server.powersThisComputer) {
        row.loginProblem = server.loginProblem;
    }
    if (!status) {
        return row;
    }
    row.hasDetails = true;
    if (status->batteryCharge) {
        row.charge = wholeNumberText(*status->batteryCharge, QStringLiteral("%"));
    }
    if (status->batteryRuntime) {
        row.runtime = QString::number(*status->batteryRuntime / 60) + QLatin1Char('m');
    }
    if (status->upsStatus) {
        row.badge = badgeText(*status->upsStatus);
        row.badgeTone = statusTone(*status->upsStatus);
        row.dot = isEnabled ? row.badgeTone : Tone::Gray;
    }
    if (freshness.state != DataState::Live) {
        // The last status of a lost or silent server is not shown as live.
        row.badge = freshness.state == DataState::Offline ? QStringLiteral("Offline") : QStringLiteral("Stale");
        row.badgeTone = Tone::Gray;
        row.dot = Tone::Gray;
        row.updated =
            QStringLiteral("Updated: ") + QLocale().toString(status->lastUpdated.toLocalTime(), QLocale::ShortFormat);
    }
    return row;
}

DeviceSection deviceSection(bool isNewServer, bool hasDiscoveredDevices, bool hasAvailableDevices)
{
    if (!hasDiscoveredDevices && isNewServer) {
        return DeviceSection::DiscoveryRequired;
    }
    if (!hasAvailableDevices && !isNewServer) {
        return DeviceSection::CurrentDevice;
    }
    return DeviceSection::Picker;
}

bool canSave(const QString& name, const QString& host, const QString& port, const QString& upsName,
             bool hasDiscoveredDevices)
{
    return !name.isEmpty() && !host.isEmpty() && !port.isEmpty() && !upsName.isEmpty() && hasDiscoveredDevices;
}

QList<std::pair<QString, QString>> pickerEntries(const UPSTable& devices)
{
    QList<std::pair<QString, QString>> entries;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) { // a QMap: sorted by name
        entries.append({QLatin1Char('[') + it.key() + QStringLiteral("] ") + it.value(), it.key()});
    }
    return entries;
}

TestOutcome discoveryOutcome(const UPSTable& devices, const QString& currentUpsName)
{
    if (devices.isEmpty()) {
        return {QStringLiteral("Connected, but no UPS devices found"), false, false, std::nullopt};
    }
    TestOutcome outcome{QStringLiteral("Found %1 UPS device(s)").arg(devices.size()), true, true, std::nullopt};
    if (currentUpsName.isEmpty()) {
        outcome.preselected = devices.firstKey();
    }
    return outcome;
}

TestOutcome failureOutcome(const QString& errorDescription)
{
    // A client's own connection errors already say "Connection failed: ".
    const QString prefix = QStringLiteral("Connection failed: ");
    return {errorDescription.startsWith(prefix) ? errorDescription : prefix + errorDescription, false, false,
            std::nullopt};
}

TestOutcome invalidPortOutcome()
{
    return {QStringLiteral("Invalid port number"), false, false, std::nullopt};
}

QString keychainErrorMessage(const QString& errorDescription)
{
    return QStringLiteral("Failed to save credentials to %1. Please check %2.\n\nError: ")
               .arg(PlatformTexts::keyringName(), PlatformTexts::keyringHint()) +
           errorDescription;
}

} // namespace ServerForms
