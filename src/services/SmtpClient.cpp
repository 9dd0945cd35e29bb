/*
 * Sends one mail over SMTP, as a coroutine that never blocks the event loop. sendMail() leads a
 * Conversation through the order the protocol demands: connection, greeting, EHLO, TLS if not yet
 * on, login, sender, recipients, message. Each command goes through ask(), which reads the
 * complete reply and throws SmtpError unless its code is an expected one, so a step runs only
 * after the one before it was accepted. All waiting happens in waitUntil(), which also notices a
 * lost connection or a time-out.
 */
#include "services/SmtpClient.h"

#include "core/SignalWait.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QSysInfo>
#include <QUuid>

namespace {

// Limits on what a server can make this client collect: a reply with a 101st line is rejected, and
// one read takes no more than maxLineBytes.
constexpr int maxReplyLines = 100;
constexpr int maxLineBytes = 2048;

struct Reply
{
    int code = 0;
    QStringList lines; // each line's text after the code

    QString text() const { return QStringLiteral("%1 %2").arg(code).arg(lines.join(QLatin1Char(' '))).trimmed(); }
    // Compares only the first word of each line, since a capability may carry parameters: "SIZE
    // 1000" offers SIZE.
    bool offers(const QString& capability) const
    {
        for (const QString& line : lines) {
            if (line.section(QLatin1Char(' '), 0, 0).compare(capability, Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
        return false;
    }
    // The mechanisms follow AUTH on the same line: "AUTH PLAIN LOGIN" offers both PLAIN and LOGIN,
    // in either case of letters.
    bool offersAuth(const QString& mechanism) const
    {
        for (const QString& line : lines) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!words.isEmpty() && words.first().compare(QLatin1String("AUTH"), Qt::CaseInsensitive) == 0 &&
                words.contains(mechanism, Qt::CaseInsensitive)) {
                return true;
            }
        }
        return false;
    }
};

// The name this computer gives in EHLO: its host name when that is a plain DNS name.
QByteArray clientName()
{
    // One to 252 characters, with a letter or digit at both ends. A name such as "my_pc" does not
    // match, and EHLO then gives the address literal, which SMTP allows in place of a name.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]{0,250}[A-Za-z0-9])?$"));
    const QString host = QSysInfo::machineHostName();
    return plain.match(host).hasMatch() ? host.toLatin1() : QByteArrayLiteral("[127.0.0.1]");
}

QByteArray encodedWord(const QString& text)
{
    // Control characters count as not plain too, so a carriage return in a subject is encoded in
    // base64 and cannot start a new header line.
    bool ascii = true;
    for (const QChar c : text) {
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    }
    return ascii ? text.toLatin1() : "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

// One conversation with the server; every wait is bounded by the step's time-out.
class Conversation
{
public:
    explicit Conversation(const SmtpServer& server) : server_(server)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        if (!server.extraCaCertificates.isEmpty()) {
            tls.addCaCertificates(server.extraCaCertificates);
        }
        socket_.setSslConfiguration(tls);
        socket_.setPeerVerifyName(server.host);
        // A server that never ends its line fills this much and then times out.
        socket_.setReadBufferSize(64 * 1024);
        // Nothing here tells the socket to ignore these errors, so the handshake fails on them.
        // They are only collected, for fail() to name the exact problem with the certificate.
        QObject::connect(&socket_, &QSslSocket::sslErrors, &socket_, [this](const QList<QSslError>& errors) {
            for (const QSslError& error : errors) {
                certificateProblems_ << error.errorString();
            }
        });
    }

    QCoro::Task<void> connect()
    {
        // With implicit TLS the connection counts as made only once it is encrypted, so even the
        // greeting is read over TLS. Otherwise the plain TCP connection is enough, and sendMail()
        // must call startTls() before the login.
        if (server_.implicitTls) {
            socket_.connectToHostEncrypted(server_.host, quint16(server_.port));
            co_await waitUntil([this] { return socket_.isEncrypted(); }, QStringLiteral("connecting"));
        } else {
            socket_.connectToHost(server_.host, quint16(server_.port));
            co_await waitUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState; },
                               QStringLiteral("connecting"));
        }
    }

    QCoro::Task<void> startTls()
    {
        // To be called only after the server has answered STARTTLS with 220: from here on the
        // socket sends handshake bytes, not SMTP lines.
        socket_.startClientEncryption();
        co_await waitUntil([this] { return socket_.isEncrypted(); }, QStringLiteral("starting TLS"));
    }

