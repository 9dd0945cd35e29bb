/*
 * Turns alert channels into stored text and back, and decides what a channel sends, when, and
 * whether it is set up well enough to send. Two tables tie events and kinds to their stored keys
 * and labels, and the lookups here walk them, so a key is spelled in one place. channelsFromJson()
 * builds channels from the settings text and channelsToJson() writes them again, while the secret
 * half travels separately as an AlertChannelSecret found through secretAccount(). Before sending,
 * problem() needs both halves, because some required fields exist only in the secret.
 */
#include "model/AlertChannel.h"

#include "model/AppSettings.h"
#include "model/KeychainManager.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace {
// The context of the channels' checks in the translations.
struct Text
{
    // Gives the struct a static tr() with the context "AlertChannel", so the free function
    // webAddressProblem() and the member problem() share one context. Changing the name would
    // detach existing translations of these messages.
    Q_DECLARE_TR_FUNCTIONS(AlertChannel)
};
} // namespace

namespace {

// One row per event. `key` goes into stored JSON and `label` is the untranslated source text, so a
// label can be reworded without touching saved settings, but a key cannot.
struct EventName
{
    AlertEvent event;
    const char* key;
    const char* label;
};

// The row order becomes the order of routable() and of the saved event list. A new AlertEvent
// needs a row here: without one it has an empty key and label and cannot be routed.
// QT_TRANSLATE_NOOP only marks the text for extraction; label() translates it later.
constexpr EventName eventNames[] = {
    {AlertEvent::powerFailure, "powerFailure", QT_TRANSLATE_NOOP("AlertEvents", "Power failure")},
    {AlertEvent::powerRestored, "powerRestored", QT_TRANSLATE_NOOP("AlertEvents", "Power restored")},
    {AlertEvent::lowBattery, "lowBattery", QT_TRANSLATE_NOOP("AlertEvents", "Critical battery")},
    {AlertEvent::replaceBattery, "replaceBattery", QT_TRANSLATE_NOOP("AlertEvents", "Battery needs replacing")},
    {AlertEvent::overload, "overload", QT_TRANSLATE_NOOP("AlertEvents", "Overload")},
    {AlertEvent::forcedShutdown, "forcedShutdown", QT_TRANSLATE_NOOP("AlertEvents", "Forced shutdown")},
    {AlertEvent::shutdownInProgress, "shutdownInProgress", QT_TRANSLATE_NOOP("AlertEvents", "Shutdown in progress")},
    {AlertEvent::serverDisconnected, "serverDisconnected", QT_TRANSLATE_NOOP("AlertEvents", "Server disconnected")},
    {AlertEvent::serverReconnected, "serverReconnected", QT_TRANSLATE_NOOP("AlertEvents", "Server reconnected")},
    {AlertEvent::ruleAction, "ruleAction", QT_TRANSLATE_NOOP("AlertEvents", "A rule ran")},
    {AlertEvent::orvikStarted, "orvikStarted", QT_TRANSLATE_NOOP("AlertEvents", "Orvik started")},
    {AlertEvent::orvikStopped, "orvikStopped", QT_TRANSLATE_NOOP("AlertEvents", "Orvik stopped")},
    {AlertEvent::test, "test", QT_TRANSLATE_NOOP("AlertEvents", "Test")},
};

// The same scheme as EventName, for the kinds of channel.
struct KindName
{
    AlertChannel::Kind kind;
    const char* key;
    const char* label;
};

// The keys are stored as a channel's "kind". A stored key that matches no row makes
// channelsFromJson() skip the whole channel, not just that field.
constexpr KindName kindNames[] = {
    {AlertChannel::Kind::ntfy, "ntfy", "ntfy"},
    {AlertChannel::Kind::gotify, "gotify", "Gotify"},
    {AlertChannel::Kind::webhook, "webhook", "Webhook"},
    {AlertChannel::Kind::email, "email", "E-mail"},
};

// A web address Orvik may post to: http or https, a host, and no user name or password in it
// (those belong in the keyring, not in a stored address).
QString webAddressProblem(const QString& text, const QString& what)
{
    // StrictMode makes QUrl report malformed input as invalid, where its default mode would try to
    // repair it and hide the mistake from the user.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (text.trimmed().isEmpty()) {
        return Text::tr("%1 is missing").arg(what);
    }
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
        url.host().isEmpty()) {
        return Text::tr("%1 must be an http:// or https:// address").arg(what);
    }
    if (!url.userInfo().isEmpty()) {
        return Text::tr("%1 must not hold a user name or password: put the token in its field").arg(what);
    }
    return {};
}

