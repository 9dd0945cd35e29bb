#pragma once

class ModelContext;
class KeychainManager;

// Moves user names and passwords still kept in server records into the keyring, once per
// launch before monitoring starts. Logs what it does and never throws. A record whose
// credentials could not be saved keeps them, so nothing is lost; the next launch tries again.
void migrateCredentialsToKeychain(ModelContext& context, KeychainManager& keychain);