    // Sends a command (none: just reads, as for the greeting) and reads the whole reply, which
    // must have the code `expected` (or `alsoExpected`).
    QCoro::Task<Reply> ask(QByteArray command, int expected, QString step, int alsoExpected = 0)
    {
        if (!command.isEmpty()) {
            socket_.write(command + "\r\n");
        }
        Reply reply;
        while (true) {
            // Each line of a reply gets the full time-out anew, because waitUntil() starts its own
            // clock.
            co_await waitUntil([this] { return socket_.canReadLine(); }, step);
            const QByteArray line = socket_.readLine(maxLineBytes).trimmed();
            bool ok = false;
            const int code = line.left(3).toInt(&ok);
            // A line is a code from 200 to 599, then a space, a hyphen or nothing. The hyphen
            // means that more lines follow: "250-SIZE 1000" and then "250 AUTH PLAIN" make one
            // reply with two lines. The bare "250" is accepted as a last line, also because
            // trimmed() takes the space off "250 ".
            if (!ok || code < 200 || code > 599 || (line.size() > 3 && line[3] != ' ' && line[3] != '-') ||
                reply.lines.size() >= maxReplyLines) {
                throw SmtpError(QStringLiteral("The server's answer while %1 is not SMTP").arg(step));
            }
            reply.code = code;
            reply.lines << QString::fromUtf8(line.mid(4));
            if (line.size() <= 3 || line[3] == ' ') {
                break;
            }
        }
        // The default 0 of `alsoExpected` can never match, as codes below 200 were rejected above.
        // The server's words go into the error, so the password is handed over to be taken out of
        // them.
        if (reply.code != expected && reply.code != alsoExpected) {
            throw SmtpError(QStringLiteral("The server refused %1: %2").arg(step, reply.text()), secrets());
        }
        co_return reply;
    }

    void quit()
    {
        // Called from a destructor, which cannot co_await, so the answer to QUIT is not waited
        // for. flush() comes before abort() because abort() throws away what is still in the write
        // buffer.
        if (socket_.state() == QAbstractSocket::ConnectedState) {
            socket_.write("QUIT\r\n");
            socket_.flush();
        }
        socket_.abort();
    }

private:
    QStringList secrets() const { return server_.password.isEmpty() ? QStringList{} : QStringList{server_.password}; }

    // Returns once `ready` holds, or throws. `step` is a reference, often to a temporary of the
    // caller, so the task must be awaited in the same expression that creates it.
    template <typename Ready>
    QCoro::Task<void> waitUntil(Ready ready, const QString& step)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        // The condition is tested before the socket's state: a last line that has already arrived
        // is still read even if the server has closed the connection since. UnknownSocketError is
        // what the socket reports as long as no error has occurred.
        while (!ready()) {
            // Refused, reset, closed by the server, or a certificate that does not hold.
            if (socket_.error() != QAbstractSocket::UnknownSocketError ||
                socket_.state() == QAbstractSocket::UnconnectedState) {
                fail(step);
            }
            const qint64 left = server_.timeoutMs - elapsed.elapsed();
            if (left <= 0) {
                throw SmtpError(QStringLiteral("No answer from %1 while %2 (time-out)").arg(server_.host, step));
            }
            // A new relay for each round, so its connections end with it. Any of the signals only
            // wakes the loop, which then tests the condition again; part of a line, for example,
            // leads to another wait for the time that is left.
            WakeRelay relay;
            QObject::connect(&socket_, &QSslSocket::readyRead, &relay, &WakeRelay::wake);
            QObject::connect(&socket_, &QSslSocket::connected, &relay, &WakeRelay::wake);
            QObject::connect(&socket_, &QSslSocket::encrypted, &relay, &WakeRelay::wake);
            QObject::connect(&socket_, &QSslSocket::disconnected, &relay, &WakeRelay::wake);
            QObject::connect(&socket_, &QSslSocket::errorOccurred, &relay, &WakeRelay::wake);
            co_await qCoro(&relay, &WakeRelay::woken, std::chrono::milliseconds(left));
        }
    }

    [[noreturn]] void fail(const QString& step)
    {
        // Certificate problems come first, as they are the cause of the failed handshake and say
        // more than the socket's own error text.
        if (!certificateProblems_.isEmpty()) {
            throw SmtpError(QStringLiteral("The certificate of %1 is not trusted: %2")
                                .arg(server_.host, certificateProblems_.join(QStringLiteral("; "))));
        }
        throw SmtpError(
            QStringLiteral("Connection to %1 failed while %2: %3").arg(server_.host, step, socket_.errorString()),
            secrets());
    }

    // Not a copy: the server must outlive the conversation. In sendMail() it is the coroutine's
    // own parameter, which does.
    const SmtpServer& server_;
    QSslSocket socket_;
    QStringList certificateProblems_;
};

} // namespace

