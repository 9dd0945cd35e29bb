/*
 * Holds the decisions and texts behind the server list and the server editor as free functions
 * that keep no state and touch no widget. row() turns the facts and last status of a server into
 * what its list entry shows. For the editor, a connection test passes through discoveryOutcome()
 * and withRights(), or failureOutcome(), and tlsTestNote() supplies the line on encryption.
 * deviceSection(), canSave() and credentialsComplete() then decide which page is shown and which
 * buttons work.
 */
#include "ui/ServerForms.h"

#include "core/PlatformTexts.h"
#include "core/Readings.h"
#include "nut/StatusWords.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ServerForms)
};
} // namespace

namespace ServerForms {

// Only parses; the range is not checked. ServerEditor::save() and addSeveral() refuse values
// outside 1 to 65535 themselves.
std::optional<qint64> portNumber(const QString& text)
{
    return parseNutInteger(text);
}

namespace {

Tone statusTone(const QString& flags)
{
    // The most serious flag wins, so the order of the checks matters: "OB LB" is red and not
    // orange, and "OL LB" is red although mains power is present.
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
    // The order differs from statusTone(), because the text names the power source before the
    // charge. "OB LB" reads "On Battery" in red; "Low Battery" appears only when neither OL nor OB
    // is set. Flags outside this list are shown as they came.
    if (hasStatusFlag(flags, QLatin1String("FSD"))) {
        return Text::tr("Forced Shutdown");
    }
    if (hasStatusFlag(flags, QLatin1String("OL"))) {
        return Text::tr("Online");
    }
    if (hasStatusFlag(flags, QLatin1String("OB"))) {
        return Text::tr("On Battery");
    }
    if (hasStatusFlag(flags, QLatin1String("LB"))) {
        return Text::tr("Low Battery");
    }
    return flags;
}

} // namespace

// Fills the entry in layers: the address and badges for every server, connection and security
// facts only for an enabled one, and readings only when there is a status. The freshness check
// comes last so that it can override the badge.
Row row(const RowFacts& server, const std::optional<UPSStatus>& status, const Freshness& freshness)
{
    const bool isEnabled = server.isEnabled;
    Row row;
    const QString where = server.thisComputer ? Text::tr("This %1 (UPower)").arg(PlatformWords::computer())
                                              : server.host + QLatin1Char(':') + QString::number(server.port);
    // For example "ups.local:3493 • rack" for a UPS named "rack" on a network server.
    row.address = where + QStringLiteral(" • ") + server.upsName;
    row.disabledBadge = !isEnabled;
    row.powersBadge = server.powersThisComputer;
    if (isEnabled && server.nutTwin) {
        row.nutTwinNote = Text::tr("A NUT driver has taken this UPS from UPower: the NUT server of this %1 "
                                   "serves it as \"%2\".")
                              .arg(PlatformWords::computer(), *server.nutTwin);
    }
    if (isEnabled) {
        row.connectionProblem = server.connectionProblem;
        switch (server.security.kind) {
        case ConnectionSecurity::Kind::Encrypted:
            row.security = QStringLiteral("🔒 ") + server.security.protocol;
            row.securityTone = Tone::Green;
            break;
        case ConnectionSecurity::Kind::NotEncrypted:
            row.security = Text::tr("Not encrypted");
            row.securityTone = Tone::Orange;
            break;
        case ConnectionSecurity::Kind::Available:
            row.security = Text::tr("Encryption available: edit to turn it on");
            row.securityTone = Tone::Blue;
            break;
        case ConnectionSecurity::Kind::Unknown:
        case ConnectionSecurity::Kind::Plain:
            break;
        }
    }
    // A refused login matters only where the server should wait for this computer, so it is left
    // out for other UPSes.
    if (isEnabled && server.powersThisComputer) {
        row.loginProblem = server.loginProblem;
    }
    if (!status) {
        return row;
    }
    row.hasDetails = true;
    if (status->batteryCharge()) {
        row.charge = wholeNumberText(*status->batteryCharge(), QStringLiteral("%"));
    }
    if (status->batteryRuntime()) {
        // From seconds to minutes: 1800 becomes "30m".
        row.runtime = QString::number(*status->batteryRuntime() / 60) + QLatin1Char('m');
    }
    if (status->upsStatus()) {
        row.badge = badgeText(*status->upsStatus());
        row.badgeTone = statusTone(*status->upsStatus());
        // A disabled server keeps the colour of its badge, but its dot is gray.
        row.dot = isEnabled ? row.badgeTone : Tone::Gray;
    }
    if (freshness.state != DataState::Live) {
        // The last status of a lost or silent server is not shown as live.
        row.badge = freshness.state == DataState::Offline ? Text::tr("Offline") : Text::tr("Stale");
        row.badgeTone = Tone::Gray;
        row.dot = Tone::Gray;
        row.updated =
            Text::tr("Updated: ") + QLocale().toString(status->lastUpdated().toLocalTime(), QLocale::ShortFormat);
    }
    return row;
}

QString foundText(qsizetype count)
{
    // %n takes the plural form from the loaded translation. Without one it is merely replaced by
    // the number, which is why a single UPS has its own text.
    return count == 1 ? Text::tr("Found 1 UPS") : Text::tr("Found %n UPSes", nullptr, int(count));
}

DeviceSection deviceSection(bool isNewServer, bool hasDiscoveredDevices, bool hasAvailableDevices)
{
    // A new server has no device to show before a test, and an existing one without a fresh list
    // shows its stored device. All other cases have something to pick from or have passed a
    // discovery.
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
    // Checks presence only, not whether the port is a number. The discovery flag keeps a device
    // name from being saved for a new server that was never tested.
    return !name.isEmpty() && !host.isEmpty() && !port.isEmpty() && !upsName.isEmpty() && hasDiscoveredDevices;
}

QList<std::pair<QString, QString>> pickerEntries(const UPSTable& devices)
{
    QList<std::pair<QString, QString>> entries;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) { // a QMap: sorted by name
        // The label is for reading and the second value for storing: "ups1" described as "Rack"
        // gives "[ups1] Rack" and "ups1".
        entries.append({QLatin1Char('[') + it.key() + QStringLiteral("] ") + it.value(), it.key()});
    }
    return entries;
}

