#pragma once

#include "core/Error.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

// A mail that could not be sent: the server's answer or the connection's trouble, in words, with
// the password already taken out.
class SmtpError : public Error
{
public:
    explicit SmtpError(const QString& description, const QStringList& secrets = {})
    {
        setDescription(description, secrets);
    }
    QString category() const override { return QStringLiteral("SmtpError"); }
};

struct SmtpServer
{
    QString host;
    int port = 587;
    // On connecting (usually port 465), else STARTTLS before anything else: a password or an alert
    // never crosses the network in the clear, and the certificate is always checked.
    bool implicitTls = false;
    QString user; // empty: no login
    QString password;
    QList<QSslCertificate> extraCaCertificates;
    int timeoutMs = 30000; // for each step
};

struct MailMessage
{
    QString from;
    QStringList to;
    QString subject;
    QString body;
    QDateTime date;
};

// The message as it goes after DATA: headers (the subject encoded for any language), a UTF-8
// body in base64, lines ending in CRLF; without the final ".".
QByteArray mailText(const MailMessage& message);

// Sends one mail and returns the server's answer to it ("250 2.0.0 Ok: queued as 12345").
// Throws SmtpError.
QCoro::Task<QString> sendMail(SmtpServer server, MailMessage message);