bool isMailAddress(const QString& address)
{
    // One address, and nothing that could end an SMTP command or a mail header.
    static const QRegularExpression pattern(
        QStringLiteral("^[^\\s<>(),;:\"@]+@[^\\s<>(),;:\"@]+\\.[^\\s<>(),;:\"@]+$"));
    return pattern.match(address).hasMatch();
}

} // namespace

namespace AlertEvents {

const QList<AlertEvent>& routable()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Leaving the test out here also keeps it out of a new channel's events and out
    // of saved JSON.
    static const QList<AlertEvent> list = [] {
        QList<AlertEvent> events;
        for (const EventName& name : eventNames) {
            if (name.event != AlertEvent::test) {
                events << name.event;
            }
        }
        return events;
    }();
    return list;
}

// An event without a table row gives an empty string.
QString key(AlertEvent event)
{
    for (const EventName& name : eventNames) {
        if (name.event == event) {
            return QString::fromLatin1(name.key);
        }
    }
    return {};
}

// The match is exact, case included. "test" is recognised here although routable() leaves it out,
// so a key accepted by this function is not necessarily a routable event.
std::optional<AlertEvent> fromKey(const QString& key)
{
    for (const EventName& name : eventNames) {
        if (key == QLatin1String(name.key)) {
            return name.event;
        }
    }
    return std::nullopt;
}

QString label(AlertEvent event)
{
    for (const EventName& name : eventNames) {
        if (name.event == event) {
            // Translated at each call, so the text follows the translator installed at that
            // moment. The context must equal the one in the table's QT_TRANSLATE_NOOP marks or the
            // lookup finds nothing.
            return QCoreApplication::translate("AlertEvents", name.label);
        }
    }
    return {};
}

// Both sends() and priority() depend on this. Adding an event makes it ignore routing and quiet
// hours, and raises its default priority to 5.
bool isCritical(AlertEvent event)
{
    return event == AlertEvent::forcedShutdown || event == AlertEvent::lowBattery ||
           event == AlertEvent::shutdownInProgress;
}

} // namespace AlertEvents

AlertChannel AlertChannel::make(Kind kind, const QString& name)
{
    AlertChannel channel;
    // The id also names the keyring account, so each new channel gets its own and cannot pick up
    // another channel's secret.
    channel.id = QUuid::createUuid();
    channel.kind = kind;
    channel.name = name;
    // Nine of the twelve routable events start switched on; rule outcomes and Orvik's own start
    // and stop have to be chosen.
    for (AlertEvent event : AlertEvents::routable()) {
        if (event != AlertEvent::ruleAction && event != AlertEvent::orvikStarted && event != AlertEvent::orvikStopped) {
            channel.events.insert(event);
        }
    }
    // Only the server is filled in. The topic stays empty, so problem() reports the new channel
    // until one is entered.
    if (kind == Kind::ntfy) {
        channel.url = QStringLiteral("https://ntfy.sh");
    }
    if (kind == Kind::webhook) {
        channel.bodyTemplate = defaultWebhookTemplate();
    }
    return channel;
}

QString AlertChannel::kindKey(Kind kind)
{
    for (const KindName& name : kindNames) {
        if (name.kind == kind) {
            return QString::fromLatin1(name.key);
        }
    }
    return {};
}

std::optional<AlertChannel::Kind> AlertChannel::kindFromKey(const QString& key)
{
    for (const KindName& name : kindNames) {
        if (key == QLatin1String(name.key)) {
            return name.kind;
        }
    }
    return std::nullopt;
}

