#include "services/NetworkHttpClient.h"

#include "core/SignalWait.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QUrlQuery>

NetworkHttpClient::~NetworkHttpClient()
{
    for (QNetworkReply* reply : manager_.findChildren<QNetworkReply*>()) {
        reply->abort();
    }
}

QCoro::Task<HttpResponse> NetworkHttpClient::send(HttpRequest request, QStringList secrets)
{
    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : std::as_const(request.headers)) {
        networkRequest.setRawHeader(name, value);
    }
    networkRequest.setTransferTimeout(request.timeoutMs);
    if (!request.extraCaCertificates.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(request.extraCaCertificates);
        networkRequest.setSslConfiguration(tls);
    }
    // The manager owns the reply; it may go first (the client is destroyed), and then takes it along.
    const QPointer<QNetworkReply> reply = manager_.sendCustomRequest(networkRequest, request.method, request.body);
    const auto release = qScopeGuard([&reply] {
        if (reply) {
            reply->deleteLater();
        }
    });
    // The socket is read no further than the limit: a huge answer never comes into memory.
    reply->setReadBufferSize(request.maxBodyBytes + 1);
    bool tooLarge = false;
    auto checkSize = [&tooLarge, reply, limit = request.maxBodyBytes] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (!tooLarge && (reply->bytesAvailable() > limit || announced > limit)) {
            tooLarge = true;
            reply->abort();
        }
    };
    QObject watching; // the checks end with this request, even if the reply outlives it
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &watching, checkSize);
    QObject::connect(reply, &QNetworkReply::readyRead, &watching, checkSize);
    // Woken by the reply's end, or by the reply being destroyed with the manager. The transfer
    // time-out ends a silent request; the wait's own limit is only a safety net above it.
    if (!reply->isFinished()) {
        co_await waitForSignal(reply, &QNetworkReply::finished,
                               std::chrono::milliseconds(request.timeoutMs) + std::chrono::minutes(1));
    }
    if (!reply || !reply->isFinished()) {
        throw HttpTransportError(QStringLiteral("The request was cancelled"));
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (tooLarge) {
        if (!request.statusOnly || !status.isValid()) {
            throw HttpTransportError(
                QStringLiteral("Response too large (over %1 KiB)").arg(request.maxBodyBytes / 1024));
        }
        HttpResponse response;
        response.statusCode = status.toInt();
        response.bodyTooLarge = true;
        co_return response;
    }
    // An HTTP status that is an error (404, 500...) is a response, not a transport failure.
    if (reply->error() == QNetworkReply::OperationCanceledError && !status.isValid()) {
        // Qt ends a request that outlived its transfer time-out as "cancelled".
        throw HttpTransportError(QStringLiteral("No answer within %1 s (time-out)").arg(request.timeoutMs / 1000.0));
    }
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
