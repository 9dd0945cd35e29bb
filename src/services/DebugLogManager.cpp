/*
 * Builds a plain-text support report and posts a report to the build's address. generateDebugLog
 * joins the sections in order; while it reads settings, channels and servers it also gathers their
 * secrets in one list, and at the end it takes these out of the whole text. What it needs of the
 * model's records is read or copied before the first connection test waits. submitDebugLog is a
 * separate step: it sends the text it is given and reports failure by throwing.
 */
#include "services/DebugLogManager.h"

#include "core/BuildInfo.h"
#include "core/Log.h"
#include "core/PlatformTexts.h"
#include "core/ReportText.h"
#include "model/AlertChannel.h"
#include "model/AppSettings.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "model/ShutdownRule.h"
#include "services/HeartbeatManager.h"
#include "services/HistoryText.h"
#include "services/ServerEndpoint.h"
#include "services/ServerTls.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QSysInfo>
#include <QUrlQuery>

namespace {

// Printed where a section knows that a secret would stand. Copies that turn up elsewhere, as in a
// server's answer, are left to redactSecrets at the end.
const QString redacted = QStringLiteral("***REDACTED***");

QString doubleRule()
{
    return QString(47, QChar(0x2550)); // ═
}

QString heavyRule()
{
    return QString(45, QChar(0x2501)); // ━
}

// The frame is 45 wide inside: one blank and the title padded to 44. A longer title is not cut and
// would push the right edge out.
QString box(const QString& title)
{
    const QString line(45, QChar(0x2500)); // ─
    return QStringLiteral("┌") + line + QStringLiteral("┐\n") + QStringLiteral("│ ") + title.leftJustified(44) +
           QStringLiteral("│\n") + QStringLiteral("└") + line + QStringLiteral("┘\n");
}

QString line(const QString& label, const QString& value)
{
    return label + value + QLatin1Char('\n');
}

// Numbers have to be passed as text: an int or a char pointer would convert to bool and land here,
// printed as a yes-or-no value instead of itself.
QString line(const QString& label, bool value)
{
    return line(label, ReportText::boolean(value));
}

// What the report needs of a server, copied before anything waits: the record may be edited or
// deleted while the tests run.
struct ServerFacts
{
    // The account and not the password: the credentials are looked up when the server's test
    // starts.
    QString keyringAccount;
    QString name;
    QString host;
    // As stored, so it may be no valid port; it is checked before it is narrowed to 16 bits.
    int port;
    QString upsName;
    bool powersThisComputer = false;
    TlsPolicy tls;
};

// Steps over a high surrogate followed by a low one as a pair and stops at a surrogate left alone.
// D83D DE00 passes; D83D at the end of the text, or DE00 without a partner before it, does not.
bool hasUnpairedSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return true;
        }
    }
    return false;
}

} // namespace

// The status matters for badServerResponse alone. There 0 stands for an answer without an HTTP
// status and gets a sentence of its own.
ReportSubmissionError::ReportSubmissionError(Case errorCase, int status) : case_(errorCase)
{
    switch (errorCase) {
    case Case::noEndpoint:
        setDescription(QStringLiteral("No report address is set in this build of Orvik, so nothing was sent. "
                                      "Use \"Save Report…\" and attach the file to your bug report instead."));
        break;
    case Case::badURL:
        setDescription(QStringLiteral("The report address of this build is not a valid URL."));
        break;
    case Case::cannotEncode:
        setDescription(QStringLiteral("The report could not be encoded for sending."));
        break;
    case Case::badServerResponse:
        setDescription(status > 0 ? QStringLiteral("The report server answered with HTTP status %1.").arg(status)
                                  : QStringLiteral("The report server did not answer with an HTTP response."));
        break;
    }
}

// An empty endpoint is accepted here; submitDebugLog is what turns it into an error, so a report
// can still be generated without one.
DebugLogManager::DebugLogManager(ModelContext& context, KeychainManager& keychain, HttpClient& http, Clock& clock,
                                 QString endpoint)
    : context_(context), keychain_(keychain), http_(http), clock_(clock), endpoint_(std::move(endpoint))
{}