QString AlertChannel::kindLabel(Kind kind)
{
    for (const KindName& name : kindNames) {
        if (name.kind == kind) {
            return QCoreApplication::translate("AlertEvents", name.label);
        }
    }
    return {};
}

QString AlertChannel::secretAccount() const
{
    // The secret is looked up by this exact text, so the form of the id (no braces, upper case)
    // must not change: secrets saved under the old form would no longer be found.
    return QStringLiteral("alert-channel-") + id.toString(QUuid::WithoutBraces).toUpper();
}

bool AlertChannel::isQuietAt(const QTime& localTime) const
{
    // Equal times mean no quiet span at all, not a whole quiet day. Otherwise the start is
    // included and the end is not: with 22:00 to 07:00, 22:00 and 06:59 are quiet and 07:00 is
    // not; with 12:00 to 14:00, both conditions must hold, so 14:00 is not quiet.
    if (!quietHours || quietFrom == quietTo) {
        return false;
    }
    // A span across midnight (22:00 to 07:00) is quiet after its start or before its end.
    return quietFrom < quietTo ? localTime >= quietFrom && localTime < quietTo
                               : localTime >= quietFrom || localTime < quietTo;
}

bool AlertChannel::sends(AlertEvent event, const QTime& localTime) const
{
    // Decided before routing and quiet hours are looked at, so neither can hold these events back.
    // `enabled` plays no part in this method; a caller that cares about it must test it as well.
    if (event == AlertEvent::test || AlertEvents::isCritical(event)) {
        return true;
    }
    return events.contains(event) && !isQuietAt(localTime);
}

int AlertChannel::priority(AlertEvent event) const
{
    // A priority set by the user wins even for a critical event, which can thus be lowered to 1.
    // The clamp covers values put into the hash directly: 7 becomes 5 and 0 becomes 1.
    if (const auto it = priorities.constFind(event); it != priorities.cend()) {
        return std::clamp(*it, 1, 5);
    }
    if (AlertEvents::isCritical(event)) {
        return 5;
    }
    // Reached only by events that are neither overridden nor critical: power failure and overload
    // get 4, the others 3.
    return event == AlertEvent::powerFailure || event == AlertEvent::overload ? 4 : 3;
}

QStringList AlertChannel::recipients() const
{
    QStringList list;
    for (const QString& part : mailTo.split(QLatin1Char(','))) {
        if (!part.trimmed().isEmpty()) {
            list << part.trimmed();
        }
    }
    return list;
}

