#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// Python's mail server (aiosmtpd) on a loopback port it picks itself, for as long as this object
// lives: STARTTLS or TLS on connecting with the given certificate, a login when `user` is given.
// The mails it took: sender ("from"), recipients ("to") and the raw message ("data").
class SmtpReceiver
{
public:
    struct Options
    {
        QString certificateFile;
        QString keyFile;
        bool implicitTls = false;
        bool offerStartTls = true;
        QString user;
        QString password;
    };
    explicit SmtpReceiver(const Options& options);
    ~SmtpReceiver();

    // 0 when the server did not start.
    quint16 port() const { return port_; }
    // The mails so far; waits up to `timeoutMs` for at least `count`.
    QList<QJsonObject> mails(int count = 0, int timeoutMs = 10000);

private:
    void readLines();

    QProcess process_;
    quint16 port_ = 0;
    QList<QJsonObject> mails_;
};