// Everything up to the connection tests runs without suspending, so the record pointers stay
// usable until then. After the first co_await just the ServerFacts copies may be used. A new
// section that reads records belongs before the tests, and a section that meets a secret has to
// add it to the list before the text is redacted at the end.
QCoro::Task<QString> DebugLogManager::generateDebugLog(DebugReportOptions options)
{
    // Every password and the token, to be taken out of whatever a server or an error says; and
    // the names the user chose to leave out.
    QStringList secrets;
    QStringList names;
    QString report = doubleRule() + QStringLiteral("\nOrvik Debug Log\n") + doubleRule() + QLatin1Char('\n');
    report += line(QStringLiteral("Generated: "), ReportText::longDateTime(clock_.now()));

    report += QLatin1Char('\n') + box(QStringLiteral("Application Information"));
    report += line(QStringLiteral("App Version: "),
                   BuildInfo::version() + QStringLiteral(" (Build ") + BuildInfo::buildNumber() + QLatin1Char(')'));
    report += line(QStringLiteral("OS Version: "), QSysInfo::prettyProductName());
    report += line(QStringLiteral("System Name: "), QHostInfo::localHostName());
    // The name is still written above; it is replaced in the finished text, which also covers the
    // places where logs or servers repeat it.
    if (options.leaveOutNames) {
        names << QHostInfo::localHostName();
    }

    // Records are read from the context in memory, so this fetch cannot fail.
    const QList<NUTServer*> servers = context_.fetch<NUTServer>({}, ModelContext::byName<NUTServer>(true));
    const auto enabledCount =
        std::count_if(servers.cbegin(), servers.cend(), [](const NUTServer* server) { return server->isEnabled(); });
    report += QStringLiteral("Total Servers: %1 (Enabled: %2)\n").arg(servers.size()).arg(enabledCount);

    report += QStringLiteral("\n\n") + box(QStringLiteral("Application Settings"));
    report += settingsSection();
    // Gathered even when the push is switched off, because a log line may still quote the token.
    if (const AppSettings* settings = context_.settingsRecord()) {
        if (const auto token = settings->tolvexToken()) {
            secrets << *token;
        }
    }

    report += QStringLiteral("\n\n") + box(QStringLiteral("Alert Channels"));
    report += channelSection(secrets);

    report += QStringLiteral("\n\n") + box(QStringLiteral("Server Configurations"));
    // Adds the stored passwords to the list besides returning its text.
    report += serverSection(servers, secrets);
    // User names of disabled servers are gathered too, as serverSection prints them all.
    if (options.leaveOutNames) {
        for (const NUTServer* server : servers) {
            if (const auto credentials = keychain_.retrieveCredentials(server->keyringAccount());
                credentials && credentials->username) {
                names << *credentials->username;
            }
        }
    }

    report += QStringLiteral("\n\n") + box(QStringLiteral("Shutdown Rules"));
    report += rulesSection(servers);

    report += QStringLiteral("\n\n") + box(QStringLiteral("Recent Events"));
    report += recentEventsSection();

    // The last use of the server records: from here on the loop works on copies.
    QList<ServerFacts> enabled;
    for (const NUTServer* server : servers) {
        if (server->isEnabled() && !server->isUPower()) { // a UPower device has no server to test
            enabled.append({server->keyringAccount(), server->name(), server->host(), server->port(), server->upsName(),
                            server->powersThisComputer(), tlsPolicyOf(*server)});
        }
    }
    report += QStringLiteral("\n\n") + box(QStringLiteral("Server Connection Tests"));
    int number = 0;
    for (const ServerFacts& server : std::as_const(enabled)) {
        report += QLatin1Char('\n') + heavyRule() + QLatin1Char('\n');
        report += QStringLiteral("Testing Server #%1: %2\n").arg(++number).arg(server.name);
        report += heavyRule() + QLatin1Char('\n');

        // Read again for each test, since earlier tests may have taken a while and the stored
        // password can have changed meanwhile. The one used here goes into the list as well, next
        // to the one serverSection saw.
        const std::optional<KeychainManager::Credentials> credentials =
            keychain_.retrieveCredentials(server.keyringAccount);
        std::optional<QString> username = credentials ? credentials->username : std::nullopt;
        std::optional<QString> password = credentials ? credentials->password : std::nullopt;
        if (password) {
            secrets << *password;
        }
        // The cast to quint16 below would turn 65537 into 1 and test the wrong port. A bad port is
        // noted in the report and the loop goes on with the next server.
        if (!ServerEndpoints::isTcpPort(server.port)) {
            report += QStringLiteral("✗ ") + ServerEndpoints::invalidPortText(server.port) + QLatin1Char('\n');
            continue;
        }
        NUTClient client(server.host, quint16(server.port), server.upsName, username, password, timing_);
        // The clock, the login choice and the TLS policy are set before the analysis starts, so
        // the test follows the server's own settings.
        client.setClock(clock_);
        client.setLogsIn(server.powersThisComputer);
        client.setTlsPolicy(server.tls);
        // Measures the time that really passes, independent of clock_.
        QElapsedTimer elapsed;
        elapsed.start();
        // Stays empty when the analysis throws, which selects the failure text below. One server's
        // error therefore does not end the report.
        std::optional<QString> analysis;
        QString failure;
        try {
            analysis = co_await client.debugConnectionAnalysis();
        } catch (const Error& error) {
            failure = error.localizedDescription();
        }
        // 1234 ms are written as "1.23".
        const QString seconds = QString::asprintf("%.2f", double(elapsed.elapsed()) / 1000.0);
        if (analysis) {
            // A test that failed on the way (refused login, no such UPS) is not a completed connection.
            static const QRegularExpression failedStep(QStringLiteral("^✗ "), QRegularExpression::MultilineOption);
            report += *analysis +
                      (analysis->contains(failedStep) ? QStringLiteral("\n✗ Connection test failed in ")
                                                      : QStringLiteral("\n✓ Connection completed in ")) +
                      seconds + QStringLiteral(" seconds");
        } else {
            report += QStringLiteral("✗ Connection failed after ") + seconds + QStringLiteral(" seconds\n");
            report += QStringLiteral("Error: ") + failure;
        }
        // Reached after a success and after an error alike, so the connection does not stay open
        // while the next server is tested.
        client.disconnect();
    }

    // Read last, so the tests above are in it too.
    const QStringList logLines = recentLogLines();
    report += QStringLiteral("\n\n") + box(QStringLiteral("Recent Log Lines"));
    report += QStringLiteral("The last %1 lines:\n").arg(logLines.size()) + logLines.join(QLatin1Char('\n')) +
              QLatin1Char('\n');

    report += QStringLiteral("\n\n") + doubleRule() + QStringLiteral("\nEnd of Debug Log\n") + doubleRule() +
              QLatin1Char('\n');
    // A server may echo a password, an error text may quote the token: none of it stays. Names
    // go as whole words only, so a short user name does not eat into other words.
    report = redactSecrets(report, secrets);
    // Names come after the secrets: a user name that is part of a password would otherwise be
    // replaced first, and the rest of the password would no longer match.
    for (const QString& name : std::as_const(names)) {
        if (!name.isEmpty()) {
            // For the name "ups", the word alone and "ups." at the end of a sentence are replaced,
            // while "ups.status", "my-ups" and "upsd" stay. The name is escaped so that a dot in
            // it matches just a dot.
            const QRegularExpression word(QStringLiteral("(?<![\\w.-])") + QRegularExpression::escape(name) +
                                          QStringLiteral("(?![\\w-]|\\.\\w)"));
            report.replace(word, QStringLiteral("<left out>"));
        }
    }
    co_return report;
}

