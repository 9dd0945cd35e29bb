/*
 * Sends a sample power failure through a real AlertSender to receivers on this machine, over HTTP
 * or SMTP, and checks both what arrived and what the sender reports. powerFailure() supplies the
 * message, webChannel() or mailChannel() the target, and send() runs the exchange to its end and
 * returns an AlertAnswer. Its delivered flag and its said text are the two results the tests look
 * at. The last test needs no receiver: it checks the functions that build texts and webhook
 * bodies.
 */
#include "AlertSenderTest.h"

#include "AsyncTest.h"
#include "ClosedPort.h"
#include "LoopbackHttpServer.h"
#include "services/AlertSender.h"
#include "services/NetworkHttpClient.h"
#include "SmtpReceiver.h"
#include "TestCertificates.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// A fixed moment in UTC, so the expected JSON can hold it as plain text.
const QDateTime eventTime = QDateTime::fromString("2027-01-04T03:12:00Z", Qt::ISODate);

// The values are picked to be awkward. The quotes in the name must survive JSON, the emoji must
// survive a mail header, and a charge of 87.6 must come out as 87, cut and not rounded.
AlertMessage powerFailure()
{
    AlertMessage message;
    message.event = AlertEvent::powerFailure;
    message.at = eventTime;
    message.title = "⚠️ Power Failure";
    message.text = "Rack \"A\" is now running on battery power (87% remaining)";
    message.server = "Rack \"A\"";
    message.ups = "rack";
    message.charge = 87.6;
    message.runtime = 1500;
    return message;
}

// Uses a new client and sender for each call, so no connection is carried over. The outer limit of
// 30 s is longer than the sender's default of 10 s, so a slow receiver is reported by the sender
// itself. The fallback answer is for a send that does not end at all.
AlertAnswer send(const AlertChannel& channel, const AlertChannelSecret& secret, const AlertMessage& message,
                 int timeoutMs = 10000)
{
    NetworkHttpClient http;
    AlertSender sender(http, timeoutMs);
    // The message's own time is passed as the current time. The alert is therefore 0 s old and its
    // text gets no note about being late.
    const Outcome<AlertAnswer> outcome = awaitTask(sender.send(channel, secret, message, message.at), 30000);
    return outcome.value.value_or(AlertAnswer{false, "the send never ended"});
}

// Fills in the fields of all web kinds at once, and the rows of the tests show which of them a
// kind uses. The kind must be a known key, because the result of the lookup is dereferenced.
AlertChannel webChannel(const QString& kind, const QString& origin)
{
    AlertChannel channel = AlertChannel::make(*AlertChannel::kindFromKey(kind), "Phone");
    channel.url = origin;
    channel.topic = "ups-alerts";
    channel.headerName = "Authorization";
    return channel;
}

// An empty caFile means that no extra CA is given, which the tests use to make the receiver's
// certificate untrusted.
AlertChannel mailChannel(quint16 port, bool implicitTls, const QString& caFile)
{
    AlertChannel channel = AlertChannel::make(AlertChannel::Kind::email, "Ops");
    channel.smtpHost = "127.0.0.1";
    channel.smtpPort = port;
    channel.security = implicitTls ? AlertChannel::MailSecurity::implicitTls : AlertChannel::MailSecurity::startTls;
    channel.smtpUser = "orvik";
    channel.mailFrom = "ups@example.org";
    // Two recipients in one string, which the sender has to split for the SMTP envelope.
    channel.mailTo = "ops@example.org, me@example.org";
    channel.caFile = caFile;
    return channel;
}

} // namespace

