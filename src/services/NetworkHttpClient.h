#pragma once

#include "services/HttpClient.h"

#include <QNetworkAccessManager>

// HttpClient on one QNetworkAccessManager.
class NetworkHttpClient : public HttpClient
{
public:
    QCoro::Task<HttpResponse> send(HttpRequest request, QStringList secrets = {}) override;

private:
    QNetworkAccessManager manager_;
};