QList<WholeServerRecord> wholeServerRecords(const UPSTable& devices, const QStringList& checked,
                                            const QStringList& taken)
{
    const auto shownName = [&](const QString& upsName) {
        const QString description = devices.value(upsName).trimmed();
        // A missing or blank description falls back to the UPS name.
        return description.isEmpty() ? upsName : description;
    };
    QHash<QString, int> uses;
    for (const QString& upsName : checked) {
        // All uses are counted before any name is built, so the first of two equal descriptions
        // gets its suffix too.
        ++uses[shownName(upsName)];
    }
    QList<WholeServerRecord> records;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) { // in the server's order of names
        if (!checked.contains(it.key())) {
            continue;
        }
        QString name = shownName(it.key());
        // Devices "a" and "b", both described as "Smart-UPS", become "Smart-UPS (a)" and
        // "Smart-UPS (b)". A device "c" without a description stays "c", since adding its own name
        // again would tell nothing new.
        if (name != it.key() && (uses.value(name) > 1 || taken.contains(name))) {
            name += QStringLiteral(" (%1)").arg(it.key());
        }
        records.append({it.key(), name});
    }
    return records;
}

QString addSeveralText(qsizetype checked, qsizetype found)
{
    // One device is added by the ordinary button, so there is no text below two. With three found,
    // three checked gives "Add All 3 UPSes" and two gives "Add 2 UPSes".
    if (checked < 2) {
        return {};
    }
    return checked == found ? Text::tr("Add All %n UPSes", nullptr, int(checked))
                            : Text::tr("Add %n UPSes", nullptr, int(checked));
}

TestOutcome discoveryOutcome(const UPSTable& devices, const QString& currentUpsName)
{
    // A reachable server without devices counts as a failure, as there is nothing to save. The
    // early return also keeps firstKey() from being called on an empty map.
    if (devices.isEmpty()) {
        return {Text::tr("Connected, but no UPS devices found"), false, false, std::nullopt};
    }
    TestOutcome outcome{foundText(devices.size()), true, true, std::nullopt};
    // Only an empty choice is filled, with the first name in sorted order; a device chosen earlier
    // or stored in the record is kept.
    if (currentUpsName.isEmpty()) {
        outcome.preselected = devices.firstKey();
    }
    return outcome;
}

TestOutcome failureOutcome(const QString& errorDescription)
{
    // A client's own connection errors already say "Connection failed: ".
    const QString prefix = Text::tr("Connection failed: ");
    return {errorDescription.startsWith(prefix) ? errorDescription : prefix + errorDescription, false, false,
            std::nullopt};
}