// The same secret travels in three ways: as a bearer token for ntfy, in a header of its own for
// gotify, and as the bare value of the chosen header for a webhook.
void AlertSenderTest::webChannelsCarryTheEventsFields_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("headerValue");
    QTest::addColumn<QJsonObject>("body");
    // ntfy's JSON publishing: the topic in the body, the token as a bearer.
    QTest::newRow("ntfy") << "ntfy" << QByteArray("/") << QByteArray("authorization") << QByteArray("Bearer s3cr3t")
                          << QJsonObject{{"topic", "ups-alerts"},
                                         {"title", "⚠️ Power Failure"},
                                         {"message", powerFailure().text},
                                         {"priority", 4},
                                         {"tags", QJsonArray{"warning"}}};
    QTest::newRow("gotify") << "gotify" << QByteArray("/message") << QByteArray("x-gotify-key") << QByteArray("s3cr3t")
                            << QJsonObject{{"title", "⚠️ Power Failure"},
                                           {"message", powerFailure().text},
                                           {"priority", 6}};
    // The target comes from the address in the secret, query included. Charge and runtime are JSON
    // strings here, while critical is a bare boolean.
    QTest::newRow("webhook") << "webhook" << QByteArray("/hook/abc?x=1") << QByteArray("authorization")
                             << QByteArray("s3cr3t")
                             << QJsonObject{{"event", "powerFailure"},
                                            {"title", "⚠️ Power Failure"},
                                            {"message", powerFailure().text},
                                            {"server", "Rack \"A\""},
                                            {"ups", "rack"},
                                            {"charge", "87"},
                                            {"runtime", "1500"},
                                            {"time", "2027-01-04T03:12:00Z"},
                                            {"critical", false}};
}

void AlertSenderTest::webChannelsCarryTheEventsFields()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, headerValue);
    QFETCH(QJsonObject, body);
    LoopbackHttpServer receiver;
    receiver.answer(200, R"({"id":"x1"})");
    const AlertChannel channel = webChannel(kind, receiver.origin());
    // The secret holds the token, the mail password and the webhook address, in that order. All
    // kinds get the address, but only the webhook row expects its path.
    const AlertAnswer answer = send(channel, {"s3cr3t", {}, receiver.origin() + "/hook/abc?x=1"}, powerFailure());
    QVERIFY2(answer.delivered, qPrintable(answer.said));
    QCOMPARE(answer.said, QString(R"(HTTP 200: {"id":"x1"})"));
    QCOMPARE(receiver.requests().size(), 1);
    const LoopbackHttpServer::Request request = receiver.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, target);
    QCOMPARE(request.headers.value(header), headerValue);
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
    // Compares parsed objects, so the order of the keys and the spacing do not matter.
    QCOMPARE(QJsonDocument::fromJson(request.body).object(), body);
}

void AlertSenderTest::mailGoesOverTlsWithTheEventsWords_data()
{
    QTest::addColumn<bool>("implicitTls");
    QTest::newRow("STARTTLS") << false;
    QTest::newRow("TLS on connecting") << true;
}

void AlertSenderTest::mailGoesOverTlsWithTheEventsWords()
{
    QFETCH(bool, implicitTls);
    const TestCertificates certificates;
    QVERIFY(certificates.isValid());
    // The two flags stand for TLS from the first byte and for offering STARTTLS. The login must
    // match the user set in mailChannel() and the password passed to send().
    SmtpReceiver receiver({certificates.certificateFile(), certificates.keyFile(), implicitTls, true, "orvik", "pw"});
    QVERIFY2(receiver.port(), "Python's mail server (python3-aiosmtpd) did not start");
    const AlertAnswer answer =
        send(mailChannel(receiver.port(), implicitTls, certificates.caFile()), {{}, "pw", {}}, powerFailure());
    QVERIFY2(answer.delivered, qPrintable(answer.said));
    // For mail, the server's final reply is passed on as the answer.
    QCOMPARE(answer.said, QString("250 2.0.0 Ok: queued as 4711"));
    const QList<QJsonObject> mails = receiver.mails(1);
    QCOMPARE(mails.size(), 1);
    QCOMPARE(mails.first().value("from").toString(), QString("ups@example.org"));
    QCOMPARE(mails.first().value("to").toArray(), (QJsonArray{"ops@example.org", "me@example.org"}));
    const QString data = mails.first().value("data").toString();
    // A mail header is plain ASCII, so the title travels as an encoded word: its UTF-8 bytes in
    // Base64 between =?UTF-8?B? and ?=.
    QVERIFY2(data.contains("Subject: =?UTF-8?B?" + QString("⚠️ Power Failure").toUtf8().toBase64() + "?="),
             qPrintable(data));
    QVERIFY(data.contains("To: ops@example.org, me@example.org"));
    // The first empty line ends the headers, and all that follows is the body. It is Base64 too,
    // and the decoder skips the line breaks in it.
    const QString body = data.section("\r\n\r\n", 1);
    QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(body.toLatin1())), QString(powerFailure().text));
}

