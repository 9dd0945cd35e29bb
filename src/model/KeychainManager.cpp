/*
 * Keeps a login as one small JSON secret per account in the SecretStore it is given, and turns the
 * store's answers into values, log lines or exceptions. Saving and deleting log a failure and
 * throw it; reading logs it and gives an absent value. keyringMissing_ ties the reading side
 * together: a lookup or search that finds no service sets it and starts a watch on the store,
 * single lookups then answer at once, and the watch or a later successful search clears it and
 * runs the registered listeners.
 */
#include "model/KeychainManager.h"

#include "core/Log.h"
#include "core/PlatformTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// "the keyring", as every text here names the store.
QString theKeyring()
{
    return QStringLiteral("the ") + PlatformTexts::keyring();
}
} // namespace

// An empty message is replaced by words looked up from the status, so the three cases that print a
// reason have one to show.
KeychainError::KeychainError(Case errorCase, int status, const QString& message)
    : case_(errorCase), status_(status), message_(message.isEmpty() ? keyringMessage({status, {}}) : message)
{
    // Comes after the members are set, because describe() reads case_ and message_.
    setDescription(describe());
}

QString KeychainError::describe() const
{
    switch (case_) {
    case Case::saveFailed:
        return QStringLiteral("Failed to save to ") + theKeyring() + QStringLiteral(": ") + message_;
    case Case::deleteFailed:
        return QStringLiteral("Failed to delete from ") + theKeyring() + QStringLiteral(": ") + message_;
    case Case::retrievalFailed:
        return QStringLiteral("Failed to retrieve from ") + theKeyring() + QStringLiteral(": ") + message_;
    case Case::encodingFailed:
        return QStringLiteral("Failed to encode credentials");
    }
    return {};
}

