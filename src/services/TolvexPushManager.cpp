/*
 * Sends a notification as one JSON POST and turns the answer into success or a TolvexError. Token
 * and target are checked first, then the URL and body are built, and only then does the shared
 * HTTP client take over. Transport failures pass through unchanged. Error texts are composed once,
 * when the error is made, with the given secrets taken out.
 */
#include "services/TolvexPushManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

TolvexError::TolvexError(Case errorCase, int status, QString text, const QStringList& secrets)
    : case_(errorCase), status_(status), text_(std::move(text))
{
    // describe() reads the three members, so this can only run once they are initialised.
    setDescription(describe(), secrets);
}

QString TolvexError::describe() const
{
    switch (case_) {
    case Case::serializationFailed:
        return QStringLiteral("Failed to serialize request: ") + text_;
    case Case::httpError:
        return QStringLiteral("HTTP error: %1").arg(status_);
    case Case::apiError:
        return QStringLiteral("Tolvex API error (%1): %2").arg(status_).arg(text_);
    case Case::missingTarget:
        return QStringLiteral("Either device ID or group ID must be provided");
    case Case::missingToken:
        return QStringLiteral("Tolvex API token is required");
    case Case::invalidURL:
        return QStringLiteral("Invalid Tolvex API URL");
    case Case::invalidResponse:
        return QStringLiteral("Invalid response from Tolvex API");
    }
    return {};
}

QString TolvexPushManager::defaultBaseURL()
{
    return QStringLiteral(ORVIK_TOLVEX_BASE_URL);
}

// The arguments are taken by value because the coroutine is suspended while the request is under
// way, when a caller's own strings may be gone.
QCoro::Task<void> TolvexPushManager::sendNotification(QString token, QString targetId, std::optional<QString> title,
                                                      QString message, std::optional<QString> groupType,
                                                      std::optional<QString> iconUrl)
{
    if (token.isEmpty()) {
        throw TolvexError::missingToken();
    }
    if (targetId.isEmpty()) {
        throw TolvexError::missingTarget();
    }
    // Everything outside the characters a URL path allows is percent-encoded; "/" stays.
    const QByteArray encodedTarget = QUrl::toPercentEncoding(targetId, "!$&'()*+,;=:@/");
    // Strict mode rejects a malformed address instead of repairing it. The scheme is checked as
    // well, since a base without one still parses as a valid relative URL.
    QUrl url(baseURL_ + QStringLiteral("/tolvex-json/") + QString::fromLatin1(encodedTarget), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        throw TolvexError::invalidURL();
    }
    QUrlQuery query;
    // Encoded before it goes in because QUrlQuery leaves a plus sign alone, which many servers
    // read as a space: "a+b" has to travel as "a%2Bb".
    query.addQueryItem(QStringLiteral("token"), QString::fromLatin1(QUrl::toPercentEncoding(token)));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);

    // An absent option leaves its key out of the object altogether; no null is sent for it.
    QJsonObject body{{QStringLiteral("text"), message}};
    if (title) {
        body.insert(QStringLiteral("title"), *title);
    }
    if (groupType) {
        body.insert(QStringLiteral("groupType"), *groupType);
    }
    if (iconUrl) {
        body.insert(QStringLiteral("iconUrl"), *iconUrl);
    }
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    request.timeoutMs = 60000;

    const QStringList secrets{token};
    const HttpResponse response = co_await http_.send(request, secrets);
    if (!response.statusCode) {
        throw TolvexError::invalidResponse();
    }
    const int status = *response.statusCode;
    if (status >= 200 && status <= 299) {
        co_return;
    }
    // A body that is not JSON parses to a null document, which is no object, and so ends as the
    // plain HTTP error. A 400 with {"error":"bad id"} reads "Tolvex API error (400): bad id", a
    // 502 with an HTML page "HTTP error: 502".
    const QJsonDocument error = QJsonDocument::fromJson(response.body);
    if (error.isObject() && error.object().value(QStringLiteral("error")).isString()) {
        throw TolvexError::apiError(status, error.object().value(QStringLiteral("error")).toString(), secrets);
    }
    throw TolvexError::httpError(status);
}