// The trouble column is a keyword that the test turns into a setup, and said is a part of the
// expected answer. The row "own CA trusted" is the one that succeeds. It shows that the untrusted
// row fails because of the missing CA and not because of TLS as such.
void AlertSenderTest::failuresAreSaidInWords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("said");
    QTest::newRow("ntfy: 500") << "ntfy"
                               << "500"
                               << "HTTP 500: disk full";
    QTest::newRow("gotify: refused") << "gotify"
                                     << "refused"
                                     << "Connection refused";
    // Web sends in this test get a limit of 500 ms, which is said as 0.5 s.
    QTest::newRow("webhook: no answer") << "webhook"
                                        << "silent"
                                        << "No answer within 0.5 s (time-out)";
    QTest::newRow("ntfy: certificate of an unknown CA") << "ntfy"
                                                        << "untrusted"
                                                        << "certificate";
    QTest::newRow("webhook: own CA trusted") << "webhook"
                                             << "trusted"
                                             << "HTTP 200";
    // 535 is the SMTP reply code for a login that failed.
    QTest::newRow("mail: wrong password") << "email"
                                          << "password"
                                          << "The server refused the login: 535";
    QTest::newRow("mail: certificate of an unknown CA") << "email"
                                                        << "untrusted"
                                                        << "is not trusted";
    QTest::newRow("mail: no STARTTLS") << "email"
                                       << "plain"
                                       << "offers no STARTTLS";
    QTest::newRow("mail: refused") << "email"
                                   << "refused"
                                   << "Connection refused";
}

void AlertSenderTest::failuresAreSaidInWords()
{
    QFETCH(QString, kind);
    QFETCH(QString, trouble);
    QFETCH(QString, said);
    const TestCertificates certificates;
    QVERIFY(certificates.isValid());
    // Gives a port on which nothing listens, for the two "refused" rows.
    ClosedPort closed;
    const bool tls = trouble == "untrusted" || trouble == "trusted";
    AlertAnswer answer;
    if (kind == "email") {
        // All mail rows connect without TLS first. "plain" then leaves out the STARTTLS offer, and
        // the sender has to give up instead of sending the login and the mail in the open.
        SmtpReceiver receiver(
            {certificates.certificateFile(), certificates.keyFile(), false, trouble != "plain", "orvik", "pw"});
        QVERIFY(receiver.port());
        // The receiver is started for "refused" as well, but the channel points to the closed
        // port.
        const quint16 port = trouble == "refused" ? closed.port() : receiver.port();
        answer = send(mailChannel(port, false, trouble == "untrusted" ? QString() : certificates.caFile()),
                      {{}, trouble == "password" ? "wrong" : "pw", {}}, powerFailure());
        // Every mail row is a failure, so nothing may have been accepted, whatever the answer
        // says.
        QVERIFY(receiver.mails().isEmpty());
    } else {
        std::unique_ptr<LoopbackHttpServer> receiver =
            tls ? std::make_unique<LoopbackHttpServer>(certificates.certificateFile(), certificates.keyFile())
                : std::make_unique<LoopbackHttpServer>();
        receiver->answer(trouble == "500" ? 500 : 200, trouble == "500" ? "disk full" : "", "text/plain");
        // A silent server makes the sender run into its own time limit.
        receiver->setSilent(trouble == "silent");
        const QString origin =
            trouble == "refused" ? QString("http://127.0.0.1:%1").arg(closed.port()) : receiver->origin();
        AlertChannel channel = webChannel(kind, origin);
        channel.caFile = trouble == "trusted" ? certificates.caFile() : QString();
        answer = send(channel, {"s3cr3t", {}, origin + "/hook"}, powerFailure(), 500);
    }
    QVERIFY2(answer.said.contains(said), qPrintable(answer.said));
    QCOMPARE(answer.delivered, trouble == "trusted");
    QTest::qWait(100); // an aborted transfer is cleaned up by Qt's network thread a few turns later
}

