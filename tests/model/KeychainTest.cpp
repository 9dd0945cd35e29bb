/*
 * Takes credentials through saving, reading, searching, deleting and migrating, and checks the
 * results through return values, captured log lines and, for stored items, a separate client of
 * the same service. Tests work on random account names or the ids of new servers, so items left by
 * earlier tests do not collide with theirs. Many checks compare the whole log, which is why it is
 * cleared between steps. One class needs a running Secret Service and the other a session in which
 * none can be reached.
 */
#include "KeychainTest.h"

#include "core/Log.h"
#include "model/CredentialMigration.h"
#include "model/KeychainManager.h"
#include "model/ModelContainerManager.h"
#include "platform/LibsecretStore.h"

#include <QCoroTask>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What `secret-tool` (a separate client of the same service) finds for an account: the lines
// that start with `field` ("secret", "label").
QStringList itemsFor(const QString& account, const QString& field = QStringLiteral("secret"))
{
    QProcess tool;
    tool.start("secret-tool", {"search", "--all", "service", KeychainManager::service, "account", account});
    tool.waitForFinished(10000);
    QStringList values;
    // Both output streams are searched, so it does not matter on which one the tool prints a
    // field. The prefix is cut off: "secret = {}" gives "{}". If the tool cannot start or finds
    // nothing, the list is empty and a comparison with an expected item fails.
    const QString prefix = field + QStringLiteral(" = ");
    for (const QString& line :
         QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError()).split('\n')) {
        if (line.startsWith(prefix)) {
            values << line.mid(prefix.size());
        }
    }
    return values;
}

QString newAccount()
{
    // The result has the length and upper case of NUTServer::idText(). The upper case also matters
    // to accountsAreComparedExactly(), which lowers it to get a different name.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The keyring of the session, as the application builds it.
KeychainManager& sessionKeychain()
{
    // The statics are built on first use, store before manager, because the manager is constructed
    // from the store; they are destroyed in the reverse order. Each caller in the process gets the
    // same manager, so whatever it remembers carries over from one call to the next.
    static LibsecretStore store;
    static KeychainManager keychain(store);
    return keychain;
}

} // namespace

void KeychainTest::initTestCase()
{
    // When initTestCase() fails, Qt Test runs none of the class's tests, so without this variable
    // they do not touch a keyring.
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_KEYRING_SESSION"),
             "run through tests/support/with-keyring: these tests need a real Secret Service");
}

// Runs before each test, so a test that compares the whole log sees only lines from its own calls.
void KeychainTest::init()
{
    log_.clear();
    setLogSink([this](const QString& line) { log_.append(line); });
}

// Qt Test calls this after a failed test as well, so the sink that captures this object is removed
// either way.
void KeychainTest::cleanup()
{
    setLogSink({});
}

void KeychainTest::savesAndRetrieves()
{
    KeychainManager& keychain = sessionKeychain();
    const QString account = newAccount();
    QVERIFY(!keychain.retrieveCredentials(account));
    QVERIFY(log_.isEmpty()); // not found is silent

    keychain.saveCredentials(QString("mon itor"), QString("pa\"ss"), account,
                             KeychainManager::itemLabel("Office UPS", QString("mon itor")));
    QCOMPARE(log_, QStringList{"Successfully saved credentials to the keyring for account: " + account});
    // Keyring windows name the server and its user; the attributes stay service and account.
    QCOMPARE(itemsFor(account, "label"), QStringList{"Orvik: Office UPS (mon itor)"});
    const auto credentials = keychain.retrieveCredentials(account);
    QVERIFY(credentials);
    QCOMPARE(credentials->username, std::optional<QString>("mon itor"));
    QCOMPARE(credentials->password, std::optional<QString>("pa\"ss"));
    // Reading the raw secret pins the stored format, which a round trip through the manager alone
    // would not: compact JSON, password before username, and the quote in the password escaped.
    QCOMPARE(itemsFor(account), QStringList{R"({"password":"pa\"ss","username":"mon itor"})"});
}