QByteArray mailText(const MailMessage& message)
{
    QByteArray text;
    const auto header = [&text](const char* name, const QByteArray& value) {
        text += QByteArray(name) + ": " + value + "\r\n";
    };
    header("From", message.from.toLatin1());
    header("To", message.to.join(QStringLiteral(", ")).toLatin1());
    header("Subject", encodedWord(QString(message.subject).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    // The C locale keeps the day and month names English, as mail headers require, whatever the
    // user's language. The time is converted to UTC to agree with the fixed "+0000".
    header("Date", QLocale::c().toString(message.date.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() +
                       " +0000");
    header("Message-ID", "<" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@orvik>");
    header("MIME-Version", "1.0");
    header("Content-Type", "text/plain; charset=UTF-8");
    header("Content-Transfer-Encoding", "base64");
    text += "\r\n";
    const QByteArray body =
        QString(message.body).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8().toBase64();
    // Base64 lines in mail may have at most 76 characters. A body of 100 bytes becomes 136
    // characters, so one line of 76 and one of 60.
    for (qsizetype i = 0; i < body.size(); i += 76) {
        text += body.mid(i, 76) + "\r\n";
    }
    return text;
}

QCoro::Task<QString> sendMail(SmtpServer server, MailMessage message)
{
    Conversation smtp(server);
    // Ends the conversation on every way out, including an SmtpError thrown by any step. Declared
    // after `smtp`, it is destroyed first, while the socket still exists.
    struct Quit
    {
        Conversation& smtp;
        ~Quit() { smtp.quit(); }
    } quitAtEnd{smtp};

    co_await smtp.connect();
    co_await smtp.ask(QByteArray(), 220, QStringLiteral("greeting"));
    Reply hello = co_await smtp.ask("EHLO " + clientName(), 250, QStringLiteral("EHLO"));
    if (!server.implicitTls) {
        if (!hello.offers(QStringLiteral("STARTTLS"))) {
            throw SmtpError(QStringLiteral("%1 offers no STARTTLS: Orvik sends nothing in the clear (choose TLS on "
                                           "connecting if the server uses port 465)")
                                .arg(server.host));
        }
        co_await smtp.ask("STARTTLS", 220, QStringLiteral("STARTTLS"));
        co_await smtp.startTls();
        // What the server said before TLS no longer counts, and many servers offer a login only
        // once encrypted, so the choice of login below rests on this second answer.
        hello = co_await smtp.ask("EHLO " + clientName(), 250, QStringLiteral("EHLO"));
    }
    if (!server.user.isEmpty()) {
        if (hello.offersAuth(QStringLiteral("PLAIN"))) {
            // The form is a zero byte, the user, a zero byte, the password. The length 1 is
            // needed, as "\0" alone would make an empty array. User "a" with password "b" is sent
            // as "AGEAYg==".
            const QByteArray plain =
                QByteArray("\0", 1) + server.user.toUtf8() + QByteArray("\0", 1) + server.password.toUtf8();
            co_await smtp.ask("AUTH PLAIN " + plain.toBase64(), 235, QStringLiteral("the login"));
        } else if (hello.offersAuth(QStringLiteral("LOGIN"))) {
            // The server asks for the user and then the password, each with a 334. The order is
            // fixed, so the text of its prompts is not looked at.
            co_await smtp.ask("AUTH LOGIN", 334, QStringLiteral("the login"));
            co_await smtp.ask(server.user.toUtf8().toBase64(), 334, QStringLiteral("the login"));
            co_await smtp.ask(server.password.toUtf8().toBase64(), 235, QStringLiteral("the login"));
        } else {
            throw SmtpError(QStringLiteral("%1 offers no login Orvik knows (PLAIN or LOGIN)").arg(server.host));
        }
    }
    co_await smtp.ask("MAIL FROM:<" + message.from.toLatin1() + ">", 250, QStringLiteral("the sender"));
    // One refused recipient throws before DATA, so then nobody gets the mail. 251 also counts as
    // accepted: the server will forward to that address.
    for (const QString& recipient : std::as_const(message.to)) {
        co_await smtp.ask("RCPT TO:<" + recipient.toLatin1() + ">", 250,
                          QStringLiteral("the recipient %1").arg(recipient), 251);
    }
    co_await smtp.ask("DATA", 354, QStringLiteral("the message"));
    QByteArray data = mailText(message);
    // A line that starts with "." gets another, so it never ends the message early.
    data.replace("\r\n.", "\r\n..");
    // The replacement above finds only dots after a line break, so the very first character needs
    // its own test.
    if (data.startsWith('.')) {
        data.prepend('.');
    }
    // The data already ends in CRLF and ask() adds another after the dot, which completes the end
    // mark, a line with only ".".
    const Reply accepted = co_await smtp.ask(data + ".", 250, QStringLiteral("the message"));
    co_return accepted.text();
}