void AlertSenderTest::noSecretInWhatIsSaid()
{
    // A server that echoes what it was sent, in every form a secret could take.
    const QString token = "t0k/en+x";
    const QString hookPath = "/api/webhooks/42/Zq9-secret";
    LoopbackHttpServer receiver;
    // The token comes plain, encoded and in quotes, and the path plain and encoded.
    const QByteArray echoed = token.toUtf8() + " " + QUrl::toPercentEncoding(token) + " \"" + token.toUtf8() + "\" " +
                              hookPath.toUtf8() + " " + QUrl::toPercentEncoding(hookPath);
    receiver.answer(401, echoed, "text/plain");
    AlertChannel hook = webChannel("webhook", receiver.origin());
    const AlertAnswer answer = send(hook, {token, {}, receiver.origin() + hookPath}, powerFailure());
    QVERIFY(!answer.delivered);
    // The echoed body begins with the token, so the redaction mark must follow the status
    // directly.
    QVERIFY2(answer.said.startsWith("HTTP 401: ***REDACTED***"), qPrintable(answer.said));
    for (const QString& secret :
         {token, QString(QUrl::toPercentEncoding(token)), hookPath, QString(QUrl::toPercentEncoding(hookPath))}) {
        QVERIFY2(!answer.said.contains(secret), qPrintable(answer.said));
    }
    // An address that cannot be reached is said without its key either.
    ClosedPort closed;
    const QString unreachable = QString("http://127.0.0.1:%1").arg(closed.port()) + hookPath;
    const AlertAnswer refused = send(hook, {token, {}, unreachable}, powerFailure());
    // Looks for a fragment of the path, so a path that is only partly hidden fails as well.
    QVERIFY2(!refused.said.contains("Zq9") && !refused.said.contains(token), qPrintable(refused.said));
}

// An alert that is 60 s old keeps its text. At 14 min 5 s a note is added, with the odd seconds
// dropped, and after an hour the age is given in hours and minutes: 3 × 3600 + 120 s reads "3 h 2
// min ago".
void AlertSenderTest::lateAlertsSayWhenAndBodiesStayJson()
{
    const AlertMessage message = powerFailure();
    QCOMPARE(deliveredText(message, eventTime.addSecs(60)), message.text);
    // The note gives local time, so the expected value is worked out in the zone of the machine
    // that runs the test.
    const QString local = eventTime.toLocalTime().toString("HH:mm");
    QCOMPARE(deliveredText(message, eventTime.addSecs(14 * 60 + 5)),
             message.text + QString("\n(at %1, 14 min ago)").arg(local));
    QVERIFY(deliveredText(message, eventTime.addSecs(3 * 3600 + 120)).endsWith(", 3 h 2 min ago)"));
    // A value holding quotes, a line break or a placeholder's name stays one JSON string.
    AlertMessage tricky = message;
    // The name contains {ups} on purpose. Values that were filled in must not be searched for
    // placeholders again, or the server's name would end in "rack".
    tricky.server = "A \"quoted\"\nname {ups}";
    const QByteArray body =
        webhookBody("{\"s\": \"{server}\", \"u\": \"{ups}\", \"c\": {critical}}", tricky, eventTime);
    QCOMPARE(QJsonDocument::fromJson(body).object(),
             (QJsonObject{{"s", "A \"quoted\"\nname {ups}"}, {"u", "rack"}, {"c", false}}));
    // An empty result means that the template has no problem. A text placeholder outside quotes is
    // one, since its value would not be valid JSON there.
    QVERIFY(webhookTemplateProblem(defaultWebhookTemplate()).isEmpty());
    QVERIFY(webhookTemplateProblem("{\"server\": {server}}").contains("inside quotes"));
    // Writing a message to JSON and reading it back must give an equal message.
    const AlertMessage back = *AlertMessage::fromJson(message.toJson());
    QCOMPARE(back, message);
}
