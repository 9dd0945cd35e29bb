#include "ui/ServerForms.h"

#include "core/PlatformTexts.h"
#include "core/Readings.h"
#include "nut/StatusWords.h"

#include <QLocale>

namespace ServerForms {

std::optional<qint64> portNumber(const QString& text)
{
    return parseNutInteger(text);
}

namespace {

Tone statusTone(const QString& flags)
{
    if (hasStatusFlag(flags, QLatin1String("LB")) || hasStatusFlag(flags, QLatin1String("FSD"))) {
        return Tone::Red;
    }
    if (hasStatusFlag(flags, QLatin1String("OB"))) {
        return Tone::Orange;
    }
    if (hasStatusFlag(flags, QLatin1String("OL"))) {
        return Tone::Green;
    }
    return Tone::Gray;
}

QString badgeText(const QString& flags)
{
    if (hasStatusFlag(flags, QLatin1String("FSD"))) {
        return QStringLiteral("Forced Shutdown");
    }
    if (hasStatusFlag(flags, QLatin1String("OL"))) {
        return QStringLiteral("Online");
    }
    if (hasStatusFlag(flags, QLatin1String("OB"))) {
        return QStringLiteral("On Battery");
    }
    if (hasStatusFlag(flags, QLatin1String("LB"))) {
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
    if (isEnabled) {
        row.connectionProblem = server.connectionProblem;
        switch (server.security.kind) {
        case ConnectionSecurity::Kind::Encrypted:
            row.security = QStringLiteral("🔒 ") + server.security.protocol;
            row.securityTone = Tone::Green;
            break;
        case ConnectionSecurity::Kind::NotEncrypted:
            row.security = QStringLiteral("Not encrypted");
            row.securityTone = Tone::Orange;
            break;
        case ConnectionSecurity::Kind::Available:
            row.security = QStringLiteral("Encryption available: edit to turn it on");
            row.securityTone = Tone::Blue;
            break;
        case ConnectionSecurity::Kind::Unknown:
        case ConnectionSecurity::Kind::Plain:
            break;
        }
    }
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

QStringList tlsModeChoices()
{
    return {TlsModes::text(TlsMode::WhenOffered), TlsModes::text(TlsMode::Required), TlsModes::text(TlsMode::Off)};
}

QString initialTlsMode(const std::optional<QString>& storedMode)
{
    return storedMode ? TlsModes::text(TlsModes::fromText(*storedMode)) : TlsModes::text(TlsMode::WhenOffered);
}

TlsOffer tlsOffer(const TlsReport& report, bool succeeded, const QString& mode, bool wasOffered)
{
    if (succeeded) {
        return TlsOffer::None;
    }
    if (report.outcome) {
        switch (report.outcome->trust) {
        case TlsOutcome::Trust::Untrusted:
            return report.outcome->certificate ? TlsOffer::TrustCertificate : TlsOffer::None;
        case TlsOutcome::Trust::Changed:
            return TlsOffer::TrustNewCertificate;
        default:
            return TlsOffer::None; // expired, or no handshake: nothing the user can trust
        }
    }
    const bool downgrade = report.notOffered && wasOffered && TlsModes::fromText(mode) == TlsMode::WhenOffered;
    return downgrade ? TlsOffer::ConnectWithoutEncryption : TlsOffer::None;
}

QString tlsTestNote(const TlsReport& report)
{
    if (report.encrypted && report.outcome) {
        return QStringLiteral("🔒 Encrypted: %1, certificate %2")
            .arg(report.outcome->protocol, report.outcome->trust == TlsOutcome::Trust::ByPin
                                               ? QStringLiteral("trusted by its fingerprint")
                                               : QStringLiteral("verified by a CA"));
    }
    if (report.notOffered) {
        return QStringLiteral("Not encrypted: the server offers no TLS");
    }
    return {};
}

QString certificateText(const TlsCertificate& certificate)
{
    const auto date = [](const QDateTime& time) {
        return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
    };
    return QStringLiteral("Subject: %1\nIssuer: %2\nValid: %3 to %4\nSHA-256: %5")
        .arg(certificate.subject, certificate.issuer, date(certificate.notBefore), date(certificate.notAfter),
             fingerprintForDisplay(certificate.sha256));
}

QString keychainErrorMessage(const QString& errorDescription)
{
    return QStringLiteral("Failed to save credentials to %1. Please check %2.\n\nError: ")
               .arg(PlatformTexts::keyringName(), PlatformTexts::keyringHint()) +
           errorDescription;
}

} // namespace ServerForms
