#pragma once

#include "services/HttpClient.h"

#include <QNetworkAccessManager>

// HttpClient on one QNetworkAccessManager.
class NetworkHttpClient : public HttpClient
{
public:
    NetworkHttpClient() = default;
    // Requests still under way end as transport failures, so nobody waits for a reply that is gone.
    ~NetworkHttpClient() override;
    NetworkHttpClient(const NetworkHttpClient&) = delete;
    NetworkHttpClient& operator=(const NetworkHttpClient&) = delete;

    QCoro::Task<HttpResponse> send(HttpRequest request, QStringList secrets = {}) override;

private:
    QNetworkAccessManager manager_;
};
