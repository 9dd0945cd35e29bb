#pragma once

#include "core/SecretStore.h"

#include <memory>

class QDBusServiceWatcher;

// The secret store on the Secret Service (GNOME Keyring, KWallet, KeePassXC) through libsecret.
// Items live in the default collection with the string attributes `service` and `account`.
// Calls are synchronous D-Bus round trips: short, but made on the calling thread.
class LibsecretStore : public SecretStore
{
public:
    Result add(const QString& service, const QString& account, const QByteArray& secret, const QString& label) override;
    Lookup find(const QString& service, const QString& account) override;
    Result remove(const QString& service, const QString& account) override;
    // One search with the secrets loaded; items of a locked collection are left out.
    Search findAll(const QString& service) override;
    // The same search awaited, spoken to the Secret Service directly: libsecret's synchronous
    // search builds a D-Bus proxy per item (seconds for a thousand), and its asynchronous one
    // answers some of its calls twice with that many items and never completes.
    QCoro::Task<Search> searchAll(QString service) override;
    // Told by the session bus when the Secret Service's name gets an owner.
    void watchForService(std::function<void()> appeared) override;
    LibsecretStore();
    ~LibsecretStore() override;

private:
    std::unique_ptr<QDBusServiceWatcher> watcher_;
};
