/*
 * Runs the Python mail server as a child process and reads its standard output line by line: a
 * PORT line gives the port, and other non-empty lines are parsed as JSON objects, one per mail.
 * The constructor blocks until the port is known, and mails() polls the same output later.
 */
#include "SmtpReceiver.h"

#include "TestPaths.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QTest>

SmtpReceiver::SmtpReceiver(const Options& options)
{
    QStringList arguments{sourcePath(QStringLiteral("tests/support/smtp_receiver.py")), QStringLiteral("--cert"),
                          options.certificateFile, QStringLiteral("--key"), options.keyFile};
    if (options.implicitTls) {
        arguments << QStringLiteral("--implicit-tls");
    }
    if (!options.offerStartTls) {
        arguments << QStringLiteral("--no-starttls");
    }
    if (!options.user.isEmpty()) {
        arguments << QStringLiteral("--user") << options.user << QStringLiteral("--password") << options.password;
    }
    // Errors go to the test's own output, which keeps them out of the lines parsed here.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("/usr/bin/python3"), arguments);
    QDeadlineTimer deadline(15000);
    // Ends early if the process exits; port_ then stays 0.
    while (port_ == 0 && !deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(100);
        readLines();
    }
}

SmtpReceiver::~SmtpReceiver()
{
    process_.kill();
    process_.waitForFinished(5000);
}

void SmtpReceiver::readLines()
{
    // A half-written line stays buffered until its line feed arrives.
    while (process_.canReadLine()) {
        const QByteArray line = process_.readLine().trimmed();
        if (line.startsWith("PORT ")) {
            port_ = quint16(line.mid(5).toUInt());
        } else if (!line.isEmpty()) {
            mails_ << QJsonDocument::fromJson(line).object();
        }
    }
}

QList<QJsonObject> SmtpReceiver::mails(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    readLines();
    while (mails_.size() < count && !deadline.hasExpired()) {
        QTest::qWait(20); // the client runs on this thread's event loop
        readLines();
    }
    // After a time-out this may hold fewer than count, and it includes mails returned by earlier
    // calls.
    return mails_;
}
