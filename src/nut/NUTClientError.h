#pragma once

#include "core/Error.h"

#include <QByteArray>
#include <QString>

// The NUT client's error type. Each case has a fixed, user-facing description; cases with a
// payload append it to their prefix.
class NUTClientError : public Error
{
public:
    enum class Case {
        connectionFailed,
        authenticationFailed,
        invalidResponse,
        parseError,
        listUPSFailed,
        unknownUPS,
        varNotSupported,
        cmdNotSupported,
        invalidArgument,
        timeout,
        notConnected,
        accessDenied,
        instcmdFailed,
        setFailed,
        readonly,
        tooLong,
        featureNotSupported,
        featureNotConfigured,
        alreadySSLMode,
        driverNotConnected,
        dataStale,
        serverError,
    };

    static NUTClientError connectionFailed(const QString& message) { return {Case::connectionFailed, message}; }
    // `secrets` (the password) are taken out of the server's words: a server may echo what it was told.
    static NUTClientError authenticationFailed(const QString& username, const QString& serverResponse,
                                               const QStringList& secrets = {})
    {
        return {Case::authenticationFailed, redactSecrets(serverResponse, secrets), username};
    }
    static NUTClientError invalidResponse(const QString& message) { return {Case::invalidResponse, message}; }
    static NUTClientError parseError(const QString& message) { return {Case::parseError, message}; }
    static NUTClientError listUPSFailed(const QString& serverResponse) { return {Case::listUPSFailed, serverResponse}; }
    static NUTClientError unknownUPS(const QString& name) { return {Case::unknownUPS, name}; }
    static NUTClientError varNotSupported(const QString& text) { return {Case::varNotSupported, text}; }
    static NUTClientError cmdNotSupported(const QString& text) { return {Case::cmdNotSupported, text}; }
    static NUTClientError invalidArgument(const QString& text) { return {Case::invalidArgument, text}; }
    static NUTClientError timeout() { return {Case::timeout}; }
    static NUTClientError notConnected() { return {Case::notConnected}; }
    static NUTClientError accessDenied() { return {Case::accessDenied}; }
    static NUTClientError instcmdFailed() { return {Case::instcmdFailed}; }
    static NUTClientError setFailed() { return {Case::setFailed}; }
    static NUTClientError readonly() { return {Case::readonly}; }
    static NUTClientError tooLong() { return {Case::tooLong}; }
    static NUTClientError featureNotSupported() { return {Case::featureNotSupported}; }
    static NUTClientError featureNotConfigured() { return {Case::featureNotConfigured}; }
    static NUTClientError alreadySSLMode() { return {Case::alreadySSLMode}; }
    static NUTClientError driverNotConnected() { return {Case::driverNotConnected}; }
    static NUTClientError dataStale() { return {Case::dataStale}; }
    // An ERR line the server sent in answer to a request about `upsName`, said in words. DATA-STALE
    // and DRIVER-NOT-CONNECTED become their own cases; any other code becomes serverError.
    static NUTClientError fromErrorReply(const QString& code, const QString& upsName);

    // The same error with every text of `secrets` taken out of what it quotes.
    NUTClientError redacted(const QStringList& secrets) const
    {
        return {case_, redactSecrets(payload_, secrets), subject_};
    }

    Case errorCase() const { return case_; }
    QString category() const override { return typeName(); }
    // "NUTClientError", for reports that name the kind of error.
    static QString typeName() { return QStringLiteral("NUTClientError"); }
    // The case name, for example "timeout".
    QString caseName() const;
    // The full form for reports: type, case and payload, for example
    // NUTClientError.connectionFailed("Could not establish connection").
    QString debugDescription() const;

    bool operator==(const NUTClientError& other) const
    {
        return case_ == other.case_ && payload_ == other.payload_ && subject_ == other.subject_;
    }

private:
    NUTClientError(Case errorCase, QString payload = {}, QString username = {});
    QString describe() const;

    Case case_;
    QString payload_;
    QString subject_; // the user name of authenticationFailed, the ERR code of serverError
};
