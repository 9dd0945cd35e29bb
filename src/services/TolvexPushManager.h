#pragma once

#include "core/Error.h"
#include "services/HttpClient.h"

#include <optional>
#include <QCoroTask>
#include <QString>

class TolvexError : public Error
{
public:
    enum class Case {
        serializationFailed,
        httpError,
        apiError,
        missingTarget,
        missingToken,
        invalidURL,
        invalidResponse
    };

    static TolvexError serializationFailed(const QString& underlying)
    {
        return {Case::serializationFailed, 0, underlying};
    }
    static TolvexError httpError(int status) { return {Case::httpError, status, {}}; }
    // The service's own message may quote what it was sent: `secrets` are taken out of it.
    static TolvexError apiError(int status, const QString& message, const QStringList& secrets)
    {
        return {Case::apiError, status, message, secrets};
    }
    static TolvexError missingTarget() { return {Case::missingTarget, 0, {}}; }
    static TolvexError missingToken() { return {Case::missingToken, 0, {}}; }
    static TolvexError invalidURL() { return {Case::invalidURL, 0, {}}; }
    static TolvexError invalidResponse() { return {Case::invalidResponse, 0, {}}; }

    Case errorCase() const { return case_; }
    int statusCode() const { return status_; }
    QString category() const override { return QStringLiteral("TolvexError"); }

private:
    TolvexError(Case errorCase, int status, QString text, const QStringList& secrets = {});
    QString describe() const;
    Case case_;
    int status_;
    QString text_;
};

// Sends one push notification to the user's phone through the push service's web API.
// The token travels only in the URL's query and never appears in an error text.
class TolvexPushManager
{
public:
    // The service's origin, fixed at build time (ORVIK_TOLVEX_BASE_URL).
    static QString defaultBaseURL();

    TolvexPushManager(HttpClient& http, QString baseURL) : http_(http), baseURL_(std::move(baseURL)) {}
    QString baseURL() const { return baseURL_; }

    // Throws TolvexError or HttpTransportError.
    QCoro::Task<void> sendNotification(QString token, QString targetId, std::optional<QString> title, QString message,
                                       std::optional<QString> groupType, std::optional<QString> iconUrl);

private:
    HttpClient& http_;
    QString baseURL_;
};
