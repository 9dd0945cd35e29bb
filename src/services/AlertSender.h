#pragma once

#include "model/AlertChannel.h"
#include "services/AlertMessage.h"
#include "services/HttpClient.h"

#include <QCoroTask>

// How one delivery went, in words for the settings window, the log and `orvik --test-channels`:
// the server's status and the start of its answer, or what went wrong. No secret is in it.
struct AlertAnswer
{
    bool delivered = false;
    QString said;
};

// Sends one alert through one channel: ntfy and Gotify through their JSON APIs, a webhook with the
// user's body, e-mail over SMTP with TLS. Answers are read up to 64 KiB; every request has a
// time-out. Never throws.
class AlertSender
{
public:
    static constexpr int defaultTimeoutMs = 20000;
    static constexpr int answerShown = 200; // characters of the server's answer that are said

    explicit AlertSender(HttpClient& http, int timeoutMs = defaultTimeoutMs) : http_(http), timeoutMs_(timeoutMs) {}
    virtual ~AlertSender() = default;

    virtual QCoro::Task<AlertAnswer> send(AlertChannel channel, AlertChannelSecret secret, AlertMessage message,
                                          QDateTime now);

    // The request a web channel makes (ntfy, Gotify, webhook); for tests and the log.
    HttpRequest webRequest(const AlertChannel& channel, const AlertChannelSecret& secret, const AlertMessage& message,
                           const QDateTime& now) const;

private:
    QCoro::Task<AlertAnswer> sendWeb(AlertChannel channel, AlertChannelSecret secret, AlertMessage message,
                                     QDateTime now);
    QCoro::Task<AlertAnswer> sendEmail(AlertChannel channel, AlertChannelSecret secret, AlertMessage message,
                                       QDateTime now);

    HttpClient& http_;
    int timeoutMs_;
};

// The extra certificates a channel trusts, from its file; throws nothing, says what is wrong.
struct ChannelCertificates
{
    QList<QSslCertificate> certificates;
    QString problem;
};
ChannelCertificates channelCertificates(const QString& caFile);