// An absent field leaves its key out, while an empty string is kept as "". A user name "monitor"
// without a password gives {"username":"monitor"}, and fromJson tells the two states apart again.
QByteArray KeychainManager::Credentials::toJson() const
{
    QJsonObject object;
    if (username) {
        object.insert(QStringLiteral("username"), *username);
    }
    if (password) {
        object.insert(QStringLiteral("password"), *password);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A missing or null key gives an absent field and other keys are ignored, so
// {"username":"monitor","password":null} yields just the user name, and {} yields a record with
// both absent. Text that does not parse, an array, or {"password":5} yields no record.
std::optional<KeychainManager::Credentials> KeychainManager::Credentials::fromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    Credentials credentials;
    for (auto [key, field] : {std::pair{QStringLiteral("username"), &credentials.username},
                              std::pair{QStringLiteral("password"), &credentials.password}}) {
        const QJsonValue value = document.object().value(key);
        if (value.isString()) {
            *field = value.toString();
        } else if (!value.isUndefined() && !value.isNull()) {
            return std::nullopt; // a key of the wrong type is not our record
        }
    }
    return credentials;
}

QString keyringMessage(const SecretStore::Result& result)
{
    if (!result.platformMessage.isEmpty()) {
        return result.platformMessage;
    }
    switch (result.status) {
    case SecretStore::success:
        return QStringLiteral("no error");
    case SecretStore::itemNotFound:
        return QStringLiteral("no such item");
    case SecretStore::notAvailable:
        return QStringLiteral("no Secret Service keyring is running");
    case SecretStore::authFailed:
        return theKeyring() + QStringLiteral(" is locked or refused access");
    case SecretStore::interactionNotAllowed:
        return theKeyring() + QStringLiteral(" could not ask to be unlocked");
    }
    return QStringLiteral("unexpected keyring error %1").arg(result.status);
}

// An empty user name counts as none, so it never leaves empty brackets after the server's name.
QString KeychainManager::itemLabel(const QString& serverName, const std::optional<QString>& username)
{
    return username && !username->isEmpty() ? QStringLiteral("Orvik: %1 (%2)").arg(serverName, *username)
                                            : QStringLiteral("Orvik: %1").arg(serverName);
}

void KeychainManager::saveCredentials(const std::optional<QString>& username, const std::optional<QString>& password,
                                      const QString& account, const QString& label)
{
    try {
        // An account without an item passes quietly here, so a first save and a replacement take
        // the same path.
        deleteCredentials(account);
    } catch (const KeychainError&) {
        // The add below reports its own status.
    }
    const QByteArray json = Credentials{username, password}.toJson();
    const SecretStore::Result result = store_.add(service, account, json, label);
    if (result.status == SecretStore::success) {
        logLine(QStringLiteral("Successfully saved credentials to ") + theKeyring() + QStringLiteral(" for account: ") +
                account);
        return;
    }
    logLine(QStringLiteral("ERROR: Failed to save credentials to ") + theKeyring() + QStringLiteral(": ") +
            keyringMessage(result));
    throw KeychainError::saveFailed(result.status, result.platformMessage);
}

KeychainManager::~KeychainManager()
{
    // The watch callback holds this, so a running watch has to be taken off before the manager
    // goes. The store is held by reference and must still exist at this point.
    if (keyringMissing_) {
        store_.watchForService({});
    }
}

void KeychainManager::whenKeyringAppears(QObject* context, std::function<void()> appeared)
{
    // Nothing runs now, even if a keyring is present. The entry stays after it has run, so it runs
    // again each time a service returns after being found missing.
    appearanceListeners_.append({QPointer<QObject>(context), std::move(appeared)});
}

void KeychainManager::noteMissingService()
{
    // One log line and one watch per outage, however many lookups run into it.
    if (keyringMissing_) {
        return;
    }
    keyringMissing_ = true;
    logLine(QStringLiteral("No keyring service: servers with a user name cannot log in until one runs"));
    store_.watchForService([this] { onServiceAppeared(); });
}

void KeychainManager::onServiceAppeared()
{
    // Both the watch and a successful search can report the return; whichever comes second finds
    // the flag clear and does nothing.
    if (!keyringMissing_) {
        return;
    }
    // Cleared before the listeners run: with the flag still set, their calls to
    // retrieveCredentials would come back absent without asking the store.
    keyringMissing_ = false;
    store_.watchForService({});
    logLine(QStringLiteral("Keyring service found: servers with a user name log in from now on"));
    // A listener may add or drop listeners; the ones whose context went are forgotten.
    const auto listeners = appearanceListeners_;
    appearanceListeners_.removeIf([](const auto& listener) { return !listener.first; });
    for (const auto& [context, appeared] : listeners) {
        // Checked again for each entry, since an earlier listener may have destroyed this one's
        // context.
        if (context) {
            appeared();
        }
    }
}

std::optional<KeychainManager::Credentials> KeychainManager::retrieveCredentials(const QString& account)
{
    if (keyringMissing_) {
        return std::nullopt; // said once when found missing
    }
    const SecretStore::Lookup lookup = store_.find(service, account);
    if (lookup.status == SecretStore::itemNotFound) {
        return std::nullopt;
    }
    if (lookup.noService) {
        noteMissingService();
        return std::nullopt;
    }
    // Success without a secret is handled as a failure too, so the dereference below always has a
    // value.
    if (lookup.status != SecretStore::success || !lookup.secret) {
        logLine(QStringLiteral("ERROR: Failed to retrieve credentials from ") + theKeyring() + QStringLiteral(": ") +
                keyringMessage(lookup));
        return std::nullopt;
    }
    std::optional<Credentials> credentials = Credentials::fromJson(*lookup.secret);
    if (!credentials) {
        logLine(QStringLiteral("ERROR: Failed to decode credentials from ") + theKeyring());
    }
    return credentials;
}

// The caller must tell two results apart: an empty hash means there is nothing to read, an absent
// one means the search itself failed and single lookups are worth trying.
QCoro::Task<std::optional<QHash<QString, KeychainManager::Credentials>>> KeychainManager::retrieveAllCredentials()
{
    // The coroutine uses members after this point, so the manager has to outlive the search.
    const SecretStore::Search search = co_await store_.searchAll(service);
    if (search.noService) {
        noteMissingService();
        co_return QHash<QString, Credentials>{};
    }
    if (search.status != SecretStore::success) {
        co_return std::nullopt;
    }
    if (keyringMissing_) {
        onServiceAppeared(); // answered before the bus told us it is back
    }
    QHash<QString, Credentials> all;
    for (auto it = search.secrets.cbegin(); it != search.secrets.cend(); ++it) {
        // One unreadable item is logged and left out; the others are still returned.
        if (const std::optional<Credentials> credentials = Credentials::fromJson(it.value())) {
            all.insert(it.key(), *credentials);
        } else {
            logLine(QStringLiteral("ERROR: Failed to decode credentials from ") + theKeyring());
        }
    }
    co_return all;
}

int KeychainManager::deleteEveryCredential(const QStringList& accounts)
{
    QStringList all = accounts;
    // Items of servers deleted while the keyring was away are found by the search.
    const SecretStore::Search search = store_.findAll(service);
    // A failed search is not an error here: the accounts passed in are still deleted. With
    // accounts A and B and a search finding B and C, the list becomes A, B, C; if A has no item,
    // the result is 2.
    if (search.status == SecretStore::success) {
        for (auto it = search.secrets.cbegin(); it != search.secrets.cend(); ++it) {
            if (!all.contains(it.key())) {
                all << it.key();
            }
        }
    }
    int deleted = 0;
    for (const QString& account : std::as_const(all)) {
        // Asked first because deleteCredentials does not say whether an item was there, which
        // would spoil the count. Any other status goes on to the delete, so an item that cannot be
        // read is not passed over silently.
        if (store_.find(service, account).status == SecretStore::itemNotFound) {
            continue;
        }
        // A throw here ends the loop: items already deleted stay deleted, and the later accounts
        // are not tried.
        deleteCredentials(account);
        ++deleted;
    }
    return deleted;
}

void KeychainManager::deleteCredentials(const QString& account)
{
    const SecretStore::Result result = store_.remove(service, account);
    if (result.status == SecretStore::itemNotFound) {
        return;
    }
    if (result.status == SecretStore::success) {
        logLine(QStringLiteral("Successfully deleted credentials from ") + theKeyring() +
                QStringLiteral(" for account: ") + account);
        return;
    }
    logLine(QStringLiteral("ERROR: Failed to delete credentials from ") + theKeyring() + QStringLiteral(": ") +
            keyringMessage(result));
    throw KeychainError::deleteFailed(result.status, result.platformMessage);
}
