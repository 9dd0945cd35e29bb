/*
 * Keeps secrets in the default collection of the Secret Service, keyed by a service and an account
 * string. The blocking calls go through libsecret, and a GError from a store, lookup, removal or
 * search becomes a Result in one conversion function. There are two ways to search: a blocking one
 * on libsecret, and an awaited one that passes the same schema name to searchSecretService. A
 * locked collection can look like an empty one, so the single lookup and the blocking search ask
 * about the lock separately. The only state held between calls is the watcher for the service's
 * name.
 */
#include "platform/LibsecretStore.h"

#include "platform/SecretServiceSearch.h"

#include <libsecret/secret.h>
#include <QDBusServiceWatcher>

namespace {

// Part of what identifies a stored item: libsecret saves it with the item and both searches match
// on it, so items stored under another name would no longer be found.
constexpr const char* schemaName = "com.tarnel.Orvik";
const QString secretServiceName = QStringLiteral("org.freedesktop.secrets");

const SecretSchema* schema()
{
    // Static because libsecret is handed a pointer to it on each call. The entry with the null
    // name ends the attribute list, and SECRET_SCHEMA_NONE makes the schema name count in
    // matching.
    static const SecretSchema definition = {
        schemaName,
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SecretSchemaAttributeType(0)},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &definition;
}

// libsecret reports GLib errors; callers speak in classic keychain status numbers.
SecretStore::Result resultOf(GError* error)
{
    // No error is the success case and gives a default Result, so the store and lookup paths can
    // pass on whatever libsecret left.
    if (!error) {
        return {};
    }
    int status = SecretStore::notAvailable; // no bus, no service, no collection, anything unforeseen
    // GLib error codes are only unique within their domain, so each test compares both.
    if (error->domain == SECRET_ERROR && error->code == SECRET_ERROR_IS_LOCKED) {
        status = SecretStore::authFailed;
    } else if (error->domain == G_DBUS_ERROR &&
               (error->code == G_DBUS_ERROR_ACCESS_DENIED || error->code == G_DBUS_ERROR_AUTH_FAILED)) {
        status = SecretStore::authFailed;
    } else if (error->domain == G_IO_ERROR && error->code == G_IO_ERROR_CANCELLED) {
        status = SecretStore::interactionNotAllowed; // a prompt that was dismissed or could not be shown
    }
    // Set apart from the status so that callers can tell an absent service from other failures:
    // G_DBUS_ERROR_SERVICE_UNKNOWN gives notAvailable with noService true,
    // G_DBUS_ERROR_ACCESS_DENIED gives authFailed with noService false.
    const bool noService = error->domain == G_DBUS_ERROR &&
                           (error->code == G_DBUS_ERROR_SERVICE_UNKNOWN ||
                            error->code == G_DBUS_ERROR_NAME_HAS_NO_OWNER || error->code == G_DBUS_ERROR_DISCONNECTED);
    // The message is copied before the error is freed. This function takes ownership of the error,
    // so a caller must not touch it afterwards.
    SecretStore::Result result{status, QString::fromUtf8(error->message), noService};
    g_error_free(error);
    return result;
}

// A lookup in a locked collection finds nothing and reports no error: tell that apart from
// "no such item" by asking whether the default collection is locked.
bool defaultCollectionIsLocked()
{
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    // An unreachable service counts as not locked. findAll then makes its own connection attempt,
    // and that one reports the error.
    if (!service) {
        g_clear_error(&error);
        return false;
    }
    SecretCollection* collection =
        secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    // A missing default collection and a failed query both leave a null collection, which counts
    // as not locked; the reason is dropped here.
    g_clear_error(&error);
    const bool locked = collection && secret_collection_get_locked(collection);
    if (collection) {
        g_object_unref(collection);
    }
    g_object_unref(service);
    return locked;
}

} // namespace

// Stores through libsecret, which replaces an item that has the same attributes. The secret is
// passed as a zero-terminated string, so it has to be text without zero bytes.
SecretStore::Result LibsecretStore::add(const QString& service, const QString& account, const QByteArray& secret,
                                        const QString& label)
{
    GError* error = nullptr;
    // An empty label falls back to a generated one: account "ups1" is shown as "Orvik NUT server
    // credentials (ups1)".
    const QByteArray shown =
        (label.isEmpty() ? QStringLiteral("Orvik NUT server credentials (%1)").arg(account) : label).toUtf8();
    // The temporary UTF-8 arrays live until the end of this statement, and the call is
    // synchronous, so the pointers stay valid throughout. The last nullptr ends the attribute
    // list.
    secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, shown.constData(), secret.constData(), nullptr,
                               &error, "service", service.toUtf8().constData(), "account", account.toUtf8().constData(),
                               nullptr);
    return resultOf(error);
}

