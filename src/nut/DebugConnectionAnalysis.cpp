// The connection analysis of the diagnostic report: what the client sends, what the server
// answers, and what the client makes of it, step by step.

#include "core/ReportText.h"
#include "nut/NUTClient.h"
#include "nut/StatusWords.h"

#include <QRegularExpression>

namespace {

// Ends in a newline, so text can follow an opening fence directly; callers add a newline after the
// reply so that the closing fence starts its own line.
const QString fence = QStringLiteral("```\n");

QString errorType(const Error& error)
{
    return error.category();
}

// The unit is joined only to a value that exists, so a missing reading is a bare N/A without a
// percent sign or volt.
QString orNA(const std::optional<double>& value, const QString& unit = {})
{
    return value ? ReportText::number(*value) + unit : QStringLiteral("N/A");
}

QString orNA(const std::optional<QString>& value)
{
    return value ? *value : QStringLiteral("N/A");
}

// Formats the status it is given and asks the server nothing. The analysis passes the client's
// stored status, so these values need not match the LIST VAR reply printed just above them.
QString statusText(const std::optional<UPSStatus>& status)
{
    QString log = QStringLiteral("─── Current Status (Parsed) ───\n");
    if (!status) {
        return log + QStringLiteral("No status available\n");
    }
    // Seconds are kept as reported and minutes are rounded to one decimal: 90 gives "90 seconds
    // (1.5 minutes)".
    const QString runtime = status->batteryRuntime()
                                ? QStringLiteral("%1 seconds (%2 minutes)")
                                      .arg(*status->batteryRuntime())
                                      .arg(QString::asprintf("%.1f", double(*status->batteryRuntime()) / 60.0))
                                : QStringLiteral("N/A");
    // The flag lines are worked out from the same raw text that the UPS Status line prints, so a
    // reader can check one against the other.
    const QString raw = status->upsStatus().value_or(QString());
    const auto has = [&](const char* flag) { return ReportText::boolean(hasStatusFlag(raw, QLatin1String(flag))); };
    log += QStringLiteral("Battery Charge: ") + orNA(status->batteryCharge(), QStringLiteral("%")) + '\n';
    log += QStringLiteral("Battery Runtime: ") + runtime + '\n';
    log += QStringLiteral("Battery Voltage: ") + orNA(status->batteryVoltage(), QStringLiteral("V")) + '\n';
    log += QStringLiteral("Input Voltage: ") + orNA(status->inputVoltage(), QStringLiteral("V")) + '\n';
    log += QStringLiteral("Input Frequency: ") + orNA(status->inputFrequency(), QStringLiteral("Hz")) + '\n';
    log += QStringLiteral("Output Voltage: ") + orNA(status->outputVoltage(), QStringLiteral("V")) + '\n';
    log += QStringLiteral("Output Frequency: ") + orNA(status->outputFrequency(), QStringLiteral("Hz")) + '\n';
    log += QStringLiteral("UPS Status: ") + orNA(status->upsStatus()) + '\n';
    log += QStringLiteral("  - Is Online: ") + has("OL") + '\n';
    log += QStringLiteral("  - Is On Battery: ") + has("OB") + '\n';
    log += QStringLiteral("  - Is Low Battery: ") + has("LB") + '\n';
    log += QStringLiteral("UPS Load: ") + orNA(status->upsLoad(), QStringLiteral("%")) + '\n';
    log += QStringLiteral("UPS Model: ") + orNA(status->upsModel()) + '\n';
    log += QStringLiteral("UPS Manufacturer: ") + orNA(status->upsManufacturer()) + '\n';
    log += QStringLiteral("Last Updated: ") + ReportText::shortDateTime(status->lastUpdated()) + '\n';
    return log + QLatin1Char('\n');
}

// One more LIST UPS on a connection whose test failed, to show what the server said.
QCoro::Task<QString> rawListUPS(NUTClient& client)
{
    // A failure here becomes text in the report instead of an exception, so a second error on an
    // already failing connection does not end the analysis. The client is held by reference and
    // must outlive the task; the caller awaits it at once.
    try {
        const QString reply = co_await client.sendListCommand(QStringLiteral("LIST UPS"));
        co_return QStringLiteral("Raw response received:\n") + fence + reply + '\n' + fence;
    } catch (const Error& error) {
        co_return QStringLiteral("Could not get raw response: ") + error.localizedDescription() + '\n';
    }
}

} // namespace

