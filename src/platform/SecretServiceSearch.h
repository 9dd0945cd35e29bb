#pragma once

#include "core/SecretStore.h"

#include <QDBusConnection>

// One search of the Secret Service over D-Bus, awaited without holding the event loop: the
// matching items, their attributes and then all their secrets in a single GetSecrets call.
// Items of a locked collection are left out; a locked default collection is authFailed, as
// libsecret's lookups report it. `schemaName` is the `xdg:schema` attribute libsecret stores.
QCoro::Task<SecretStore::Search> searchSecretService(QDBusConnection bus, QString schemaName, QString service);