TestOutcome invalidPortOutcome()
{
    return {Text::tr("Invalid port number"), false, false, std::nullopt};
}

TestOutcome withRights(TestOutcome outcome, const std::optional<UserRights>& rights, const QString& username,
                       bool powersThisComputer)
{
    // A failed test has no login to report on, and without rights there is nothing to add.
    if (!outcome.success || !rights) {
        return outcome;
    }
    const QString computer = PlatformWords::computer();
    if (!rights->loggedIn) {
        outcome.text += Text::tr("\nNot logged in: Orvik can watch the UPS, but its server will not wait for "
                                 "this %1 before cutting the power.")
                            .arg(computer);
        return outcome;
    }
    if (!rights->protectedComputer) {
        // upsd says the same for a wrong password and for a user without the right.
        outcome.text += Text::tr("\nThe server refused the login of \"%1\" (it said %2): the user name or "
                                 "password is wrong, or the user may not log in as a monitor (\"upsmon\" in "
                                 "the server's upsd.users).")
                            .arg(username, NutProtocol::quoteForReason(rights->loginRefusal.value_or(QString())));
        if (powersThisComputer) {
            outcome.text += Text::tr(" Until it may, the server will not wait for this %1 before cutting the "
                                     "power.")
                                .arg(computer);
        }
        // Only success is cleared. hasDiscoveredDevices stays true, so the result is shown in red
        // while the devices remain available for saving.
        outcome.success = false;
        return outcome;
    }
    outcome.text += Text::tr("\nLogged in as \"%1\": the server counts this %2 among those the UPS powers. "
                             "Whether the user may change settings or run commands shows when one is tried.")
                        .arg(username, computer);
    return outcome;
}

bool credentialsComplete(bool powersThisComputer, const QString& username, const QString& password)
{
    return !powersThisComputer || (!username.isEmpty() && !password.isEmpty());
}

QStringList tlsModeChoices()
{
    return {TlsModes::text(TlsMode::WhenOffered), TlsModes::text(TlsMode::Required), TlsModes::text(TlsMode::Off)};
}

QString initialTlsMode(const std::optional<QString>& storedMode)
{
    // The stored text is converted to a mode and back, so the result is one of the texts TlsModes
    // itself writes.
    return storedMode ? TlsModes::text(TlsModes::fromText(*storedMode)) : TlsModes::text(TlsMode::WhenOffered);
}

TlsOffer tlsOffer(const TlsReport& report, bool succeeded, const QString& mode, bool wasOffered)
{
    // An offer is made only after a failure. A certificate problem is judged first; a missing TLS
    // offer counts only when there is no handshake outcome.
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
    // Going on without encryption is offered only if the server spoke TLS before and the mode is
    // WhenOffered. With Required the answer is None, so the user has to change the mode first.
    const bool downgrade = report.notOffered && wasOffered && TlsModes::fromText(mode) == TlsMode::WhenOffered;
    return downgrade ? TlsOffer::ConnectWithoutEncryption : TlsOffer::None;
}

QString tlsTestNote(const TlsReport& report)
{
    // Needs both the flag and the outcome, because the text reads the protocol and the trust from
    // the latter. An empty result makes the editor add no line.
    if (report.encrypted && report.outcome) {
        return Text::tr("🔒 Encrypted: %1, certificate %2")
            .arg(report.outcome->protocol, report.outcome->trust == TlsOutcome::Trust::ByPin
                                               ? Text::tr("trusted by its fingerprint")
                                               : Text::tr("verified by a CA"));
    }
    if (report.notOffered) {
        return Text::tr("Not encrypted: the server offers no TLS");
    }
    return {};
}

QString certificateText(const TlsCertificate& certificate)
{
    const auto date = [](const QDateTime& time) {
        return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
    };
    return Text::tr("Subject: %1\nIssuer: %2\nValid: %3 to %4\nSHA-256: %5")
        .arg(certificate.subject, certificate.issuer, date(certificate.notBefore), date(certificate.notAfter),
             fingerprintForDisplay(certificate.sha256));
}

QString keychainErrorMessage(const QString& errorDescription)
{
    // The error text is appended after arg() has run, so percent signs in it are left as they are.
    return Text::tr("Failed to save credentials to %1. Please check %2.\n\nError: ")
               .arg(PlatformWords::keyringName(), PlatformWords::keyringHint()) +
           errorDescription;
}

} // namespace ServerForms
