#pragma once

#include <optional>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTime>
#include <QUuid>

// What a channel can be told of: the monitor's events, rule outcomes, and Orvik's own start and
// stop. The keys are stored; the order is the order the settings list them in.
enum class AlertEvent {
    powerFailure,
    powerRestored,
    lowBattery,
    replaceBattery,
    overload,
    forcedShutdown,
    shutdownInProgress,
    serverDisconnected,
    serverReconnected,
    ruleAction,
    orvikStarted,
    orvikStopped,
    test,
};

namespace AlertEvents {
// Every event a channel can route, in the settings' order (the test is not routed: it always goes).
const QList<AlertEvent>& routable();
QString key(AlertEvent event);
std::optional<AlertEvent> fromKey(const QString& key);
// "Power failure": how the settings and the log name it.
QString label(AlertEvent event);
// Forced shutdown, critical battery and a shutdown in progress: sent by every enabled channel,
// quiet hours or not.
bool isCritical(AlertEvent event);
} // namespace AlertEvents

// One place alerts go besides the desktop and the push service. What is stored here holds no
// secret: tokens, passwords and a webhook's address (which is itself the key to the hook) live in
// the keyring, under `secretAccount()`.
struct AlertChannel
{
    enum class Kind { ntfy, gotify, webhook, email };
    enum class MailSecurity { startTls, implicitTls };

    QUuid id;
    QString name;
    Kind kind = Kind::ntfy;
    bool enabled = true;
    QSet<AlertEvent> events; // routed besides the critical ones, which always go
    bool quietHours = false; // non-critical events are not sent from `quietFrom` to `quietTo`
    QTime quietFrom{22, 0};
    QTime quietTo{7, 0};
    QString caFile; // certificates trusted besides the system's, for a server with its own CA

    // ntfy: the server's address and the topic; Gotify: the server's address.
    QString url;
    QString topic;
    QHash<AlertEvent, int> priorities; // ntfy, 1 (min) to 5 (max); unset: priority()'s default

    // Webhook: the method and the body; the header named here carries the secret token.
    QString method = QStringLiteral("POST");
    QString bodyTemplate;
    QString headerName;

    // E-mail.
    QString smtpHost;
    int smtpPort = 587;
    MailSecurity security = MailSecurity::startTls;
    QString smtpUser;
    QString mailFrom;
    QString mailTo; // addresses separated by commas

    static AlertChannel make(Kind kind, const QString& name);
    static QString kindKey(Kind kind);
    static std::optional<Kind> kindFromKey(const QString& key);
    // "ntfy", "Gotify", "Webhook", "E-mail".
    static QString kindLabel(Kind kind);

    // The keyring account of the channel's secret.
    QString secretAccount() const;
    // Whether the channel sends `event` at `localTime`: critical events always, the test always,
    // others when routed and outside the quiet hours.
    bool sends(AlertEvent event, const QTime& localTime) const;
    bool isQuietAt(const QTime& localTime) const;
    int priority(AlertEvent event) const;
    // The recipients, trimmed, empty ones left out.
    QStringList recipients() const;

    // Why the channel cannot send as it is, in words; empty when it can. `secret` is what the
    // keyring holds for it.
    QString problem(const struct AlertChannelSecret& secret) const;

    bool operator==(const AlertChannel&) const = default;
};

// The webhook body when the user has written none: every field of the event.
QString defaultWebhookTemplate();
// The placeholders a webhook body may use, as "{server}".
QStringList webhookPlaceholders();

// What the keyring holds for a channel, as one JSON object.
struct AlertChannelSecret
{
    QString token;    // ntfy access token, Gotify application token, webhook header value
    QString password; // SMTP
    QString url;      // the webhook's address

    QByteArray toJson() const;
    static AlertChannelSecret fromJson(const QByteArray& json);
    bool isEmpty() const { return token.isEmpty() && password.isEmpty() && url.isEmpty(); }
    // The texts to take out of anything said about this channel.
    QStringList secrets() const;
    bool operator==(const AlertChannelSecret&) const = default;
};

class AppSettings;
class KeychainManager;
// The channels the settings record holds; none without a record.
QList<AlertChannel> channelsOf(const AppSettings* settings);
// The secret the keyring holds for `channel`; empty when there is none or it cannot be read.
AlertChannelSecret storedSecret(KeychainManager& keychain, const AlertChannel& channel);

// The channels as the settings record stores them: a JSON array. Unknown kinds and events are left
// out of what is read; a text that is not such an array reads as no channel.
QString channelsToJson(const QList<AlertChannel>& channels);
QList<AlertChannel> channelsFromJson(const QString& json);
