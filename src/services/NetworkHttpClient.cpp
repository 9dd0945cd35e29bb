#include "services/NetworkHttpClient.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrlQuery>

QString redactSecrets(QString text, const QStringList& secrets)
{
    for (const QString& secret : secrets) {
        if (secret.isEmpty()) {
            continue;
        }
        const QString forms[] = {QString::fromUtf8(QUrl::toPercentEncoding(secret)), secret};
        for (const QString& form : forms) {
            text.replace(form, QStringLiteral("***REDACTED***"));
        }
    }
    // However a URL was rendered (decoded in part, or not at all), its token value goes too.
    static const QRegularExpression tokenValue(QStringLiteral("([?&]token=)[^&#\\s\"']*"));
    text.replace(tokenValue, QStringLiteral("\\1***REDACTED***"));
    return text;
}

QCoro::Task<HttpResponse> NetworkHttpClient::send(HttpRequest request, QStringList secrets)
{
    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : std::as_const(request.headers)) {
        networkRequest.setRawHeader(name, value);
    }
    networkRequest.setTransferTimeout(request.timeoutMs);
    std::unique_ptr<QNetworkReply> reply(manager_.sendCustomRequest(networkRequest, request.method, request.body));
    co_await qCoro(reply.get()).waitForFinished();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An HTTP status that is an error (404, 500...) is a response, not a transport failure.
    if (reply->error() != QNetworkReply::NoError && !status.isValid()) {
        // Qt's error strings quote the URL, and the URL may carry a token.
        throw HttpTransportError(redactSecrets(reply->errorString(), secrets));
    }
    HttpResponse response;
    if (status.isValid()) {
        response.statusCode = status.toInt();
    }
    response.body = reply->readAll();
    co_return response;
}