// A missing history, an empty one and an unreadable one each give a sentence in place of the
// events, so the rest of the report is still made.
QString DebugLogManager::recentEventsSection() const
{
    if (!history_) {
        return QStringLiteral("History not available") +
               (historyUnavailable_.isEmpty() ? QString() : QStringLiteral(": ") + historyUnavailable_) +
               QLatin1Char('\n');
    }
    try {
        const QDateTime now = clock_.now();
        // The end lies a minute ahead of now, so an event stamped this very moment or slightly
        // later is still included.
        QList<HistoryEvent> events =
            history_->events({}, now.addSecs(-HistoryStore::retentionSeconds), now.addSecs(60), recentEventCount);
        if (events.isEmpty()) {
            return QStringLiteral("No events recorded yet\n");
        }
        std::reverse(events.begin(), events.end()); // oldest first, as a log reads
        return QStringLiteral("The last %1 events (UTC):\n").arg(events.size()) + eventsText(events);
    } catch (const HistoryError& error) {
        return QStringLiteral("History not readable: ") + error.localizedDescription() + QLatin1Char('\n');
    }
}

// The details of the push and of the heartbeat are printed just when these are switched on.
// Without a settings record the section is a single notice.
QString DebugLogManager::settingsSection() const
{
    const AppSettings* record = context_.settingsRecord();
    if (!record) {
        return QStringLiteral("⚠️ No settings found");
    }
    const AppSettings& s = *record;
    QString text;
    text += line(QStringLiteral("Launch at Login: "), s.launchAtLogin());
    text += line(QStringLiteral("Show Status Change Notifications: "), s.showStatusChangeNotifications());
    text += line(PlatformTexts::showInTaskBar() + QStringLiteral(": "), s.showDockIcon());
    text +=
        line(QStringLiteral("Refresh Interval: "), QString::number(s.refreshInterval()) + QStringLiteral(" seconds"));
    text += line(QStringLiteral("Play Sound on Trigger: "), s.playSoundOnTrigger());
    text += line(QStringLiteral("Force Shutdown When Needed: "), s.forceShutdownWhenNeeded());
    text += line(QStringLiteral("Power Supplies That Must Stay Safe: "), QString::number(s.neededSupplies()));
    text += QLatin1Char('\n');
    text += line(QStringLiteral("Tolvex Push Enabled: "), s.enableTolvexPush());
    if (s.enableTolvexPush()) {
        // The mark is printed whether or not a token is stored.
        text += line(QStringLiteral("Tolvex Token: "), redacted);
        text += line(QStringLiteral("Tolvex Target ID: "), s.tolvexDeviceId().value_or(QStringLiteral("none")));
        text += line(QStringLiteral("Tolvex Icon URL: "), s.tolvexIconUrl().value_or(QStringLiteral("default")));
        text += line(QStringLiteral("Tolvex Group Type: "), s.tolvexGroupType().value_or(QStringLiteral("none")));
        text += line(QStringLiteral("Notify on Power Failure: "), s.notifyOnPowerFailure());
        text += line(QStringLiteral("Notify on Power Restored: "), s.notifyOnPowerRestored());
        text += line(QStringLiteral("Notify on Low Battery: "), s.notifyOnLowBattery());
        text += line(QStringLiteral("Notify on Server Disconnect: "), s.notifyOnServerDisconnect());
        text += line(QStringLiteral("Notify on Server Reconnect: "), s.notifyOnServerReconnect());
        text += line(QStringLiteral("Notify on Forced Shutdown: "), s.notifyOnForcedShutdown());
    }
    text += QLatin1Char('\n');
    text += line(QStringLiteral("Heartbeat Enabled: "), s.enableHeartbeat());
    // A missing address is printed as "none", so a heartbeat that is on but has no address can be
    // seen.
    if (s.enableHeartbeat()) {
        // Monitor URLs carry their token in the path or query: only scheme and host are shown.
        const QString url =
            s.heartbeatURL() ? HeartbeatManager::redactedUrlText(*s.heartbeatURL()) : QStringLiteral("none");
        text += line(QStringLiteral("Heartbeat URL: "), url);
        text += line(QStringLiteral("Heartbeat Interval: "),
                     QString::number(s.heartbeatIntervalMinutes()) + QStringLiteral(" minutes"));
    }
    return text;
}