// Checks run in order and the first failure is returned, so the user sees one message at a time.
// Only the fields that the channel's kind uses are checked.
QString AlertChannel::problem(const AlertChannelSecret& secret) const
{
    if (name.trimmed().isEmpty()) {
        return Text::tr("The channel needs a name");
    }
    switch (kind) {
    case Kind::ntfy: {
        static const QRegularExpression topicPattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
        if (const QString problem = webAddressProblem(url, Text::tr("The server address")); !problem.isEmpty()) {
            return problem;
        }
        // The topic is matched as typed, without trimming, so a leading space is refused. No token
        // is asked for: for ntfy it is optional.
        if (!topicPattern.match(topic).hasMatch()) {
            return Text::tr("The topic must be 1 to 64 letters, digits, \"-\" or \"_\"");
        }
        break;
    }
    case Kind::gotify:
        if (const QString problem = webAddressProblem(url, Text::tr("The server address")); !problem.isEmpty()) {
            return problem;
        }
        // Unlike ntfy, Gotify cannot be used without a token, so an absent keyring entry shows up
        // here as a missing token.
        if (secret.token.isEmpty()) {
            return Text::tr("Gotify needs the application's token");
        }
        break;
    case Kind::webhook: {
        // The address comes from the secret, not from the channel's own `url`, which a webhook
        // does not use.
        if (const QString problem = webAddressProblem(secret.url, Text::tr("The webhook's address"));
            !problem.isEmpty()) {
            return problem;
        }
        // The comparison is case-sensitive, so "post" is refused.
        if (method != QLatin1String("POST") && method != QLatin1String("PUT") && method != QLatin1String("PATCH")) {
            return Text::tr("The method must be POST, PUT or PATCH");
        }
        // These are the characters HTTP permits in a header name: "X-Api-Key" passes, while a
        // space or a colon fails. An empty name is allowed and means that no extra header is
        // wanted.
        static const QRegularExpression headerPattern(QStringLiteral("^[A-Za-z0-9!#$%&'*+.^_`|~-]+$"));
        if (!headerName.isEmpty() && !headerPattern.match(headerName).hasMatch()) {
            return Text::tr("The header's name may hold letters, digits and \"-\" only");
        }
        // A token without a header name would have nowhere to go in the request.
        if (!secret.token.isEmpty() && headerName.isEmpty()) {
            return Text::tr("Name the header that carries the token (for example Authorization)");
        }
        // A line break inside a header value would end that header and start another.
        if (secret.token.contains(QLatin1Char('\r')) || secret.token.contains(QLatin1Char('\n'))) {
            return Text::tr("The token must be one line");
        }
        break;
    }
    case Kind::email:
        if (smtpHost.trimmed().isEmpty()) {
            return Text::tr("The SMTP server is missing");
        }
        // TCP ports are 16-bit numbers, and 0 is not one that can be connected to.
        if (smtpPort < 1 || smtpPort > 65535) {
            return Text::tr("The port must be from 1 to 65535");
        }
        if (!isMailAddress(mailFrom.trimmed())) {
            return Text::tr("The sender must be one address, such as ups@example.org");
        }
        if (recipients().isEmpty()) {
            return Text::tr("Give at least one recipient");
        }
        // One bad address fails the whole channel, and the message quotes it so that it can be
        // found in a long list.
        for (const QString& recipient : recipients()) {
            if (!isMailAddress(recipient)) {
                return Text::tr("\"%1\" is not an e-mail address").arg(recipient);
            }
        }
        // A password is required only along with a user name; leaving both empty is accepted.
        if (!smtpUser.isEmpty() && secret.password.isEmpty()) {
            return Text::tr("The password for %1 is missing").arg(smtpUser);
        }
        if (smtpUser.contains(QLatin1Char('\n')) || smtpUser.contains(QLatin1Char('\r'))) {
            return Text::tr("The user name must be one line");
        }
        break;
    }
    // No check failed, and an empty text is the sign for that.
    return {};
}

QString defaultWebhookTemplate()
{
    // Eight placeholders stand inside quotes and become JSON strings. {critical} stands bare, so
    // the text put in its place must itself be a JSON value, such as true.
    return QStringLiteral("{\"event\": \"{event}\", \"title\": \"{title}\", \"message\": \"{message}\", "
                          "\"server\": \"{server}\", \"ups\": \"{ups}\", \"charge\": \"{charge}\", "
                          "\"runtime\": \"{runtime}\", \"time\": \"{time}\", \"critical\": {critical}}");
}

QStringList webhookPlaceholders()
{
    // The same nine names as in the default template; a placeholder added to one belongs in the
    // other.
    return {QStringLiteral("{event}"),   QStringLiteral("{title}"), QStringLiteral("{message}"),
            QStringLiteral("{server}"),  QStringLiteral("{ups}"),   QStringLiteral("{charge}"),
            QStringLiteral("{runtime}"), QStringLiteral("{time}"),  QStringLiteral("{critical}")};
}

