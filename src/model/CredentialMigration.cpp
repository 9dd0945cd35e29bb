/*
 * Moves user names and passwords held in the server records into the keyring, one server at a
 * time, and saves the records once at the end. A failure for one server does not stop the others,
 * and the counts of both outcomes decide what is logged.
 */
#include "model/CredentialMigration.h"

#include "core/Log.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"

void migrateCredentialsToKeychain(ModelContext& context, KeychainManager& keychain)
{
    const QList<NUTServer*> servers = context.fetch<NUTServer>();
    if (servers.isEmpty()) {
        logLine(QStringLiteral("No credentials found to migrate"));
        return;
    }
    int migrated = 0;
    int failed = 0;
    for (NUTServer* server : servers) {
        // A server with just one of the two still counts as having credentials to move.
        if (!server->username() && !server->password()) {
            continue;
        }
        logLine(QStringLiteral("Migrating credentials for server: ") + server->name());
        if (server->migrateCredentials(keychain)) {
            // Cleared only after the keyring reported success, so a failed move does not lose the
            // credentials.
            server->clearLegacyCredentials();
            ++migrated;
        } else {
            ++failed; // its fields stay, and the next start tries again
        }
    }
    if (migrated == 0 && failed == 0) {
        logLine(QStringLiteral("No credentials found to migrate"));
        return;
    }
    if (failed > 0) {
        logLine((
            failed == 1
                ? QStringLiteral("ERROR: Failed to migrate 1 server's credentials to the keyring")
                : QStringLiteral("ERROR: Failed to migrate the credentials of %1 servers to the keyring").arg(failed)));
    }
    // With nothing moved, no field was cleared and there is nothing to save.
    if (migrated == 0) {
        return;
    }
    try {
        context.save();
        logLine(
            (migrated == 1
                 ? QStringLiteral("Successfully migrated 1 server's credentials to the keyring")
                 : QStringLiteral("Successfully migrated the credentials of %1 servers to the keyring").arg(migrated)));
    } catch (const StoreError& error) {
        logLine(QStringLiteral("ERROR: Failed to migrate credentials: ") + error.localizedDescription());
    }
}