// Each channel by its name and kind, where it sends (the web channels' scheme and host only), its
// events and what it still holds; its secrets are read only to be taken out of the report.
QString DebugLogManager::channelSection(QStringList& secrets) const
{
    const QList<AlertChannel> channels = channelsOf(context_.settingsRecord());
    if (channels.isEmpty()) {
        return QStringLiteral("None\n");
    }
    // Undelivered alerts counted by channel. A channel without an entry has none.
    QHash<QUuid, int> waiting;
    // Without a history, or when its queue cannot be read, the channels are still listed; the
    // counts are an extra that must not stop the report.
    if (history_) {
        try {
            for (const QueuedAlert& alert : history_->queuedAlerts()) {
                // operator[] starts a channel's count at 0 the first time it is met.
                waiting[alert.channelId] += 1;
            }
        } catch (const HistoryError&) {
        }
    }
    QString text;
    for (const AlertChannel& channel : channels) {
        // Done for switched-off channels too, since an older log line can still hold their
        // secrets.
        secrets << storedSecret(keychain_, channel).secrets();
        text += QStringLiteral("%1 (%2): %3\n")
                    .arg(channel.name, AlertChannel::kindLabel(channel.kind),
                         channel.enabled ? QStringLiteral("enabled") : QStringLiteral("off"));
        QString where;
        // What is shown depends on where the kind keeps its address: ntfy and Gotify have it in
        // the record, a webhook's is in the keyring and is just mentioned, and e-mail shows its
        // host, port and kind of encryption.
        switch (channel.kind) {
        case AlertChannel::Kind::ntfy:
        case AlertChannel::Kind::gotify:
            where = HeartbeatManager::redactedUrlText(channel.url);
            break;
        case AlertChannel::Kind::webhook:
            where = channel.method + QStringLiteral(" to an address kept in the keyring");
            break;
        case AlertChannel::Kind::email:
            where = QStringLiteral("%1:%2 (%3)")
                        .arg(channel.smtpHost)
                        .arg(channel.smtpPort)
                        .arg(channel.security == AlertChannel::MailSecurity::implicitTls ? QStringLiteral("TLS")
                                                                                         : QStringLiteral("STARTTLS"));
            break;
        }
        text += line(QStringLiteral("  Sends to: "), where);
        QStringList events;
        for (AlertEvent event : AlertEvents::routable()) {
            // Critical events are listed even when the channel's own selection lacks them.
            if (channel.events.contains(event) || AlertEvents::isCritical(event)) {
                events << AlertEvents::key(event);
            }
        }
        text += line(QStringLiteral("  Events: "), events.join(QStringLiteral(", ")));
        // The times appear only with quiet hours on, so stored but unused times do not mislead a
        // reader.
        if (channel.quietHours) {
            text += line(QStringLiteral("  Quiet Hours: "), channel.quietFrom.toString(QStringLiteral("HH:mm")) +
                                                                QStringLiteral("-") +
                                                                channel.quietTo.toString(QStringLiteral("HH:mm")));
        }
        // value() gives 0 for a channel that has nothing waiting.
        text += line(QStringLiteral("  Undelivered: "), QString::number(waiting.value(channel.id)));
    }
    return text;
}

