/*
 * Reads the secrets stored for one service by talking to the Secret Service directly over D-Bus.
 * The calls build on each other: find the default collection and check its lock, search for items,
 * read their attributes, open a session, then fetch the secrets in one call. Attributes give item
 * path to account and the secrets give item path to value; the two are joined by path at the end.
 * A failed call up to and including GetSecrets ends the search with a status and no secrets.
 */
#include "platform/SecretServiceSearch.h"

#include <algorithm>
#include <QCoroDBusPendingCall>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

const QString secrets = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
// The keyring answers a thousand items in well under a second; a prompt is never asked for.
constexpr int callTimeoutMs = 10000;
constexpr qsizetype attributeWindow = 64;

using ObjectPaths = QList<QDBusObjectPath>;

// Also reached for a reply that is no error but lacks arguments: its error name is empty, so it
// becomes notAvailable with noService false.
SecretStore::Search failure(const QDBusMessage& reply)
{
    SecretStore::Search search;
    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.Secret.Error.IsLocked") ||
        name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
        name == QLatin1String("org.freedesktop.DBus.Error.AuthFailed")) {
        search.status = SecretStore::authFailed;
    } else {
        search.status = SecretStore::notAvailable; // no bus, no service, anything unforeseen
        search.noService = name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                           name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
                           name == QLatin1String("org.freedesktop.DBus.Error.Disconnected");
    }
    search.platformMessage = reply.errorMessage();
    return search;
}

// A reply without arguments counts as failed because callers go on to read the first one, and
// constFirst needs a non-empty list.
bool failed(const QDBusMessage& reply)
{
    return reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty();
}

QDBusMessage serviceCall(const QString& method)
{
    return QDBusMessage::createMethodCall(secrets, servicePath, serviceInterface, method);
}

QDBusMessage propertyGet(const QString& path, const QString& interface, const QString& property)
{
    QDBusMessage call = QDBusMessage::createMethodCall(secrets, path, properties, QStringLiteral("Get"));
    call << interface << property;
    return call;
}

// Properties.Get wraps its answer in a variant, which is unwrapped here. Call it only after
// failed() has returned false.
QVariant propertyValue(const QDBusMessage& reply)
{
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

// GetSecrets answers a{o(oayays)}: item -> (session, parameters, value, content type). With
// the "plain" algorithm the value is the secret itself.
QHash<QString, QByteArray> secretsByItem(const QDBusMessage& reply)
{
    QHash<QString, QByteArray> values;
    const auto map = reply.arguments().constFirst().value<QDBusArgument>();
    // The argument is read like a stream: the begin and end calls and the order of the reads must
    // follow the signature exactly.
    map.beginMap();
    while (!map.atEnd()) {
        QDBusObjectPath item;
        QDBusObjectPath session;
        QByteArray parameters;
        QByteArray value;
        QString contentType;
        map.beginMapEntry();
        map >> item;
        map.beginStructure();
        // Session, parameters and content type are read only to move past them.
        map >> session >> parameters >> value >> contentType;
        map.endStructure();
        map.endMapEntry();
        values.insert(item.path(), value);
    }
    map.endMap();
    return values;
}

} // namespace