void KeychainTest::savingTwiceLeavesOneItemWithTheSecondValues()
{
    KeychainManager& keychain = sessionKeychain();
    const QString account = newAccount();
    keychain.saveCredentials(QString("first"), QString("one"), account);
    log_.clear();
    // Saving over an existing item deletes it and then adds a new one, in the order of the two log
    // lines. Nothing is merged: the password "one" is gone because the second save gives none. A
    // first save logs no deletion, as savesAndRetrieves() shows.
    keychain.saveCredentials(QString("second"), std::nullopt, account);
    QCOMPARE(log_, (QStringList{"Successfully deleted credentials from the keyring for account: " + account,
                                "Successfully saved credentials to the keyring for account: " + account}));
    QCOMPARE(itemsFor(account), QStringList{R"({"username":"second"})"});
    QCOMPARE(keychain.retrieveCredentials(account), (KeychainManager::Credentials{QString("second"), std::nullopt}));
}

void KeychainTest::absentValuesAreAnEmptyObject()
{
    KeychainManager& keychain = sessionKeychain();
    const QString account = newAccount();
    // Saving nothing still writes an item, so a lookup can tell an account saved without
    // credentials from one that was never saved.
    keychain.saveCredentials(std::nullopt, std::nullopt, account);
    QCOMPARE(itemsFor(account), QStringList{"{}"});
    const auto credentials = keychain.retrieveCredentials(account);
    QVERIFY(credentials); // present, with both fields absent
    QVERIFY(!credentials->username && !credentials->password);
}

void KeychainTest::unreadableItemGivesAbsentAndTheDecodeLine()
{
    LibsecretStore store;
    const QString account = newAccount();
    // Goes past the manager, which would write valid JSON, and puts a broken secret straight into
    // the store. The manager must then treat the item as absent, with a log line as the one
    // difference from an item that is not there.
    QCOMPARE(store.add(KeychainManager::service, account, "not json {", {}).status, 0);
    QVERIFY(!sessionKeychain().retrieveCredentials(account));
    QCOMPARE(log_, QStringList{"ERROR: Failed to decode credentials from the keyring"});
}

void KeychainTest::accountsAreComparedExactly()
{
    KeychainManager& keychain = sessionKeychain();
    const QString account = newAccount();
    keychain.saveCredentials(QString("u"), QString("p"), account);
    // The lower-case name must find nothing, and the lookup after it shows that the item was there
    // all along.
    QVERIFY(!keychain.retrieveCredentials(account.toLower()));
    QVERIFY(keychain.retrieveCredentials(account));
}

void KeychainTest::oneSearchFindsEveryReadableItem()
{
    KeychainManager& keychain = sessionKeychain();
    const QString first = newAccount();
    const QString second = newAccount();
    const QString broken = newAccount();
    keychain.saveCredentials(QString("mon itor"), QString("pa\"ss"), first);
    keychain.saveCredentials(std::nullopt, std::nullopt, second);
    LibsecretStore store;
    QCOMPARE(store.add(KeychainManager::service, broken, "not json {", {}).status, 0);
    log_.clear();
    // waitFor() runs an event loop until the coroutine ends, so the asynchronous search can be
    // checked like an ordinary call.
    const auto all = QCoro::waitFor(keychain.retrieveAllCredentials());
    QVERIFY(all);
    QCOMPARE(all->value(first), (KeychainManager::Credentials{QString("mon itor"), QString("pa\"ss")}));
    // value() gives default credentials for a missing key, and those have no username either, so
    // contains() is what proves that the empty item was found.
    QVERIFY(all->contains(second) && !all->value(second).username);
    // One broken item is left out and logged; it does not make the whole search fail.
    QVERIFY(!all->contains(broken));
    QVERIFY(log_.contains("ERROR: Failed to decode credentials from the keyring"));
    // Items of other services are not its business.
    QCOMPARE(store.add("another.service", newAccount(), "{}", {}).status, 0);
    // Compared with the earlier result instead of a fixed number, because earlier tests leave
    // their items in the same keyring.
    QCOMPARE(QCoro::waitFor(keychain.retrieveAllCredentials())->size(), all->size());
}

