#pragma once

#include "core/Error.h"
#include "model/SecretStore.h"

#include <optional>
#include <QString>

class KeychainError : public Error
{
public:
    enum class Case { saveFailed, deleteFailed, retrievalFailed, encodingFailed };

    static KeychainError saveFailed(int status) { return {Case::saveFailed, status}; }
    static KeychainError deleteFailed(int status) { return {Case::deleteFailed, status}; }
    static KeychainError retrievalFailed(int status) { return {Case::retrievalFailed, status}; }
    static KeychainError encodingFailed() { return {Case::encodingFailed, 0}; }

    Case errorCase() const { return case_; }
    int status() const { return status_; }
    QString category() const override { return QStringLiteral("KeychainError"); }

private:
    KeychainError(Case errorCase, int status);
    QString describe() const;
    Case case_;
    int status_;
};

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

    // Replaces the account's item (delete, then add). Throws KeychainError.
    void saveCredentials(const std::optional<QString>& username, const std::optional<QString>& password,
                         const QString& account);
    // Absent when there is no item or it cannot be read (logged); never throws.
    std::optional<Credentials> retrieveCredentials(const QString& account);
    // A missing item is no error. Throws KeychainError.
    void deleteCredentials(const QString& account);

private:
    SecretStore& store_;
};