QByteArray AlertChannelSecret::toJson() const
{
    QJsonObject object;
    // Empty fields are left out, and fromJson() reads a missing field as empty, so a secret
    // survives the round trip unchanged. A wholly empty secret becomes "{}".
    if (!token.isEmpty()) {
        object.insert(QStringLiteral("token"), token);
    }
    if (!password.isEmpty()) {
        object.insert(QStringLiteral("password"), password);
    }
    if (!url.isEmpty()) {
        object.insert(QStringLiteral("url"), url);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

AlertChannelSecret AlertChannelSecret::fromJson(const QByteArray& json)
{
    // Text that is not a JSON object yields an empty object here, and so a secret with three empty
    // fields, not an error.
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    // The values fill the struct by position, so they must stay in its declaration order: token,
    // password, url.
    return {object.value(QStringLiteral("token")).toString(), object.value(QStringLiteral("password")).toString(),
            object.value(QStringLiteral("url")).toString()};
}

QStringList AlertChannelSecret::secrets() const
{
    QStringList list;
    for (const QString& secret : {token, password}) {
        if (!secret.isEmpty()) {
            list << secret;
        }
    }
    // A webhook's address is its key: its path and query are secret, and so is all of it.
    if (!url.isEmpty()) {
        const QUrl address(url);
        list << url;
        for (const QString& part : {address.path(), address.query()}) {
            if (part.size() > 1) {
                list << part;
            }
        }
    }
    return list;
}

QList<AlertChannel> channelsOf(const AppSettings* settings)
{
    // Null settings and an absent list both give no channels. The list is parsed anew at each
    // call, so changing it does not touch the settings until it is written back through
    // channelsToJson().
    return settings && settings->alertChannels() ? channelsFromJson(*settings->alertChannels()) : QList<AlertChannel>{};
}

AlertChannelSecret storedSecret(KeychainManager& keychain, const AlertChannel& channel)
{
    // The whole JSON object sits in the password part of the keyring entry. A missing entry and an
    // entry without a password both end as an empty secret.
    const std::optional<KeychainManager::Credentials> stored = keychain.retrieveCredentials(channel.secretAccount());
    return stored && stored->password ? AlertChannelSecret::fromJson(stored->password->toUtf8()) : AlertChannelSecret{};
}

QString channelsToJson(const QList<AlertChannel>& channels)
{
    QJsonArray array;
    for (const AlertChannel& channel : channels) {
        QJsonArray events;
        // Walks the fixed list and not the set, whose order is unspecified, so equal channels give
        // equal text. An event that is not routable is dropped on the way.
        for (AlertEvent event : AlertEvents::routable()) {
            if (channel.events.contains(event)) {
                events.append(AlertEvents::key(event));
            }
        }
        QJsonObject object{
            {QStringLiteral("id"), channel.id.toString(QUuid::WithoutBraces).toUpper()},
            {QStringLiteral("name"), channel.name},
            {QStringLiteral("kind"), AlertChannel::kindKey(channel.kind)},
            {QStringLiteral("enabled"), channel.enabled},
            {QStringLiteral("events"), events},
            {QStringLiteral("quietHours"), channel.quietHours},
            {QStringLiteral("quietFrom"), channel.quietFrom.toString(QStringLiteral("HH:mm"))},
            {QStringLiteral("quietTo"), channel.quietTo.toString(QStringLiteral("HH:mm"))},
        };
        // Leaves out empty texts. The reader turns a missing key into an empty text again, except
        // for "method", where a missing key means the default POST.
        const auto put = [&object](const char* key, const QString& value) {
            if (!value.isEmpty()) {
                object.insert(QLatin1String(key), value);
            }
        };
        put("caFile", channel.caFile);
        // Only the fields of the channel's current kind are written. Values left from another kind
        // are lost once the channel is saved and read again.
        switch (channel.kind) {
        case AlertChannel::Kind::ntfy: {
            put("url", channel.url);
            put("topic", channel.topic);
            QJsonObject priorities;
            // The hash has no fixed order, but QJsonObject keeps its keys sorted, so the stored
            // text stays stable.
            for (auto it = channel.priorities.cbegin(); it != channel.priorities.cend(); ++it) {
                priorities.insert(AlertEvents::key(it.key()), it.value());
            }
            if (!priorities.isEmpty()) {
                object.insert(QStringLiteral("priorities"), priorities);
            }
            break;
        }
        case AlertChannel::Kind::gotify:
            put("url", channel.url);
            break;
        case AlertChannel::Kind::webhook:
            put("method", channel.method);
            put("bodyTemplate", channel.bodyTemplate);
            put("headerName", channel.headerName);
            break;
        case AlertChannel::Kind::email:
            put("smtpHost", channel.smtpHost);
            // Inserted directly because `put` takes only texts, and the port is stored as a
            // number.
            object.insert(QStringLiteral("smtpPort"), channel.smtpPort);
            object.insert(QStringLiteral("security"), channel.security == AlertChannel::MailSecurity::implicitTls
                                                          ? QStringLiteral("tls")
                                                          : QStringLiteral("starttls"));
            put("smtpUser", channel.smtpUser);
            put("mailFrom", channel.mailFrom);
            put("mailTo", channel.mailTo);
            break;
        }
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QList<AlertChannel> channelsFromJson(const QString& json)
{
    QList<AlertChannel> channels;
    // Parse errors are not reported: a broken text or one that is not an array gives an empty
    // array, and the loop does not run.
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    for (const QJsonValue& value : document.array()) {
        const QJsonObject object = value.toObject();
        // A missing key or a value of another type reads as an empty string, so the lines below
        // need no checks of their own.
        const auto text = [&object](const char* key) { return object.value(QLatin1String(key)).toString(); };
        const std::optional<AlertChannel::Kind> kind = AlertChannel::kindFromKey(text("kind"));
        const QUuid id = QUuid::fromString(text("id"));
        // Without a known kind the fields have no meaning, and without an id the secret cannot be
        // found. Only this entry is skipped; the others are still read.
        if (!kind || id.isNull()) {
            continue;
        }
        AlertChannel channel;
        channel.id = id;
        channel.kind = *kind;
        channel.name = text("name");
        // Missing counts as enabled, matching the default in the struct.
        channel.enabled = object.value(QStringLiteral("enabled")).toBool(true);
        for (const QJsonValue& event : object.value(QStringLiteral("events")).toArray()) {
            if (const std::optional<AlertEvent> known = AlertEvents::fromKey(event.toString())) {
                channel.events.insert(*known);
            }
        }
        channel.quietHours = object.value(QStringLiteral("quietHours")).toBool();
        const QTime from = QTime::fromString(text("quietFrom"), QStringLiteral("HH:mm"));
        const QTime to = QTime::fromString(text("quietTo"), QStringLiteral("HH:mm"));
        // A missing or unreadable time keeps the struct's default, 22:00 for the start and 07:00
        // for the end. Each is judged by itself.
        channel.quietFrom = from.isValid() ? from : channel.quietFrom;
        channel.quietTo = to.isValid() ? to : channel.quietTo;
        channel.caFile = text("caFile");
        channel.url = text("url");
        channel.topic = text("topic");
        const QJsonObject priorities = object.value(QStringLiteral("priorities")).toObject();
        for (auto it = priorities.constBegin(); it != priorities.constEnd(); ++it) {
            if (const std::optional<AlertEvent> known = AlertEvents::fromKey(it.key())) {
                // Stored 9 becomes 5 and stored 0 becomes 1, while a value that is not a whole
                // number becomes 3.
                channel.priorities.insert(*known, std::clamp(it.value().toInt(3), 1, 5));
            }
        }
        // Tested for presence so that a missing key keeps the struct's POST and is not overwritten
        // with an empty text.
        if (object.contains(QStringLiteral("method"))) {
            channel.method = text("method");
        }
        channel.bodyTemplate = text("bodyTemplate");
        channel.headerName = text("headerName");
        channel.smtpHost = text("smtpHost");
        // A missing port reads as 587. The range is not checked here; problem() reports a port
        // outside it.
        channel.smtpPort = object.value(QStringLiteral("smtpPort")).toInt(587);
        // Anything but "tls", a missing value included, reads as STARTTLS, so "tls" must stay the
        // exact text that channelsToJson() writes.
        channel.security = text("security") == QLatin1String("tls") ? AlertChannel::MailSecurity::implicitTls
                                                                    : AlertChannel::MailSecurity::startTls;
        channel.smtpUser = text("smtpUser");
        channel.mailFrom = text("mailFrom");
        channel.mailTo = text("mailTo");
        channels << channel;
    }
    return channels;
}
