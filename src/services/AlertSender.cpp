/*
 * Turns an alert and a channel's settings into one HTTP request or one mail, and the outcome into
 * an AlertAnswer. send() checks the channel, then takes the web or the e-mail path. Both paths
 * load the channel's certificate file before they contact a server and end early if it has a
 * problem. An Error thrown by the HTTP or SMTP client is caught there and becomes an undelivered
 * answer with the error's text. Nothing is retried or stored here.
 */
#include "services/AlertSender.h"

#include "services/SmtpClient.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

QString shown(const QByteArray& body, const QStringList& secrets)
{
    QString text = QString::fromUtf8(body).simplified();
    if (text.size() > AlertSender::answerShown) {
        text = text.left(AlertSender::answerShown) + QStringLiteral("…");
    }
    return redactSecrets(text, secrets);
}

// ntfy's tags show as emoji beside the title.
QJsonArray ntfyTags(const AlertMessage& message)
{
    if (message.event == AlertEvent::test) {
        return {QStringLiteral("test_tube")};
    }
    if (message.critical()) {
        return {QStringLiteral("rotating_light")};
    }
    return message.event == AlertEvent::powerRestored || message.event == AlertEvent::serverReconnected
               ? QJsonArray{QStringLiteral("white_check_mark")}
               : QJsonArray{QStringLiteral("warning")};
}

// Critical is tested first: a power failure gets 6 only while AlertEvents does not class it as
// critical, otherwise 8. ntfy's number comes from channel.priority() instead.
int gotifyPriority(const AlertMessage& message)
{
    return message.critical() ? 8 : message.event == AlertEvent::powerFailure ? 6 : 4;
}

// Trailing slashes go first, so "host/push//" with "/message" gives "host/push/message" and a
// sub-path the user entered is kept.
QUrl joined(const QString& base, const QString& path)
{
    QString text = base.trimmed();
    while (text.endsWith(QLatin1Char('/'))) {
        text.chop(1);
    }
    return QUrl(text + path);
}

} // namespace

// An empty path means no extra certificates and is no problem. Otherwise one of the two members is
// filled, and a caller has to look at the problem before it uses the list.
ChannelCertificates channelCertificates(const QString& caFile)
{
    if (caFile.isEmpty()) {
        return {};
    }
    // Asked separately because fromPath gives an empty list both for a file it cannot open and for
    // one without a certificate.
    if (!QFileInfo(caFile).isReadable()) {
        return {{}, QStringLiteral("The certificate file %1 cannot be read").arg(caFile)};
    }
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(caFile, QSsl::Pem);
    if (certificates.isEmpty()) {
        return {{}, QStringLiteral("The certificate file %1 holds no PEM certificate").arg(caFile)};
    }
    return {certificates, {}};
}

// Builds the request without sending it; sendWeb adds the certificates. For an e-mail channel the
// address and body stay empty, and send() keeps such channels off this path.
HttpRequest AlertSender::webRequest(const AlertChannel& channel, const AlertChannelSecret& secret,
                                    const AlertMessage& message, const QDateTime& now) const
{
    HttpRequest request;
    request.method = "POST";
    request.timeoutMs = timeoutMs_;
    request.headers = {{"Content-Type", "application/json"}};
    const QString text = deliveredText(message, now);
    switch (channel.kind) {
    case AlertChannel::Kind::ntfy: {
        // Published as JSON to the server's root: titles and texts in any language, no header encoding.
        request.url = joined(channel.url, QStringLiteral("/"));
        const QJsonObject body{{QStringLiteral("topic"), channel.topic},
                               {QStringLiteral("title"), message.title},
                               {QStringLiteral("message"), text},
                               {QStringLiteral("priority"), channel.priority(message.event)},
                               {QStringLiteral("tags"), ntfyTags(message)}};
        request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        // Without a token the header is left out altogether, not sent with an empty value.
        if (!secret.token.isEmpty()) {
            request.headers << qMakePair(QByteArray("Authorization"), "Bearer " + secret.token.toUtf8());
        }
        break;
    }
    case AlertChannel::Kind::gotify: {
        request.url = joined(channel.url, QStringLiteral("/message"));
        const QJsonObject body{{QStringLiteral("title"), message.title},
                               {QStringLiteral("message"), text},
                               {QStringLiteral("priority"), gotifyPriority(message)}};
        request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        // In a header, not the query: the token never becomes part of an address that is logged.
        request.headers << qMakePair(QByteArray("X-Gotify-Key"), secret.token.toUtf8());
        break;
    }
    case AlertChannel::Kind::webhook:
        request.method = channel.method.toLatin1();
        request.url = QUrl(secret.url.trimmed());
        request.body =
            webhookBody(channel.bodyTemplate.isEmpty() ? defaultWebhookTemplate() : channel.bodyTemplate, message, now);
        // Both halves are needed: a name without a token, or a token without a name, adds no
        // header.
        if (!channel.headerName.isEmpty() && !secret.token.isEmpty()) {
            request.headers << qMakePair(channel.headerName.toLatin1(), secret.token.toUtf8());
        }
        break;
    case AlertChannel::Kind::email:
        break;
    }
    return request;
}