// Describes the TLS result of this client's own connection, as text ready to append. It is empty
// when TLS is off or when nothing has been learned yet, so callers add it without a check.
QString NUTClient::tlsSummary() const
{
    if (tlsPolicy_.mode == TlsMode::Off) {
        return {};
    }
    // Without an outcome there are two cases: the server did not offer TLS, which is worth a line,
    // or no result exists, which adds nothing.
    if (!tlsOutcome()) {
        return encryption() == Encryption::NotOffered
                   ? QStringLiteral("TLS: not offered by the server; not encrypted\n")
                   : QString();
    }
    const TlsOutcome& outcome = *tlsOutcome();
    QString text;
    if (outcome.trusted()) {
        text = QStringLiteral("TLS: %1, %2; certificate %3\n")
                   .arg(outcome.protocol, outcome.cipher,
                        outcome.trust == TlsOutcome::Trust::ByPin ? QStringLiteral("trusted by its pinned fingerprint")
                                                                  : QStringLiteral("verified by a CA"));
    } else {
        text = QStringLiteral("TLS refused: ") + outcome.reason + QLatin1Char('\n');
    }
    // Printed for a refused certificate as well as an accepted one, so the fingerprint can be
    // compared in either case. The five values go into one arg call, which replaces all places in
    // a single pass: a "%3" inside a subject stays plain text.
    if (const std::optional<TlsCertificate>& certificate = outcome.certificate) {
        text += QStringLiteral("  Certificate: %1, issued by %2, valid %3 to %4\n  SHA-256: %5\n")
                    .arg(certificate->subject, certificate->issuer, certificate->notBefore.toString(Qt::ISODate),
                         certificate->notAfter.toString(Qt::ISODate), fingerprintForDisplay(certificate->sha256));
    }
    return text;
}