// The parameters are taken by value because the coroutine goes on using them after the caller's
// own arguments may be gone.
QCoro::Task<SecretStore::Search> searchSecretService(QDBusConnection bus, QString schemaName, QString service)
{
    // Registered once, before the first use: Qt cannot marshal the a{ss} argument of SearchItems
    // without it.
    static const QMetaType attributesType = qDBusRegisterMetaType<QMap<QString, QString>>();
    Q_UNUSED(attributesType)
    QDBusMessage alias = serviceCall(QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    const QDBusMessage aliasReply = co_await bus.asyncCall(alias, callTimeoutMs);
    if (failed(aliasReply)) {
        co_return failure(aliasReply);
    }
    const QString collection = aliasReply.arguments().constFirst().value<QDBusObjectPath>().path();
    // With "/" there is no collection object to ask about a lock, but the search below still runs,
    // since it is not limited to the default collection.
    if (collection != QLatin1String("/")) { // "/": no default collection yet, so nothing stored
        const QDBusMessage locked = co_await bus.asyncCall(
            propertyGet(collection, QStringLiteral("org.freedesktop.Secret.Collection"), QStringLiteral("Locked")),
            callTimeoutMs);
        if (failed(locked)) {
            co_return failure(locked);
        }
        if (propertyValue(locked).toBool()) {
            SecretStore::Search search;
            search.status = SecretStore::authFailed;
            search.platformMessage = QStringLiteral("the default keyring is locked");
            co_return search;
        }
    }

    QDBusMessage search = serviceCall(QStringLiteral("SearchItems"));
    search << QVariant::fromValue(
        QMap<QString, QString>{{QStringLiteral("xdg:schema"), schemaName}, {QStringLiteral("service"), service}});
    const QDBusMessage found = co_await bus.asyncCall(search, callTimeoutMs);
    if (failed(found)) {
        co_return failure(found);
    }
    // SearchItems answers two lists, the unlocked items and then the locked ones. Only the first
    // is read, which is how locked items are left out.
    const auto unlocked = qdbus_cast<ObjectPaths>(found.arguments().constFirst());
    SecretStore::Search result;
    // Nothing found is a success with no secrets, and no session needs opening.
    if (unlocked.isEmpty()) {
        co_return result;
    }

    // The items' attributes asked for a window at a time: the answers come back in one stream,
    // within the bus's limit of replies pending per connection (128 on some session buses).
    QHash<QString, QString> accountByItem;
    // With 150 items the windows are 0 to 63, 64 to 127 and 128 to 149; std::min cuts the last one
    // short.
    for (qsizetype first = 0; first < unlocked.size(); first += attributeWindow) {
        const qsizetype end = std::min(unlocked.size(), first + attributeWindow);
        // All calls of a window are sent before the first answer is awaited, so a window costs
        // about one round trip instead of 64.
        QList<QDBusPendingCall> calls;
        for (qsizetype i = first; i < end; ++i) {
            calls.append(bus.asyncCall(propertyGet(unlocked[i].path(), QStringLiteral("org.freedesktop.Secret.Item"),
                                                   QStringLiteral("Attributes")),
                                       callTimeoutMs));
        }
        for (qsizetype i = first; i < end; ++i) {
            // calls starts again at 0 in each window: item 70, in the window from 64, is calls[6].
            const QDBusMessage attributes = co_await calls[i - first];
            if (failed(attributes)) {
                co_return failure(attributes); // never a partial answer: servers missing from it would go without
            }
            const auto values = qdbus_cast<QMap<QString, QString>>(propertyValue(attributes).value<QDBusArgument>());
            // An item without an account has no key to be returned under, so it is left out here
            // and its secret is ignored in the join.
            if (const auto account = values.constFind(QStringLiteral("account")); account != values.cend()) {
                accountByItem.insert(unlocked[i].path(), *account);
            }
        }
    }

    QDBusMessage open = serviceCall(QStringLiteral("OpenSession"));
    // The "plain" algorithm needs no key exchange, so its input is just an empty string, wrapped
    // in the variant the method expects.
    open << QStringLiteral("plain") << QVariant::fromValue(QDBusVariant(QString()));
    const QDBusMessage opened = co_await bus.asyncCall(open, callTimeoutMs);
    // OpenSession answers an output value and then the session path. The path is the second
    // argument, hence the check for two.
    if (failed(opened) || opened.arguments().size() < 2) {
        co_return failure(opened);
    }
    const QDBusObjectPath session = opened.arguments().at(1).value<QDBusObjectPath>();
    QDBusMessage get = serviceCall(QStringLiteral("GetSecrets"));
    get << QVariant::fromValue(unlocked) << QVariant::fromValue(session);
    const QDBusMessage got = co_await bus.asyncCall(get, callTimeoutMs);
    // Sent before the answer is checked, so the session is closed whether or not GetSecrets
    // succeeded. The reply is not awaited, as nothing depends on it.
    bus.asyncCall(QDBusMessage::createMethodCall(
        secrets, session.path(), QStringLiteral("org.freedesktop.Secret.Session"), QStringLiteral("Close")));
    if (failed(got)) {
        co_return failure(got);
    }
    const QHash<QString, QByteArray> values = secretsByItem(got);
    for (auto item = accountByItem.cbegin(); item != accountByItem.cend(); ++item) {
        // An item can have attributes but no secret in the answer, for example if it was locked in
        // between; it is skipped.
        if (const auto value = values.constFind(item.key()); value != values.cend()) {
            result.secrets.insert(item.value(), *value);
        }
    }
    co_return result;
}