void KeychainTest::deletingAMissingItemIsSilent()
{
    sessionKeychain().deleteCredentials(newAccount());
    QVERIFY(log_.isEmpty());
}

void KeychainTest::migrationMovesCredentialsOutOfTheRecords()
{
    QTemporaryDir support;
    ModelContainerManager manager(support.path());
    ModelContext& context = manager.mainContext();
    auto* passwordOnly = new NUTServer("Password only", "a", 3493, "ups");
    passwordOnly->setPassword(QString("secret"));
    auto* userOnly = new NUTServer("User only", "b", 3493, "ups");
    userOnly->setUsername(QString("monitor"));
    auto* neither = new NUTServer("Neither", "c", 3493, "ups");
    for (NUTServer* server : {passwordOnly, userOnly, neither}) {
        context.insert(server);
    }
    // Saved here so that the context starts without pending changes. That gives the hasChanges()
    // check below its meaning: the migration must have saved the cleared fields itself.
    context.save();
    log_.clear();

    migrateCredentialsToKeychain(context, sessionKeychain());
    // The last line counts servers, not fields: 2 of the 3, since "Neither" has nothing to move
    // and gets no line. One value is enough to make a server count.
    QCOMPARE(log_, (QStringList{
                       "Migrating credentials for server: Password only",
                       "Successfully saved credentials to the keyring for account: " + passwordOnly->idText(),
                       "Migrated credentials for server 'Password only' to the keyring",
                       "Migrating credentials for server: User only",
                       "Successfully saved credentials to the keyring for account: " + userOnly->idText(),
                       "Migrated credentials for server 'User only' to the keyring",
                       "Successfully migrated the credentials of 2 servers to the keyring",
                   }));
    QVERIFY(!passwordOnly->password() && !userOnly->username());
    QVERIFY(!context.hasChanges());
    QCOMPARE(sessionKeychain().retrieveCredentials(passwordOnly->idText()),
             (KeychainManager::Credentials{std::nullopt, QString("secret")}));
    QVERIFY(!sessionKeychain().retrieveCredentials(neither->idText()));

    log_.clear();
    // The first run emptied the record fields, so a repeat finds no work and saves nothing to the
    // keyring.
    migrateCredentialsToKeychain(context, sessionKeychain());
    QCOMPARE(log_, QStringList{"No credentials found to migrate"});
}

void KeychainTest::lockedKeyringFailsSavingAndGivesAbsent()
{
    KeychainManager& keychain = sessionKeychain();
    const QString account = newAccount();
    // Stored while the keyring is still open, so the lookup below fails because of the lock and
    // not because the item is missing.
    keychain.saveCredentials(QString("u"), QString("p"), account);

    QProcess lock;
    // Locks the default collection over D-Bus from outside the manager, which therefore has to
    // find out by itself.
    lock.start("gdbus",
               {"call", "--session", "--dest", "org.freedesktop.secrets", "--object-path", "/org/freedesktop/secrets",
                "--method", "org.freedesktop.Secret.Service.Lock", "['/org/freedesktop/secrets/aliases/default']"});
    QVERIFY(lock.waitForFinished(10000) && lock.exitCode() == 0);
    log_.clear();

    QVERIFY(!keychain.retrieveCredentials(account));
    // Here the search itself fails and gives an empty optional. With no service running it gives
    // an empty map instead, as KeychainUnavailableTest expects, so callers can tell the two apart.
    QVERIFY(!QCoro::waitFor(keychain.retrieveAllCredentials())); // each server is then looked up, and says why
    // The keyring's own words, never a bare status number.
    QVERIFY2(log_.contains("ERROR: Failed to retrieve credentials from the keyring: the default keyring is locked"),
             qPrintable(log_.join('\n')));
    log_.clear();
    try {
        keychain.saveCredentials(QString("u2"), QString("p2"), newAccount());
        // Reached only when nothing was thrown; without it, a save that wrongly succeeded would
        // pass unnoticed.
        QFAIL("saving into a locked keyring should fail");
    } catch (const KeychainError& error) {
        QCOMPARE(error.errorCase(), KeychainError::Case::saveFailed);
        QVERIFY2(error.status() == SecretStore::authFailed, qPrintable(error.localizedDescription()));
        QVERIFY(error.localizedDescription().startsWith("Failed to save to the keyring: "));
        // The shortened number matches each code that begins with these digits, including the
        // -25291 checked for in KeychainUnavailableTest.
        QVERIFY(!error.localizedDescription().contains("-2529"));
    }
}

