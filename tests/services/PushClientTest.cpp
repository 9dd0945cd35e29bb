/*
 * Drives the push client and the HTTP client beneath it over loopback, and compares what goes out
 * on the wire with what comes back as a value or an error text. A typical push test sets an answer
 * on a LoopbackHttpServer, points a TolvexPushManager at its origin, sends through the common
 * helper, and then looks at the recorded requests or the outcome. The size limit is tested on the
 * HTTP client directly and then once more through the push client.
 */
#include "PushClientTest.h"

#include "AsyncTest.h"
#include "ClosedPort.h"
#include "LoopbackHttpServer.h"
#include "services/NetworkHttpClient.h"
#include "services/TolvexPushManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>

namespace {
NetworkHttpClient http;
// Plus, slash and space all need escaping in a query value, so the plain and the encoded form of
// this token differ: tok%2Ben%2Fsecret%2042.
const QString token = QStringLiteral("tok+en/secret 42");

// Runs one push to its end and returns the outcome. An empty title and a missing one are different
// cases: the first is sent as an empty string, std::nullopt leaves the key out of the body.
Outcome<Done> send(TolvexPushManager& push, QString target, std::optional<QString> title = QString("T"),
                   std::optional<QString> groupType = std::nullopt, std::optional<QString> icon = std::nullopt,
                   QString tokenText = token)
{
    return awaitTask(push.sendNotification(tokenText, target, title, "message", groupType, icon));
}
// An aborted transfer is cleaned up by Qt's network thread a few turns of the loop later: the
// application's loop runs on, a test's has to be given them before the program ends.
void settleAbortedTransfers()
{
    QTest::qWait(200);
}
} // namespace

void PushClientTest::checksTokenThenTarget()
{
    LoopbackHttpServer server;
    TolvexPushManager push(http, server.origin());
    // Token and target are both empty here and the token is what gets reported, which fixes the
    // order of the two checks.
    QCOMPARE(errorText(send(push, "", "T", {}, {}, "").error), QString("Tolvex API token is required"));
    QCOMPARE(errorText(send(push, "").error), QString("Either device ID or group ID must be provided"));
    // Both refusals come before anything is sent.
    QVERIFY(server.requests().isEmpty());
    QVERIFY(TolvexPushManager::defaultBaseURL().endsWith(".invalid"));
}

void PushClientTest::sendsTokenOnlyInTheQueryAndACompactBody()
{
    LoopbackHttpServer server;
    // Set once, this answer serves both sends below.
    server.answer(204);
    TolvexPushManager push(http, server.origin());

    QVERIFY(send(push, "my phone/2", QString(""), QString("grp"), QString("https://icon")).value);
    QVERIFY(send(push, "group1", std::nullopt).value);
    QCOMPARE(server.requests().size(), 2);

    const LoopbackHttpServer::Request first = server.requests().at(0);
    QCOMPARE(first.method, QByteArray("POST"));
    // A space is encoded in the path, a slash stays; the token is a query value.
    QCOMPARE(first.target, QByteArray("/tolvex-json/my%20phone/2?token=tok%2Ben%2Fsecret%2042"));
    QCOMPARE(first.headers.value("content-type"), QByteArray("application/json"));
    QVERIFY(!first.headers.contains("authorization"));
    QVERIFY(!first.body.contains('\n') && !first.body.contains(": ")); // compact
    QCOMPARE(QJsonDocument::fromJson(first.body).object(),
             (QJsonObject{{"text", "message"}, {"title", ""}, {"groupType", "grp"}, {"iconUrl", "https://icon"}}));
    // Comparing the whole object shows that the optional fields left out have no key at all, not
    // even one with null.
    QCOMPARE(QJsonDocument::fromJson(server.requests().at(1).body).object(), (QJsonObject{{"text", "message"}}));
}

void PushClientTest::judgesResponses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("error"); // empty: success
    QTest::newRow("204 empty") << 204 << QByteArray() << QByteArray("text/plain") << "";
    QTest::newRow("200 with a body") << 200 << QByteArray("{\"ok\":true}") << QByteArray("application/json") << "";
    QTest::newRow("401 with an error text") << 401 << QByteArray("{\"error\":\"bad token\"}")
                                            << QByteArray("application/json") << "Tolvex API error (401): bad token";
    // The server repeats the token in plain form, and the error text must show the placeholder in
    // its place.
    QTest::newRow("401 echoing the token")
        << 401 << QByteArray("{\"error\":\"invalid token tok+en/secret 42\"}") << QByteArray("application/json")
        << "Tolvex API error (401): invalid token ***REDACTED***";
    // Only a string under "error" in a JSON object is quoted. HTML, a number there, or an array at
    // the top fall back to the bare status.
    QTest::newRow("500 with HTML") << 500 << QByteArray("<html>oops</html>") << QByteArray("text/html")
                                   << "HTTP error: 500";
    QTest::newRow("400 with a numeric error")
        << 400 << QByteArray("{\"error\":42}") << QByteArray("application/json") << "HTTP error: 400";
    QTest::newRow("404 with a JSON array")
        << 404 << QByteArray("[\"error\"]") << QByteArray("application/json") << "HTTP error: 404";
}

