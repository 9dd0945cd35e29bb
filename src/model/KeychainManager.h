#pragma once

#include "core/Error.h"
#include "core/SecretStore.h"

#include <functional>
#include <optional>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class KeychainError : public Error
{
public:
    enum class Case { saveFailed, deleteFailed, retrievalFailed, encodingFailed };

    // `message` is the keyring's own words for what went wrong.
    static KeychainError saveFailed(int status, const QString& message = {})
    {
        return {Case::saveFailed, status, message};
    }
    static KeychainError deleteFailed(int status, const QString& message = {})
    {
        return {Case::deleteFailed, status, message};
    }
    static KeychainError retrievalFailed(int status, const QString& message = {})
    {
        return {Case::retrievalFailed, status, message};
    }
    static KeychainError encodingFailed() { return {Case::encodingFailed, 0, {}}; }

    Case errorCase() const { return case_; }
    int status() const { return status_; }
    QString category() const override { return QStringLiteral("KeychainError"); }

private:
    KeychainError(Case errorCase, int status, const QString& message);
    QString describe() const;
    Case case_;
    int status_;
    QString message_;
};

// What the keyring said about a failed result, in words: its own message, else what its status means.
QString keyringMessage(const SecretStore::Result& result);

// Keeps each server's NUT user name and password in the system keyring, one item per server
// under the account of the server's id. Nothing is ever written anywhere in clear text.
class KeychainManager
{
public:
    struct Credentials
    {
        std::optional<QString> username;
        std::optional<QString> password;

        // A JSON object with "username" and "password", each only when present.
        QByteArray toJson() const;
        static std::optional<Credentials> fromJson(const QByteArray& json);
        bool operator==(const Credentials&) const = default;
    };

    static inline const QString service = QStringLiteral("com.tarnel.Orvik");

    explicit KeychainManager(SecretStore& store) : store_(store) {}
    ~KeychainManager();
    KeychainManager(const KeychainManager&) = delete;
    KeychainManager& operator=(const KeychainManager&) = delete;

    // Replaces the account's item (delete, then add), shown in keyring windows as `label`.
    // Throws KeychainError.
    void saveCredentials(const std::optional<QString>& username, const std::optional<QString>& password,
                         const QString& account, const QString& label = {});
    // "Orvik: Office UPS (monitor)": how a server's item reads in a keyring window.
    static QString itemLabel(const QString& serverName, const std::optional<QString>& username);
    // Absent when there is no item or it cannot be read (logged); never throws. While no keyring
    // service runs, absent without asking.
    std::optional<Credentials> retrieveCredentials(const QString& account);
    // Every server's credentials in one search of the keyring, by account, awaited as the store
    // allows (libsecret's search is a synchronous call); absent when the keyring cannot search
    // (then retrieveCredentials per server says why). With no keyring service at all, none: that
    // is said once, and nobody asks again until a service appears. Never throws.
    QCoro::Task<std::optional<QHash<QString, Credentials>>> retrieveAllCredentials();
    // No keyring service was found on the bus, and none has appeared since.
    bool keyringIsMissing() const { return keyringMissing_; }
    // `appeared` runs, while `context` lives, when a keyring service appears after one was found
    // missing: the credentials it holds can be read now.
    void whenKeyringAppears(QObject* context, std::function<void()> appeared);
    // A missing item is no error. Throws KeychainError.
    void deleteCredentials(const QString& account);
    // Deletes the items of `accounts` and every other readable item of Orvik's service the
    // keyring finds; returns how many went. Throws KeychainError on the first that cannot go.
    int deleteEveryCredential(const QStringList& accounts);

private:
    void noteMissingService();
    void onServiceAppeared();

    SecretStore& store_;
    bool keyringMissing_ = false;
    QList<QPair<QPointer<QObject>, std::function<void()>>> appearanceListeners_;
};