// Tells three outcomes apart: an error, a null secret without an error (locked or not there), and
// a secret.
SecretStore::Lookup LibsecretStore::find(const QString& service, const QString& account)
{
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "service", service.toUtf8().constData(),
                                                "account", account.toUtf8().constData(), nullptr);
    Lookup lookup;
    if (error) {
        // Assigns only the Result part of the lookup; the secret stays empty.
        static_cast<Result&>(lookup) = resultOf(error);
        return lookup;
    }
    if (!secret) {
        if (defaultCollectionIsLocked()) {
            lookup.status = authFailed;
            lookup.platformMessage = QStringLiteral("the default keyring is locked");
        } else {
            lookup.status = itemNotFound;
        }
        return lookup;
    }
    // Copied up to the terminating zero, after which libsecret's own buffer goes back through its
    // matching free function, which also wipes it.
    lookup.secret = QByteArray(secret);
    secret_password_free(secret);
    return lookup;
}

SecretStore::Result LibsecretStore::remove(const QString& service, const QString& account)
{
    GError* error = nullptr;
    const gboolean removed =
        secret_password_clear_sync(schema(), nullptr, &error, "service", service.toUtf8().constData(), "account",
                                   account.toUtf8().constData(), nullptr);
    // Checked before the return value, because libsecret returns FALSE both on failure and when
    // nothing matched; only the second is itemNotFound.
    if (error) {
        return resultOf(error);
    }
    return removed ? Result{} : Result{itemNotFound, {}};
}

SecretStore::Search LibsecretStore::findAll(const QString& service)
{
    Search search;
    // Asked first because a search does not fail on a locked collection: its items would come
    // without secrets and the result would read as "nothing stored".
    if (defaultCollectionIsLocked()) {
        search.status = authFailed;
        search.platformMessage = QStringLiteral("the default keyring is locked");
        return search;
    }
    GError* error = nullptr;
    SecretService* secrets = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!secrets) {
        static_cast<Result&>(search) = resultOf(error);
        return search;
    }
    const QByteArray serviceText = service.toUtf8();
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    // The table has no destroy functions and only borrows its keys and values, so serviceText must
    // outlive the search.
    g_hash_table_insert(attributes, const_cast<char*>("service"), const_cast<char*>(serviceText.constData()));
    // SECRET_SEARCH_UNLOCK is left out, so the search raises no unlock prompt. Without
    // SECRET_SEARCH_ALL only one match would come back.
    GList* items =
        secret_service_search_sync(secrets, schema(), attributes,
                                   SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS), nullptr, &error);
    g_hash_table_unref(attributes);
    g_object_unref(secrets);
    if (error) {
        static_cast<Result&>(search) = resultOf(error);
        return search;
    }
    // No match is a null list: the loop is skipped and the search succeeds with no secrets.
    for (GList* entry = items; entry; entry = entry->next) {
        auto* item = static_cast<SecretItem*>(entry->data);
        GHashTable* itemAttributes = secret_item_get_attributes(item);
        const auto* account = static_cast<const gchar*>(g_hash_table_lookup(itemAttributes, "account"));
        // Loaded by the search itself; an item it could not unlock has none.
        SecretValue* value = account ? secret_item_get_secret(item) : nullptr;
        if (value) {
            gsize length = 0;
            const gchar* bytes = secret_value_get(value, &length);
            // The length is passed explicitly, so zero bytes inside a secret survive here, and the
            // bytes are copied before the value is released.
            search.secrets.insert(QString::fromUtf8(account), QByteArray(bytes, qsizetype(length)));
            secret_value_unref(value);
        }
        g_hash_table_unref(itemAttributes);
    }
    // Drops the reference on each item as well as the list nodes.
    g_list_free_full(items, g_object_unref);
    return search;
}

QCoro::Task<SecretStore::Search> LibsecretStore::searchAll(QString service)
{
    co_return co_await searchSecretService(QDBusConnection::sessionBus(), QString::fromLatin1(schemaName), service);
}

void LibsecretStore::watchForService(std::function<void()> appeared)
{
    // Dropping the old watcher also drops its connection, so at most one callback is active; an
    // empty function therefore just stops the watching.
    watcher_.reset();
    if (!appeared) {
        return;
    }
    // Reports only registrations from now on. A service that already owns the name does not
    // trigger the callback.
    watcher_ = std::make_unique<QDBusServiceWatcher>(secretServiceName, QDBusConnection::sessionBus(),
                                                     QDBusServiceWatcher::WatchForRegistration);
    QObject::connect(watcher_.get(), &QDBusServiceWatcher::serviceRegistered, watcher_.get(),
                     [appeared = std::move(appeared)] { appeared(); });
}

// Constructor and destructor are defined here because the header only forward-declares
// QDBusServiceWatcher, and unique_ptr needs the complete type to delete it.
LibsecretStore::LibsecretStore() = default;
LibsecretStore::~LibsecretStore() = default;
