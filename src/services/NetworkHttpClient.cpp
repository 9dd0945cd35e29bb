#include "services/NetworkHttpClient.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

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
        throw HttpTransportError(reply->errorString(), secrets);
    }
    HttpResponse response;
    if (status.isValid()) {
        response.statusCode = status.toInt();
    }
    response.body = reply->readAll();
    co_return response;
}