// Runs in two stages. A separate test client connects and lists the UPSes; then this client, on
// its existing connection or a new one, sends LIST VAR and adds its stored status. Failures of the
// server go into the text, while destruction of this object during a wait ends the task with an
// exception and no report.
QCoro::Task<QString> NUTClient::debugConnectionAnalysis()
{
    // The object can be destroyed while the coroutine is suspended, so the host, port and name are
    // copied now and the guarded pointer tells later whether members may still be read.
    QPointer<NUTClient> self(this);
    const QString host = host_;
    const quint16 port = port_;
    const QString upsName = upsName_;
    const QString address = host + QLatin1Char(':') + QString::number(port);
    // To be called after a wait and before the next use of a member. It throws rather than
    // returns, so one call leaves the whole coroutine.
    const auto stillHere = [&self] {
        if (!self) {
            throw NUTClientError::notConnected();
        }
    };

    QString log = QStringLiteral("=== Orvik Debug Log ===\n");
    log += QStringLiteral("Date: ") + ReportText::longDateTime(clock_->now()) + '\n';
    log += QStringLiteral("Host: ") + address + '\n';
    log += QStringLiteral("UPS Name: ") + upsName + '\n';
    // The username is written into the report; for the password, only the test client gets it.
    log += QStringLiteral("Authentication: ") +
           (username_ ? QStringLiteral("Yes (username: %1)").arg(*username_) : QStringLiteral("No")) + '\n';
    log += '\n';

    // The test the servers window makes before adding a server: a second client without a UPS.
    log += QStringLiteral("─── Test Connection (like Add Server dialog) ───\n");
    log += QStringLiteral("Attempting test connection (3 second timeout)...\n");
    // Has a connection of its own, so its failure or its disconnect leaves this client's
    // connection as it was. It shares the credentials, waits and TLS policy, so that the test
    // meets the same conditions.
    NUTClient testClient(host, port, QString(), username_, password_, timing_);
    testClient.setTlsPolicy(tlsPolicy_);
    // Kept for after the try block because C++ does not allow co_await inside a catch handler, and
    // the raw LIST UPS that follows a failure has to be awaited.
    std::optional<QString> testFailure;
    try {
        co_await testClient.connectWithTimeout();
        log += QStringLiteral("✓ Test connection successful\n");
        log += testClient.tlsSummary();
        log += QStringLiteral("\nSending LIST UPS command (with multi-packet handling)...\n");
        const QString reply = co_await testClient.sendListCommand(QStringLiteral("LIST UPS"));
        log += QStringLiteral("Raw response from test connection:\n") + fence + reply + '\n' + fence;
        log += QStringLiteral("\nParsing UPS list...\n");
        const UPSTable devices = parseListUPSReply(reply);
        log += QStringLiteral("✓ Found %1 devices: %2\n")
                   .arg(devices.size())
                   .arg(devices.keys().join(QStringLiteral(", ")));
        for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
            log += QStringLiteral("  - ") + it.key() + QStringLiteral(": ") + it.value() + '\n';
        }
    } catch (const Error& error) {
        testFailure = QStringLiteral("✗ Test connection failed: ") + error.localizedDescription() +
                      QStringLiteral("\n  Error Type: ") + errorType(error) + '\n';
    }
    if (testFailure) {
        log += *testFailure + testClient.tlsSummary();
        // Tells a failure after connecting, such as an error to LIST UPS, from a failure to
        // connect: only the first leaves a connection on which the raw reply can still be fetched.
        if (testClient.isConnected()) {
            log += QStringLiteral("\nAttempting raw LIST UPS despite error...\n");
            log += co_await rawListUPS(testClient);
        }
    }
    testClient.disconnect();
    log += '\n';
    // The waits on the test client are over; isConnected_ is read next.
    stillHere();
    // Both must hold to stop here. If the test failed but this client is still connected, the
    // analysis goes on over that connection, which may show what the test could not.
    if (testFailure && !isConnected_) {
        log += QStringLiteral("\n─── Detailed Connection Analysis ───\n");
        log += QStringLiteral("⚠️ Skipping detailed analysis due to connection failure\n");
        log += QStringLiteral("Please verify server is accessible at ") + address + QStringLiteral("\n\n");
        co_return log;
    }

    log += QStringLiteral("─── Detailed Connection Analysis ───\n");
    if (isConnected_) {
        log += QStringLiteral("Using existing connection.\n\n");
    } else {
        log += QStringLiteral("Establishing new connection for detailed analysis...\n");
        std::optional<QString> connectFailure;
        try {
            co_await connect();
        } catch (const Error& error) {
            connectFailure = error.localizedDescription();
        }
        // Comes before the failure is reported, so a destroyed object ends in the exception
        // whether connect succeeded or threw.
        stillHere();
        if (connectFailure) {
            log += QStringLiteral("✗ Failed to connect: ") + *connectFailure + '\n';
            log += QStringLiteral("  Skipping detailed analysis\n\n");
            co_return log;
        }
        log += QStringLiteral("✓ Connection established for analysis\n");
        // A refused LOGIN does not count as a failed connection: connect has returned normally,
        // and the problem is shown as a warning while the analysis continues.
        if (logsIn_) {
            log += loginProblem_ ? QStringLiteral("⚠️ ") + *loginProblem_ + '\n'
                                 : QStringLiteral("✓ Counted by the server as a protected computer (LOGIN accepted)\n");
        }
        log += '\n';
    }

    // LIST UPS was shown above, from the test connection: each exchange is shown once.
    log += QStringLiteral("─── LIST VAR Command for '") + upsName + QStringLiteral("' ───\n");
    // LIST VAR needs a UPS name, so without one only this step is left out; the status and the
    // disconnect below still follow.
    if (upsName.isEmpty()) {
        log += QStringLiteral("⚠️ No UPS name provided - skipping LIST VAR\n\n");
    } else {
        try {
            const QString command = NutProtocol::commandLine(QStringLiteral("LIST VAR"), QStringList(upsName));
            log += QStringLiteral("Sending command: '") + command + QStringLiteral("'\n");
            const QString reply = co_await sendListCommand(command);
            log += QStringLiteral("Raw Response (length: %1 chars):\n").arg(reply.size()) + reply;
            // Checked before parsing, as an error reply can arrive here as ordinary text and would
            // otherwise be reported as a count of variables.
            if (reply.startsWith(QLatin1String("ERR"))) {
                log += QStringLiteral("\n⚠️ Server returned error for LIST VAR command\n");
                log += QStringLiteral("This might mean:\n");
                log += QStringLiteral("  - The UPS name '") + upsName + QStringLiteral("' is not exactly correct\n");
                log += QStringLiteral("  - Authentication is required but not working\n");
                log += QStringLiteral("  - The server doesn't support LIST VAR for this UPS\n");
                log += '\n';
            } else {
                // The variables themselves are in the raw reply; what the client made of them follows.
                log += QStringLiteral("\nParsed %1 variables\n\n").arg(parseListVarReply(reply).size());
            }
        } catch (const Error& error) {
            // The error stays within this step, so the report still gets its status section.
            log += QStringLiteral("Error: ") + error.localizedDescription() + '\n';
            log += QStringLiteral("Error details: ") + errorType(error) + QStringLiteral(": ") +
                   error.localizedDescription() + '\n';
        }
    }
    // Needed after the LIST VAR wait: both the stored status and disconnect belong to this object.
    stillHere();

    log += statusText(currentStatus_);
    log += QStringLiteral("Disconnecting...\n");
    // Closes the connection even if it was already open before the analysis, so a caller that was
    // using it has to connect again.
    disconnect();
    co_return log;
}
