#pragma once

#include "core/Error.h"

#include <optional>
#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

// The outgoing web requests of the application go through one shared client.
struct HttpRequest
{
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int timeoutMs = 60000;
    // Answers are read up to this many bytes, never more. A longer answer fails the request with
    // "Response too large", unless only its status is wanted: then the rest is left unread.
    qint64 maxBodyBytes = 64 * 1024;
    bool statusOnly = false;
    // Trusted besides the system's certificates (a server with its own CA).
    QList<QSslCertificate> extraCaCertificates;
};

struct HttpResponse
{
    // Absent when the answer was not an HTTP response.
    std::optional<int> statusCode;
    QByteArray body;
    // The answer was longer than the request's limit; `body` is empty (only for statusOnly requests).
    bool bodyTooLarge = false;
};

// A transport failure: no connection, time-out, TLS failure, bad host. The description is the
// client's own words with any secret of the URL already taken out.
class HttpTransportError : public Error
{
public:
    // `secrets` (tokens the request carried) are taken out of the description.
    explicit HttpTransportError(const QString& description, const QStringList& secrets = {})
    {
        setDescription(description, secrets);
    }
    QString category() const override { return QStringLiteral("HttpTransportError"); }
};

class HttpClient
{
public:
    virtual ~HttpClient() = default;
    // Throws HttpTransportError. `secrets` are texts (tokens) to redact from any error text.
    virtual QCoro::Task<HttpResponse> send(HttpRequest request, QStringList secrets = {}) = 0;
};