void KeychainUnavailableTest::savingFailsCleanlyAndKeepsTheRecordsCredentials()
{
    QStringList log;
    // This class has no init() or cleanup(), so the test sets and resets the sink itself.
    setLogSink([&log](const QString& line) { log.append(line); });
    QTemporaryDir support;
    ModelContainerManager manager(support.path());
    ModelContext& context = manager.mainContext();
    auto* server = new NUTServer("Rack", "a", 3493, "ups");
    server->setUsername(QString("monitor"));
    server->setPassword(QString("secret"));
    context.insert(server);
    context.save();

    try {
        server->storeCredentials(QString("monitor"), QString("secret"), sessionKeychain());
        QFAIL("saving should fail without a Secret Service");
    } catch (const KeychainError& error) {
        // libsecret's own words, not a status number.
        QVERIFY2(error.localizedDescription().startsWith("Failed to save to the keyring: "),
                 qPrintable(error.localizedDescription()));
        QVERIFY(!error.localizedDescription().contains("-25291"));
    }
    const QString logText = log.join('\n');
    QVERIFY2(logText.contains("ERROR: Failed to save credentials to the keyring: "), qPrintable(logText));
    QVERIFY(!logText.contains("-25291") && !logText.contains("Keychain"));
    QVERIFY(!sessionKeychain().retrieveCredentials(server->idText()));
    // Found missing by the search: said once, and nobody is looked up one by one after it.
    log.clear();
    // The log was just cleared, so the comparison below covers two searches and the lookup between
    // them. One line for three calls shows that the manager remembers the missing service after
    // the first search. The result is an empty map, not a failed search, so there is no reason to
    // try each server in turn.
    const auto all = QCoro::waitFor(sessionKeychain().retrieveAllCredentials());
    QVERIFY(all && all->isEmpty());
    QVERIFY(!sessionKeychain().retrieveCredentials(server->idText()));
    QVERIFY(QCoro::waitFor(sessionKeychain().retrieveAllCredentials()));
    QCOMPARE(log, QStringList{"No keyring service: servers with a user name cannot log in until one runs"});

    log.clear();
    // The failed store left both values in the record, so the migration has something to move. It
    // logs the keyring's error instead of throwing it, and may clear the record only after a
    // successful save, as the last two comparisons check.
    migrateCredentialsToKeychain(context, sessionKeychain());
    QVERIFY(log.join('\n').contains(
        "ERROR: Failed to migrate credentials for server 'Rack': Failed to save to the keyring: "));
    // A failure is said as one, never counted among the migrated.
    QVERIFY(log.contains("ERROR: Failed to migrate 1 server's credentials to the keyring"));
    QVERIFY2(!log.join('\n').contains("Successfully migrated"), qPrintable(log.join('\n')));
    QCOMPARE(server->username(), std::optional<QString>("monitor")); // kept: nothing is lost
    QCOMPARE(server->password(), std::optional<QString>("secret"));
    setLogSink({});
}