void PushClientTest::judgesResponses()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, error);
    LoopbackHttpServer server;
    server.answer(status, body, contentType);
    TolvexPushManager push(http, server.origin());
    const Outcome<Done> outcome = send(push, "device");
    if (error.isEmpty()) {
        QVERIFY2(outcome.value, qPrintable(errorText(outcome.error)));
    } else {
        QCOMPARE(errorText(outcome.error), error);
        // The quoted text and the bare status both arrive as TolvexError, while a failed
        // connection has a type of its own, HttpTransportError.
        QVERIFY(outcome.errorAs<TolvexError>());
    }
}

void PushClientTest::transportErrorNeverShowsTheToken()
{
    const ClosedPort closed;
    TolvexPushManager push(http, QString("http://127.0.0.1:%1").arg(closed.port()));
    const Outcome<Done> outcome = send(push, "device");
    QVERIFY(outcome.errorAs<HttpTransportError>());
    const QString text = errorText(outcome.error);
    QVERIFY2(text.contains("refused"), qPrintable(text));
    // "secret" occurs in the plain and the encoded token alike, and tok%2Ben catches an encoded
    // beginning left behind.
    QVERIFY2(!text.contains("secret") && !text.contains("tok%2Ben"), qPrintable(text));
    // The secret is given in plain form and has to be found in its encoded form too, with the text
    // after it kept.
    QCOMPARE(redactSecrets("https://x/?token=tok%2Ben%2Fsecret%2042 failed", {token}),
             QString("https://x/?token=***REDACTED*** failed"));
    // With no secret listed, the name of the query parameter is enough: its value is replaced up
    // to the next &, even when plus and slash are not encoded.
    QCOMPARE(redactSecrets("Error for https://x/d?token=tok+en/secret%2042&a=1", {}),
             QString("Error for https://x/d?token=***REDACTED***&a=1"));
}

void PushClientTest::answersAreReadOnlyUpToTheLimit_data()
{
    QTest::addColumn<qsizetype>("bodyBytes");
    QTest::addColumn<bool>("statusOnly");
    QTest::addColumn<QString>("outcome");
    // The limit itself still passes: 64 * 1024 = 65536 bytes are read in full.
    QTest::newRow("within the limit") << qsizetype(64 * 1024) << false << "200, 65536 bytes";
    QTest::newRow("beyond it") << qsizetype(8 * 1024 * 1024) << false << "Response too large (over 64 KiB)";
    QTest::newRow("beyond it, status wanted") << qsizetype(8 * 1024 * 1024) << true << "200, too large";
}

// However long the answer, no more than the limit is read: beyond it the request fails, or gives
// its status alone to a caller that wants no more.
void PushClientTest::answersAreReadOnlyUpToTheLimit()
{
    QFETCH(qsizetype, bodyBytes);
    QFETCH(bool, statusOnly);
    QFETCH(QString, outcome);
    LoopbackHttpServer server;
    server.answer(200, QByteArray(bodyBytes, 'x'), "text/plain");
    HttpRequest request;
    request.url = QUrl(server.origin() + "/big");
    request.statusOnly = statusOnly;
    const Outcome<HttpResponse> response = awaitTask(http.send(request));
    settleAbortedTransfers();
    // Value and error are folded into one text, so a row needs a single expected string: "200,
    // 65536 bytes", "200, too large" or the error itself.
    const QString seen =
        response.value ? QString("%1, %2")
                             .arg(response.value->statusCode.value_or(0))
                             .arg(response.value->bodyTooLarge ? QString("too large")
                                                               : QString("%1 bytes").arg(response.value->body.size()))
                       : errorText(response.error);
    QCOMPARE(seen, outcome);
}

void PushClientTest::pushWithAHugeAnswerFails()
{
    LoopbackHttpServer server;
    // The size is judged before the status: otherwise a 400 whose body is not valid JSON would
    // read "HTTP error: 400".
    server.answer(400, QByteArray(4 * 1024 * 1024, '{'));
    TolvexPushManager push(http, server.origin());
    QCOMPARE(errorText(send(push, "phone").error), QString("Response too large (over 64 KiB)"));
    settleAbortedTransfers();
}
