#pragma once

#include "monitor/DataFreshness.h"
#include "monitor/MonitorAccess.h"
#include "nut/NutProtocol.h"
#include "nut/UPSStatus.h"
#include "ui/Tone.h"

#include <optional>
#include <QString>
#include <QStringList>

// The servers window's rules, worked out without widgets.
namespace ServerForms {

// The port field as a number: an optional sign and decimal digits only, fitting in 64 bits
// (" 3493" and "" are not numbers). No range check: the connection test reports a bad port.
std::optional<qint64> portNumber(const QString& text);

// What a row of the servers list shows.
struct Row
{
    Tone dot = Tone::Gray;
    QString address; // "host:port • ups", or "This computer • ups"
    bool disabledBadge = false;
    bool powersBadge = false;            // "Powers this computer"
    std::optional<QString> loginProblem; // why the server does not count this computer
    bool hasDetails = false;             // the monitor holds a status for the server
    std::optional<QString> charge;       // "99%"
    std::optional<QString> runtime;      // "0m"
    std::optional<QString> badge;        // "Online", "On Battery", "Offline", ...
    Tone badgeTone = Tone::Gray;
    std::optional<QString> updated; // when a status that is not live was taken
    // "🔒 TLSv1.3", "Not encrypted", "Encryption available: edit to turn it on"; none for plain by choice.
    std::optional<QString> security;
    Tone securityTone = Tone::Gray;
    std::optional<QString> connectionProblem; // why connecting fails, while it does
    // A NUT driver took this computer's UPS from UPower: what to say, beside "Switch to NUT".
    std::optional<QString> nutTwinNote;
    bool operator==(const Row&) const = default;
};
struct RowFacts
{
    QString host;
    int port = 0;
    QString upsName;
    bool isEnabled = true;
    bool powersThisComputer = false;
    std::optional<QString> loginProblem;
    ConnectionSecurity security = {};
    std::optional<QString> connectionProblem = {};
    bool thisComputer = false;           // a UPS of this computer's UPower: no host or port to show
    std::optional<QString> nutTwin = {}; // the name this computer's NUT server now serves the UPS under
};
Row row(const RowFacts& server, const std::optional<UPSStatus>& status, const Freshness& freshness);

// The "UPS Device" section of the editor.
enum class DeviceSection { DiscoveryRequired, CurrentDevice, Picker };
DeviceSection deviceSection(bool isNewServer, bool hasDiscoveredDevices, bool hasAvailableDevices);

// Whether Add / Save is possible.
bool canSave(const QString& name, const QString& host, const QString& port, const QString& upsName,
             bool hasDiscoveredDevices);

// The picker's entries: (label "[name] description", name), sorted by name.
QList<std::pair<QString, QString>> pickerEntries(const UPSTable& devices);

// What a finished connection test says and leaves behind.
struct TestOutcome
{
    QString text;
    bool success = false;
    bool hasDiscoveredDevices = false;
    std::optional<QString> preselected; // the UPS name to fill in when none was chosen
};
// "Found 1 UPS", "Found 3 UPSes".
QString foundText(qsizetype count);
// Adding several UPSes of one server at once: one record per checked UPS, named from the server's
// description of it ("Backup UPS"), else from its NUT name; a name that two UPSes share gets the
// NUT name after it ("Rack UPS (rack2)"), and so does one already taken by a record in `taken`.
struct WholeServerRecord
{
    QString upsName;
    QString recordName;
    bool operator==(const WholeServerRecord&) const = default;
};
QList<WholeServerRecord> wholeServerRecords(const UPSTable& devices, const QStringList& checked,
                                            const QStringList& taken = {});
// "Add All 3 UPSes", or "Add 2 UPSes" when some are unchecked; empty when fewer than two are checked.
QString addSeveralText(qsizetype checked, qsizetype found);

TestOutcome discoveryOutcome(const UPSTable& devices, const QString& currentUpsName);
TestOutcome failureOutcome(const QString& errorDescription);
TestOutcome invalidPortOutcome();
// A successful discovery told what the user may do: a line per right, and no success when the
// server accepted nothing of the given login, or refused LOGIN for a UPS that powers this computer.
TestOutcome withRights(TestOutcome outcome, const std::optional<UserRights>& rights, const QString& username,
                       bool powersThisComputer);
// Whether the editor can save: a UPS that powers this computer needs a user name and password.
bool credentialsComplete(bool powersThisComputer, const QString& username, const QString& password);

// The encryption choices of the editor, as stored and shown, in the order offered.
QStringList tlsModeChoices();
// The mode the editor starts with: a new server's is "When offered".
QString initialTlsMode(const std::optional<QString>& storedMode);

// What the editor offers after a connection test, about TLS.
enum class TlsOffer {
    None,
    TrustCertificate,         // an unknown certificate: the user checks it and trusts it
    TrustNewCertificate,      // the pinned certificate was replaced
    ConnectWithoutEncryption, // a server that offered TLS before and does not now
};
TlsOffer tlsOffer(const TlsReport& report, bool succeeded, const QString& mode, bool wasOffered);
// A line under a successful test: "Encrypted: TLSv1.3, certificate verified by a CA", "Not
// encrypted: the server offers no TLS"; empty when TLS is off.
QString tlsTestNote(const TlsReport& report);
// The certificate, as the user checks it before trusting it.
QString certificateText(const TlsCertificate& certificate);

// The message of the alert shown when the keyring refused the credentials.
QString keychainErrorMessage(const QString& errorDescription);

} // namespace ServerForms
