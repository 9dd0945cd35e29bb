#pragma once

#include <functional>
#include <optional>
#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QString>

// The system's secret store, as the keyring manager needs it: one secret per (service, account).
// Results carry the classic keychain status numbers: 0 success, -25300 no such item, -25291 no
// keyring service, -25293 keyring locked or access refused, -25308 user interaction not allowed.
class SecretStore
{
public:
    static constexpr int success = 0;
    static constexpr int itemNotFound = -25300;
    static constexpr int notAvailable = -25291;
    static constexpr int authFailed = -25293;
    static constexpr int interactionNotAllowed = -25308;

    struct Result
    {
        int status = success;
        QString platformMessage; // the store's own words, for the log; empty on success
        // No keyring service on the bus at all (nobody owns its name, or there is no bus): unlike
        // a locked keyring or a failing call, nothing is worth asking until one appears.
        bool noService = false;
    };
    struct Lookup : Result
    {
        std::optional<QByteArray> secret;
    };

    // Every readable secret of `service`, by account, in one search.
    struct Search : Result
    {
        QHash<QString, QByteArray> secrets;
    };

    virtual ~SecretStore() = default;
    // `label` is what keyring windows show for the item; empty: the store's own.
    virtual Result add(const QString& service, const QString& account, const QByteArray& secret,
                       const QString& label) = 0;
    virtual Lookup find(const QString& service, const QString& account) = 0;
    virtual Result remove(const QString& service, const QString& account) = 0;
    // A store that cannot search answers notAvailable: its items are then looked up one by one.
    virtual Search findAll(const QString& service)
    {
        Q_UNUSED(service)
        Search search;
        search.status = notAvailable;
        return search;
    }
    // findAll awaited: a store that can search without holding the event loop does so here.
    virtual QCoro::Task<Search> searchAll(QString service) { co_return findAll(service); }
    // `appeared` runs each time a keyring service starts on the bus; an empty one stops the
    // watch. A store that cannot watch never calls it.
    virtual void watchForService(std::function<void()> appeared) { Q_UNUSED(appeared) }
};
