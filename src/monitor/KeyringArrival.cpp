#include "core/Log.h"
#include "monitor/ServerConnections.h"

#include <QScopeGuard>

// A keyring appeared: the servers that went without one get their credentials. A connected one is
// connected again with them (the new connection replaces the old once it is up); one that is
// lost or still waiting uses them at its next attempt.
QCoro::Task<void> ServerConnections::pickUpCredentials()
{
    QPointer<ServerConnections> self(this);
    if (pickingUp_) {
        co_return;
    }
    pickingUp_ = true;
    const auto done = qScopeGuard([self] {
        if (self) {
            self->pickingUp_ = false;
        }
    });
    const int session = openings_;
    std::optional<QHash<QString, KeychainManager::Credentials>> found;
    while (!found) {
        found = co_await keychain_.retrieveAllCredentials();
        if (!self || !isOpen_ || openings_ != session || keychain_.keyringIsMissing()) {
            co_return; // gone again: its next appearance starts over
        }
        if (!found) { // locked: asked again until it is opened
            co_await clock_.sleep(lockedKeyringRetry, this);
            if (!self || !isOpen_ || openings_ != session) {
                co_return;
            }
        }
    }
    QList<QUuid> pending;
    for (auto it = servers_.begin(); it != servers_.end(); ++it) {
        if (std::exchange(it->withoutKeyring, false)) {
            pending.append(it.key());
        }
    }
    // A server in the middle of an attempt has already taken its credentials: it is waited for.
    const std::chrono::milliseconds attemptWait{1000};
    for (int round = 0; !pending.isEmpty() && round < 30; ++round) {
        QList<QUuid> busy;
        for (const QUuid& id : std::as_const(pending)) {
            const NUTServer* server = context_.server(id);
            const auto credentials = server ? found->constFind(server->keyringAccount()) : found->cend();
            if (credentials == found->cend()) {
                continue; // none stored: nothing changes for it
            }
            Server& state = entry(id);
            if (state.connecting) {
                busy.append(id);
            } else if (state.outage) {
                state.outage->credentials = std::optional<KeychainManager::Credentials>(*credentials);
            } else if (state.client) {
                state.startCredentials = std::optional(*credentials);
                co_await connectServer(id);
                if (!self || !isOpen_ || openings_ != session) {
                    co_return;
                }
            } else {
                state.startCredentials = std::optional(*credentials); // still queued at start
            }
        }
        pending = busy;
        if (!pending.isEmpty()) {
            co_await clock_.sleep(attemptWait, this);
            if (!self || !isOpen_ || openings_ != session) {
                co_return;
            }
        }
    }
}