// The arguments are copies because the coroutine may resume after the caller's own objects are
// gone. An incomplete channel ends here, with its problem as the answer and no connection made.
QCoro::Task<AlertAnswer> AlertSender::send(AlertChannel channel, AlertChannelSecret secret, AlertMessage message,
                                           QDateTime now)
{
    if (const QString problem = channel.problem(secret); !problem.isEmpty()) {
        co_return AlertAnswer{false, problem};
    }
    if (channel.kind == AlertChannel::Kind::email) {
        co_return co_await sendEmail(channel, secret, message, now);
    }
    co_return co_await sendWeb(channel, secret, message, now);
}

QCoro::Task<AlertAnswer> AlertSender::sendWeb(AlertChannel channel, AlertChannelSecret secret, AlertMessage message,
                                              QDateTime now)
{
    const ChannelCertificates trusted = channelCertificates(channel.caFile);
    if (!trusted.problem.isEmpty()) {
        co_return AlertAnswer{false, trusted.problem};
    }
    HttpRequest request = webRequest(channel, secret, message, now);
    request.extraCaCertificates = trusted.certificates;
    const QStringList secrets = secret.secrets();
    try {
        const HttpResponse response = co_await http_.send(request, secrets);
        if (!response.statusCode) {
            co_return AlertAnswer{false, QStringLiteral("The answer was not HTTP")};
        }
        const int status = *response.statusCode;
        const QString body = shown(response.body, secrets);
        // The body goes in last, so a "%1" inside the server's answer is not taken for a
        // placeholder.
        const QString said = body.isEmpty() ? QStringLiteral("HTTP %1").arg(status)
                                            : QStringLiteral("HTTP %1: %2").arg(status).arg(body);
        // A 204 without a body is delivered and said as "HTTP 204"; a 404 keeps its text but
        // counts as not delivered.
        co_return AlertAnswer{status >= 200 && status <= 299, said};
    } catch (const Error& error) {
        co_return AlertAnswer{false, error.localizedDescription()};
    }
}

QCoro::Task<AlertAnswer> AlertSender::sendEmail(AlertChannel channel, AlertChannelSecret secret, AlertMessage message,
                                                QDateTime now)
{
    const ChannelCertificates trusted = channelCertificates(channel.caFile);
    if (!trusted.problem.isEmpty()) {
        co_return AlertAnswer{false, trusted.problem};
    }
    SmtpServer server;
    server.host = channel.smtpHost.trimmed();
    server.port = channel.smtpPort;
    server.implicitTls = channel.security == AlertChannel::MailSecurity::implicitTls;
    server.user = channel.smtpUser;
    server.password = secret.password;
    server.extraCaCertificates = trusted.certificates;
    server.timeoutMs = timeoutMs_;
    MailMessage mail;
    mail.from = channel.mailFrom.trimmed();
    mail.to = channel.recipients();
    mail.subject = message.title;
    mail.body = deliveredText(message, now);
    // The mail carries the time of the event, not of the sending; deliveredText puts a delay into
    // the body.
    mail.date = message.at;
    try {
        const QString answer = co_await sendMail(server, mail);
        // sendMail reports failure by throwing, so getting an answer at all means delivered.
        co_return AlertAnswer{true, redactSecrets(answer.left(answerShown), secret.secrets())};
    } catch (const Error& error) {
        co_return AlertAnswer{false, error.localizedDescription()};
    }
}