// Lists disabled servers as well, so their passwords also reach the list of secrets; the
// connection tests would not add them.
QString DebugLogManager::serverSection(const QList<NUTServer*>& servers, QStringList& secrets) const
{
    QString text;
    int number = 0;
    for (const NUTServer* server : servers) {
        const std::optional<KeychainManager::Credentials> credentials =
            keychain_.retrieveCredentials(server->keyringAccount());
        // No stored credentials and credentials without a user name or password come to the same:
        // an empty optional, printed as "none".
        const std::optional<QString> username = credentials ? credentials->username : std::nullopt;
        const std::optional<QString> password = credentials ? credentials->password : std::nullopt;
        if (password) {
            secrets << *password;
        }
        text += QStringLiteral("\nServer #%1: %2\n").arg(++number).arg(server->name());
        text += line(QStringLiteral("  Enabled: "), server->isEnabled());
        // A UPower device is named by its device instead of a host and port.
        if (server->isUPower()) {
            text += line(QStringLiteral("  Source: "), QStringLiteral("UPower device of this computer, ") +
                                                           server->upowerDevice().value_or(QStringLiteral("none")));
        } else {
            text += line(QStringLiteral("  Host: "), server->host());
            text += line(QStringLiteral("  Port: "), QString::number(server->port()));
        }
        text += line(QStringLiteral("  UPS Name: "), server->upsName());
        text += line(QStringLiteral("  Powers This Computer: "), server->powersThisComputer());
        // The number of supplies is shown just for a server that powers this computer.
        if (server->powersThisComputer()) {
            text += line(QStringLiteral("  Power Supplies Fed: "), QString::number(server->powerValue()));
        }
        text += line(QStringLiteral("  TLS: "), server->tlsMode());
        if (server->tlsCAFile()) {
            text += line(QStringLiteral("  TLS CA File: "), *server->tlsCAFile());
        }
        if (server->tlsPinnedSHA256()) {
            text +=
                line(QStringLiteral("  TLS Trusted Certificate: "), fingerprintForDisplay(*server->tlsPinnedSHA256()));
        }
        text += line(QStringLiteral("  Username: "), username.value_or(QStringLiteral("none")));
        // Tells whether a password is stored without giving it away, which helps when a login is
        // refused.
        text += line(QStringLiteral("  Password: "), password ? redacted : QStringLiteral("none"));
    }
    return text;
}

// The numbers run on across the servers: if the first has two rules, the second one's first is
// Rule #3. A count still at 0 at the end means that no server has a rule.
QString DebugLogManager::rulesSection(const QList<NUTServer*>& servers) const
{
    QString text;
    int number = 0;
    for (const NUTServer* server : servers) {
        for (const ShutdownRule* rule : server->shutdownRules()) {
            text += QStringLiteral("\nRule #%1: %2\n").arg(++number).arg(rule->name());
            text += line(QStringLiteral("  Server: "), server->name());
            text += line(QStringLiteral("  Enabled: "), rule->isEnabled());
            // Put together from up to three parts: the type, the operator with its threshold, and
            // a second threshold given as minutes of runtime. A part whose value is missing is
            // left out.
            QString condition = rawValue(rule->conditionType());
            if (rule->thresholdValue()) {
                condition += QStringLiteral(" %1 %2").arg(rawValue(rule->comparisonOperator()),
                                                          ReportText::number(*rule->thresholdValue()));
            }
            if (rule->secondaryThresholdValue()) {
                condition +=
                    QStringLiteral(", runtime %1 min").arg(ReportText::number(*rule->secondaryThresholdValue()));
            }
            text += line(QStringLiteral("  Condition: "), condition);
            text +=
                line(QStringLiteral("  Held For: "), QString::number(rule->minimumDuration()) + QStringLiteral(" s"));
            text += line(QStringLiteral("  Action: "), rawValue(rule->action()));
            // The stored delay is printed for the delayed shutdown alone; for other actions the
            // line would suggest a wait that the report does not tie to them.
            if (rule->action() == ShutdownAction::shutdownDelayed) {
                text += line(QStringLiteral("  Delay: "), QString::number(rule->delaySeconds()) + QStringLiteral(" s"));
            }
            if (rule->scriptPath()) {
                text += line(QStringLiteral("  Script: "), *rule->scriptPath());
            }
            text += line(QStringLiteral("  Notification: "), rule->showNotification());
            if (rule->lastTriggeredAt()) {
                text += line(QStringLiteral("  Last Run: "), ReportText::shortDateTime(*rule->lastTriggeredAt()));
            }
        }
    }
    return number == 0 ? QStringLiteral("No shutdown rules\n") : text;
}

// Checks the address and the encoding before it sends, so these errors are thrown with nothing
// transmitted. Errors of the HTTP client pass through to the caller unchanged. The report goes out
// as it is given: secrets are taken out in generateDebugLog, not here.
QCoro::Task<QString> DebugLogManager::submitDebugLog(QString email, QString concern, QString report)
{
    if (endpoint_.trimmed().isEmpty()) {
        throw ReportSubmissionError::noEndpoint();
    }
    // Strict parsing refuses a malformed address instead of repairing it, so the report cannot go
    // to a guessed one.
    const QUrl url(endpoint_, QUrl::StrictMode);
    // A relative address such as "reports/new" can be valid for QUrl but names no server; the host
    // is asked for separately because an address may have a scheme and still no host.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        throw ReportSubmissionError::badURL();
    }
    // In UTC, so the receiver need not know the sender's time zone.
    const QString timestamp = clock_.now().toUTC().toString(Qt::ISODate);
    const QList<QPair<QString, QString>> fields{{QStringLiteral("email"), email},
                                                {QStringLiteral("concern"), concern},
                                                {QStringLiteral("log"), report},
                                                {QStringLiteral("timestamp"), timestamp}};
    QByteArray body;
    for (const auto& [name, value] : fields) {
        // Half a surrogate pair cannot be written as UTF-8. Every byte but the unreserved
        // characters is percent-encoded, "+" and "&" included, so any form reader gets the text back.
        if (hasUnpairedSurrogate(value)) {
            throw ReportSubmissionError::cannotEncode();
        }
        const QByteArray encoded = value.toUtf8();
        if (!body.isEmpty()) {
            body += '&';
        }
        // "a+b c" is sent as "a%2Bb%20c". The field names are plain ASCII words and need no
        // encoding.
        body += name.toLatin1() + '=' + encoded.toPercentEncoding();
    }

    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.body = body;
    request.timeoutMs = 60000;
    const HttpResponse response = co_await http_.send(request);
    // An answer without a status is passed on as 0, which gives the "did not answer with an HTTP
    // response" text; a 404 is named by its number.
    if (!response.statusCode || *response.statusCode < 200 || *response.statusCode > 299) {
        throw ReportSubmissionError::badServerResponse(response.statusCode.value_or(0));
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Has to be a QString and not auto: the decoder converts when its result is turned into a
    // string, and hasError() below is meaningful after that.
    const QString answer = decoder.decode(response.body);
    // An answer that is not UTF-8 is just not logged; the report was accepted, so the submission
    // still counts as successful.
    if (!decoder.hasError()) {
        logLine(QStringLiteral("Webhook response: ") + logExcerpt(answer));
    }
    co_return QStringLiteral("Debug log submitted successfully! We'll be in touch at ") + email +
        QStringLiteral(" if needed.");
}
