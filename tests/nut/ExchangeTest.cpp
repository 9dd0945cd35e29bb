/*
 * Checks how the NUT client sends requests and reads replies, against a scripted server on this
 * machine that answers exactly what a test tells it to. A test installs a handler with respond(),
 * connects a client, awaits one or more requests, and then compares the reply or error text, the
 * last known status and the state of the connection. The rule behind many of the cases is that a
 * broken, foreign or late reply is never taken for a reading: the request fails in words and the
 * earlier status stays. The last groups cover the quick status probes between polls, the budget
 * that sets their pace, the shared timer grid, and the end of a connection.
 */
#include "ExchangeTest.h"

#include "AsyncTest.h"
#include "ClosedPort.h"
#include "core/Log.h"
#include "nut/GridTicker.h"
#include "nut/NUTClient.h"
#include "ScriptedNutServer.h"

#include <memory>
#include <QMap>
#include <QTest>

namespace {

// Made anew by init() before each test and released by cleanup(), so neither a handler nor the log
// of received lines carries over. Clients are locals of the tests and are gone before the server
// is.
std::unique_ptr<ScriptedNutServer> server;

// The client's waits, shortened: a time-out here takes a few hundred milliseconds, not 5 s.
NUTClient::Timing quickTiming()
{
    // The exchange time-out alone is shortened; the other waits keep their defaults.
    NUTClient::Timing timing;
    timing.exchangeTimeout = std::chrono::milliseconds(400);
    return timing;
}

// A client connected (without polling) to the scripted server.
std::unique_ptr<NUTClient> connectedClient(const QString& upsName = "ups1",
                                           const NUTClient::Timing& timing = quickTiming())
{
    // connectWithTimeout() opens the connection without asking for a status, so the server's
    // received() holds just what the test sends afterwards. An exception is a client that carries
    // a user and password, which this helper does not make.
    auto client = std::make_unique<NUTClient>("127.0.0.1", server->port(), upsName, std::nullopt, std::nullopt, timing);
    const auto outcome = awaitTask(client->connectWithTimeout());
    if (!outcome.value) {
        // QVERIFY cannot be used here, since on failure it returns without a value and this
        // function has to return one. qFatal ends the program instead.
        qFatal("could not connect to the scripted server");
    }
    return client;
}

} // namespace

void ExchangeTest::init()
{
    // An empty function swallows the log lines during a test; cleanup() resets the sink. A test
    // that wants to see the lines puts its own sink in place of this one.
    setLogSink([](const QString&) {});
    server = std::make_unique<ScriptedNutServer>();
}

void ExchangeTest::cleanup()
{
    server.reset();
    setLogSink({});
}

void ExchangeTest::listReplyInThreeChunksIsJoinedUntrimmed()
{
    server->respond([](QTcpSocket* peer, const QByteArray&) {
        // The second chunk stops inside a quoted value, so neither a line nor a quote may be
        // assumed to end where a read does. The joined text has to keep its final line feed as
        // well.
        ScriptedNutServer::sendChunks(peer, {"BEGIN LIST UPS\nUPS a \"A\"\n", "UPS b \"B", "\"\nEND LIST UPS\n"}, 30);
    });
    auto client = connectedClient();
    const auto reply = awaitTask(client->sendListCommand("LIST UPS"));
    QVERIFY(reply.value);
    QCOMPARE(*reply.value, QString("BEGIN LIST UPS\nUPS a \"A\"\nUPS b \"B\"\nEND LIST UPS\n"));
}

void ExchangeTest::listReplyEndsOnErrLine()
{
    server->respond([](QTcpSocket* peer, const QByteArray&) { peer->write("ERR UNKNOWN-UPS\n"); });
    auto client = connectedClient();
    // Were the ERR line not the end, the exchange would run into its (short) time-out.
    const auto reply = awaitTask(client->sendListCommand("LIST VAR nosuch"));
    QVERIFY2(reply.value, qPrintable(errorText(reply.error)));
    QCOMPARE(*reply.value, QString("ERR UNKNOWN-UPS\n"));
}

// listUPS() turns an ERR line into an error, and the reply it quotes has lost its line feed. The
// same trimmed text stays available from lastListUPSResponse() after the failure.
void ExchangeTest::listUpsErrorKeepsTrimmedReply()
{
    server->respond([](QTcpSocket* peer, const QByteArray&) { peer->write("ERR ACCESS-DENIED\n"); });
    auto client = connectedClient();
    const auto outcome = awaitTask(client->listUPS());
    QVERIFY(outcome.error);
    QCOMPARE(errorText(outcome.error), QString("Failed to list UPS devices. Server response: ERR ACCESS-DENIED"));
    QCOMPARE(client->lastListUPSResponse(), std::optional<QString>("ERR ACCESS-DENIED"));
}

void ExchangeTest::multiByteCharacterSplitAcrossReadsSurvives()
{
    // The three bytes are sent as one and then two, 50 ms apart. Decoding each read by itself
    // would find two invalid pieces, so the bytes have to be joined before they become text.
    const QByteArray euro = "\xe2\x82\xac"; // '€' in UTF-8
    server->respond([euro](QTcpSocket* peer, const QByteArray&) {
        ScriptedNutServer::sendChunks(
            peer, {"BEGIN LIST UPS\nUPS a \"1 " + euro.left(1), euro.mid(1) + "\"\nEND LIST UPS\n"}, 50);
    });
    auto client = connectedClient();
    const auto table = awaitTask(client->listUPS());
    QVERIFY(table.value);
    QCOMPARE(table.value->value("a"), QString("1 €"));
}

void ExchangeTest::listReplySentLineByLineIsReadWhole()
{
    // upsd writes a list reply line by line; a slow link spreads the lines out. However many
    // reads that takes, the reply ends at its END LIST line.
    server->respond([](QTcpSocket* peer, const QByteArray&) {
        // BEGIN, 59 numbered variables, ups.status and END make 62 lines. At 10 ms apart that is
        // about 0.6 s, more than the 0.4 s of quickTiming(), and the table has to end up with 59 +
        // 1 = 60 entries.
        QList<QByteArray> lines{"BEGIN LIST VAR ups1\n"};
        for (int i = 0; i < 59; ++i) {
            lines.append("VAR ups1 x.v" + QByteArray::number(i) + " \"" + QByteArray::number(i) + "\"\n");
        }
        lines.append("VAR ups1 ups.status \"OB LB\"\n");
        lines.append("END LIST VAR ups1\n");
        ScriptedNutServer::sendChunks(peer, lines, 10);
    });
    auto client = connectedClient("ups1", NUTClient::Timing()); // the reply takes longer than a quick time-out
    const auto table = awaitTask(client->listVariables());
    QVERIFY(table.value);
    QCOMPARE(table.value->size(), 60);
    QCOMPARE(table.value->value("ups.status"), QString("OB LB"));
}

void ExchangeTest::cutOffReplyIsNeverAReading_data()
{
    QTest::addColumn<QByteArray>("lastWords");
    QTest::addColumn<QString>("expected");
    // The value was on its way to being 55. Accepting the cut text would report a charge of 5,
    // which could pass for a nearly empty battery; hence an unfinished reply must fail as a whole,
    // even when its lines are complete as in the second row.
    QTest::newRow("value cut in the middle") << QByteArray("BEGIN LIST VAR ups1\nVAR ups1 battery.charge \"5")
                                             << "Invalid response: Connection closed before the end of the reply";
    QTest::newRow("whole lines, no END LIST") << QByteArray("BEGIN LIST VAR ups1\nVAR ups1 battery.charge \"5\"\n")
                                              << "Invalid response: Connection closed before the end of the reply";
    QTest::newRow("nothing at all") << QByteArray() << "Invalid response: No data received";
}

void ExchangeTest::cutOffReplyIsNeverAReading()
{
    QFETCH(QByteArray, lastWords);
    QFETCH(QString, expected);
    // The handler holds this flag by reference, so the test can change the server's behaviour
    // between two requests. The first LIST VAR, sent by connect(), is answered in full and gives
    // the client a status to keep.
    bool cutOff = false;
    server->respond([&cutOff, lastWords](QTcpSocket* peer, const QByteArray&) {
        if (!cutOff) {
            peer->write(ScriptedNutServer::listVarReply("ups1", {{"battery.charge", "55"}}));
            return;
        }
        peer->write(lastWords);
        peer->flush();
        peer->disconnectFromHost();
    });
    NUTClient client("127.0.0.1", server->port(), "ups1");
    QVERIFY(awaitTask(client.connect()).value);

    cutOff = true;
    QCOMPARE(errorText(awaitTask(client.updateStatus()).error), expected);
    QVERIFY2(client.currentStatus()->batteryCharge() == 55, "the last real status stays");
}

// The text "OK" would do as an answer, but without its line feed nobody can tell whether more was
// to follow. The close that comes next turns it into an error.
void ExchangeTest::singleReplyWithoutLineFeedIsNotAReply()
{
    server->respond([](QTcpSocket* peer, const QByteArray&) {
        peer->write("OK");
        peer->flush();
        peer->disconnectFromHost();
    });
    auto client = connectedClient();
    QCOMPARE(errorText(awaitTask(client->sendCommand("USERNAME x")).error),
             QString("Invalid response: Connection closed before the end of the reply"));
}

void ExchangeTest::oversizedReplyDropsTheConnection_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("expected");
    // 200 * 1024 is 204800 bytes without a line feed, far beyond the 16384 allowed for one line.
    // The client has to give up on its own, since neither the line nor the list would ever end.
    const QByteArray endless(200 * 1024, 'x');
    QTest::newRow("single line without end")
        << QByteArray("USERNAME x") << endless << "Invalid response: Reply line longer than 16384 bytes";
    QTest::newRow("list line without end") << QByteArray("LIST UPS") << "BEGIN LIST UPS\nUPS a \"" + endless
                                           << "Invalid response: Reply line longer than 16384 bytes";
    QByteArray manyLines = "BEGIN LIST UPS\n";
    // Each line is short, so the limit for a single line is not what stops this reply. The loop
    // ends at the first size above maxListReplyBytes, and no END LIST is added, which leaves the
    // limit for the whole list as the one that applies.
    while (manyLines.size() <= NUTClient::maxListReplyBytes) {
        manyLines += "UPS u" + QByteArray::number(manyLines.size()) + " \"a UPS\"\n";
    }
    QTest::newRow("list that never ends")
        << QByteArray("LIST UPS") << manyLines << "Invalid response: List reply longer than 1048576 bytes";
}

void ExchangeTest::oversizedReplyDropsTheConnection()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);
    QFETCH(QString, expected);
    server->respond([reply](QTcpSocket* peer, const QByteArray&) { peer->write(reply); });
    auto client = connectedClient();
    // The two calls differ in where a reply ends: at the END LIST line for a list, at the first
    // line feed for the other. The command's first word picks the matching one.
    const auto outcome = command.startsWith("LIST") ? awaitTask(client->sendListCommand(command))
                                                    : awaitTask(client->sendCommand(command));
    QCOMPARE(errorText(outcome.error), expected);
    QTRY_VERIFY(!client->isConnected());
    QCOMPARE(client->errorMessage(), std::optional<QString>(expected));
    // The server's own count shows that the socket is really closed, beyond what the client says
    // of itself.
    QTRY_COMPARE(server->openConnectionCount(), 0);
}

void ExchangeTest::listReplyThatStallsTimesOut()
{
    // The list has begun and one line is whole, but END LIST does not come. After 400 ms the
    // request fails, and the line already received is not handed out as a partial result.
    server->respond(
        [](QTcpSocket* peer, const QByteArray&) { peer->write("BEGIN LIST VAR ups1\nVAR ups1 a.b \"1\"\n"); });
    auto client = connectedClient();
    const auto reply = awaitTask(client->sendListCommand("LIST VAR ups1"));
    QCOMPARE(errorText(reply.error), QString("Connection timeout"));
    QVERIFY(client->isConnected()); // a timed-out exchange leaves the connection alone
}

void ExchangeTest::singleExchangeWaitsForTheWholeLine()
{
    server->respond([](QTcpSocket* peer, const QByteArray&) {
        // The first chunk already reads like a complete "OK". The reply may end at the line feed
        // 100 ms later and not at the end of the first read.
        ScriptedNutServer::sendChunks(peer, {"OK", " Goodbye\n"}, 100);
    });
    auto client = connectedClient();
    const auto reply = awaitTask(client->sendCommand("LOGOUT"));
    QCOMPARE(reply.value, std::optional<QString>("OK Goodbye\n"));
}

void ExchangeTest::undecodableReplyIsInvalidResponse()
{
    // The bytes ff and fe do not occur in valid UTF-8. A line that cannot be decoded is reported
    // with the same words as an empty reply.
    server->respond([](QTcpSocket* peer, const QByteArray&) { peer->write("OK \xff\xfe\n"); });
    auto client = connectedClient();
    const auto reply = awaitTask(client->sendCommand("USERNAME x"));
    QCOMPARE(errorText(reply.error), QString("Invalid response: No data received"));
}

// The reply that did not come in time may still come and would be read as the next one's: the
// connection goes with the time-out, and the next request fails at once instead of waiting again.
void ExchangeTest::silentServerTimesOut()
{
    // No handler is installed, so the server accepts the connection and says nothing. The "0.4 s"
    // in the expected texts is the 400 ms set in quickTiming().
    auto client = connectedClient();
    const auto reply = awaitTask(client->sendCommand("USERNAME x"));
    QCOMPARE(errorText(reply.error), QString("Connection timeout"));
    QTRY_VERIFY(!client->isConnected());
    QCOMPARE(client->errorMessage(), std::optional<QString>("No reply within 0.4 s"));
    QCOMPARE(errorText(awaitTask(client->sendCommand("USERNAME y")).error),
             QString("Connection failed: No reply within 0.4 s"));
}

void ExchangeTest::refusedPasswordFailsAuthentication()
{
    // A server that echoes what it was told: the password never reaches the error's text.
    server->respond([](QTcpSocket* peer, const QByteArray& line) {
        // mid(9) cuts off "PASSWORD " with its space, eight letters and one more, so the server
        // sends the word "secret" back. The error text expected below has the redaction mark in
        // its place.
        peer->write(line.startsWith("PASSWORD") ? "ERR ACCESS-DENIED wrong password " + line.mid(9) + "\n" : "OK\n");
    });
    NUTClient client("127.0.0.1", server->port(), "ups1", QString("monitor"), QString("secret"));
    const auto outcome = awaitTask(client.connect());
    QCOMPARE(errorText(outcome.error), QString("Authentication failed for user 'monitor'. Server response: "
                                               "PASSWORD command failed: ERR ACCESS-DENIED wrong password "
                                               "***REDACTED***"));
    QVERIFY(client.isConnected()); // the connection itself is up
    // With both a user and a password, connect() logs in before it asks for a status. The refusal
    // ends it there, so no LIST VAR follows the two lines.
    QCOMPARE(server->received(), (QList<QByteArray>{"USERNAME monitor", "PASSWORD secret"}));
}

// Each command of the login gets "OK Goodbye" here, so anything that starts with OK and goes on
// must do, not just the bare word.
void ExchangeTest::okGoodbyeCountsAsSuccess()
{
    server->respond([](QTcpSocket* peer, const QByteArray&) { peer->write("OK Goodbye\n"); });
    auto client = connectedClient();
    QVERIFY(awaitTask(client->authenticate("u", "p")).value);
}

// A line feed ends a command in this protocol, so a name such as "monitor\nLIST UPS" would go out
// as two requests and shift every later reply by one. Both the login and a raw command refuse it.
void ExchangeTest::lineFeedInArgumentIsRefusedBeforeSending()
{
    server->respond([](QTcpSocket* peer, const QByteArray&) { peer->write("OK\n"); });
    auto client = connectedClient();
    const auto outcome = awaitTask(client->authenticate("monitor\nLIST UPS", "secret"));
    QVERIFY(outcome.error);
    QVERIFY(errorText(outcome.error).startsWith("Invalid argument: "));
    const auto raw = awaitTask(client->sendCommand("LIST UPS\nLOGOUT"));
    QVERIFY(errorText(raw.error).startsWith("Invalid argument: "));
    // The handler would answer OK to anything, so an empty log after 100 ms shows that not even
    // the first part of the text was sent.
    QTest::qWait(100);
    QVERIFY(server->received().isEmpty());
}

// The quotes have to appear in the request and be understood in the reply's BEGIN, VAR and END
// lines alike. Unquoted, "my ups" would be two words to the server.
void ExchangeTest::upsNameWithSpaceIsQuoted()
{
    server->respond([](QTcpSocket* peer, const QByteArray&) {
        peer->write("BEGIN LIST VAR \"my ups\"\nVAR \"my ups\" ups.status \"OL\"\nEND LIST VAR \"my ups\"\n");
    });
    auto client = connectedClient("my ups");
    const auto table = awaitTask(client->listVariables());
    QVERIFY(table.value);
    QCOMPARE(table.value->value("ups.status"), QString("OL"));
    QCOMPARE(server->received(), (QList<QByteArray>{"LIST VAR \"my ups\""}));
}

void ExchangeTest::staleAndMissingDriverFailTheUpdate_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stale") << QByteArray("ERR DATA-STALE\n") << "Data is stale";
    QTest::newRow("no driver") << QByteArray("ERR DRIVER-NOT-CONNECTED\n") << "Driver not connected";
    // Unlike the other two rows this is a well-formed list and no ERR line; the status WAIT by
    // itself has to make the update fail as stale.
    QTest::newRow("upsd still waiting for its driver")
        << QByteArray("BEGIN LIST VAR ups1\nVAR ups1 ups.status \"WAIT\"\nEND LIST VAR ups1\n") << "Data is stale";
}

void ExchangeTest::staleAndMissingDriverFailTheUpdate()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, expected);
    // connect() fetches the first status while this is true, which gives 55 as the charge. Turning
    // it false swaps in the row's reply for the explicit update that follows.
    bool fresh = true;
    server->respond([&fresh, reply](QTcpSocket* peer, const QByteArray&) {
        peer->write(fresh ? QByteArray("BEGIN LIST VAR ups1\nVAR ups1 battery.charge \"55\"\nEND LIST VAR ups1\n")
                          : reply);
    });
    NUTClient client("127.0.0.1", server->port(), "ups1");
    QVERIFY(awaitTask(client.connect()).value);
    QCOMPARE(client.currentStatus()->batteryCharge(), std::optional<double>(55));

    fresh = false;
    const auto update = awaitTask(client.updateStatus());
    QCOMPARE(errorText(update.error), expected);
    QVERIFY2(client.currentStatus() && client.currentStatus()->batteryCharge() == 55, "the last status is kept");
}

void ExchangeTest::probeBetweenPollsFetchesAChangedStatusAtOnce()
{
    QByteArray status = "OL";
    int fullPolls = 0;
    server->respond([&](QTcpSocket* peer, const QByteArray& line) {
        // A probe is a GET for ups.status alone; the full poll is a LIST of the variables.
        // Counting the lists separately shows whether a probe led to a poll.
        if (line.startsWith("GET VAR")) {
            peer->write("VAR ups1 ups.status \"" + status + "\"\n");
        } else if (line.startsWith("LIST VAR")) {
            ++fullPolls;
            peer->write(ScriptedNutServer::listVarReply("ups1", {{"ups.status", status}}));
        }
    });
    NUTClient::Timing timing;
    timing.pollInterval = std::chrono::hours(1); // full polls only when a probe asks for one
    NUTClient client("127.0.0.1", server->port(), "ups1", std::nullopt, std::nullopt, timing);
    ProbeBudget budget(100, std::chrono::milliseconds(50));
    client.setProbeBudget(&budget);
    client.setLogsIn(true); // it powers this computer: probed as often as the budget allows
    QVERIFY(awaitTask(client.connect()).value);
    QCOMPARE(budget.members(), 1);
    // At one probe every 50 ms, 300 ms has room for about six. The count stays at 1, the poll made
    // by connect(), because the status is still "OL".
    QTest::qWait(300);
    QCOMPARE(fullPolls, 1); // probes that see no change ask for nothing more
    QVERIFY(server->received().contains("GET VAR ups1 ups.status"));

    // With the regular poll an hour away, a new status within the second can come from nowhere but
    // a probe that saw the change and asked for the full list.
    status = "OB DISCHRG";
    QTRY_COMPARE_WITH_TIMEOUT(client.currentStatus()->upsStatus(), std::optional<QString>("OB DISCHRG"), 1000);
    QCOMPARE(fullPolls, 2);
    client.disconnect();
    // A client that disconnects leaves the budget; otherwise it would go on slowing down the
    // probes of the others. The client here goes away before the budget it points to, being
    // declared after it.
    QCOMPARE(budget.members(), 0);
}

// The UPSes of one connection are probed together, one round for all of them, and only the one
// that changed is polled again; a round comes as often as the budget allows while one of them
// powers this computer, once a second otherwise.
void ExchangeTest::probesOfOneSessionAreOneRound()
{
    QHash<QByteArray, QByteArray> statuses{{"ups1", "OL"}, {"ups2", "OL"}, {"ups3", "OL"}};
    QHash<QByteArray, int> fullPolls;
    server->respond([&](QTcpSocket* peer, const QByteArray& line) {
        // The UPS name is the third word in both requests: "GET VAR ups2 ups.status" and "LIST VAR
        // ups2" each give "ups2" at index 2.
        const QByteArray ups = line.split(' ').value(2);
        if (line.startsWith("GET VAR")) {
            peer->write("VAR " + ups + " ups.status \"" + statuses.value(ups) + "\"\n");
        } else if (line.startsWith("LIST VAR")) {
            ++fullPolls[ups];
            peer->write(ScriptedNutServer::listVarReply(ups, {{"ups.status", statuses.value(ups)}}));
        }
    });
    NUTClient::Timing timing;
    timing.pollInterval = std::chrono::hours(1); // full polls only when a probe asks for one
    ProbeBudget budget(100, std::chrono::milliseconds(50));
    // All three clients are handed this one session before they connect, so they share a
    // connection to the server instead of opening one each.
    const std::shared_ptr<NutSession> session =
        NutSession::create("127.0.0.1", server->port(), std::nullopt, std::nullopt, {}, {});
    std::vector<std::unique_ptr<NUTClient>> clients;
    for (const char* ups : {"ups1", "ups2", "ups3"}) {
        clients.push_back(
            std::make_unique<NUTClient>("127.0.0.1", server->port(), ups, std::nullopt, std::nullopt, timing));
        clients.back()->setProbeBudget(&budget);
        // The size is taken after the push, so 2 means the second client. One client that logs in
        // is enough to give the whole session the fast pace.
        clients.back()->setLogsIn(clients.size() == 2); // ups2 powers this computer
        clients.back()->useSession(session);
        QVERIFY(awaitTask(clients.back()->connect()).value);
    }
    // Three UPSes count as three members but as one round, because they share a connection. The
    // period is the budget's 50 ms on account of ups2.
    QCOMPARE(budget.members(), 3);
    QCOMPARE(budget.rounds(), 1);
    QCOMPARE(session->probes().period(), std::chrono::milliseconds(50));
    // Waiting for a second probe of ups3, the last in the order, makes sure that the copy taken
    // next holds a full round.
    QTRY_VERIFY(server->received().count("GET VAR ups3 ups.status") >= 2);
    // A round's probes go out one after another, in one write.
    const QList<QByteArray> received = server->received();
    const qsizetype first = received.indexOf("GET VAR ups1 ups.status");
    QCOMPARE(received.mid(first, 3),
             (QList<QByteArray>{"GET VAR ups1 ups.status", "GET VAR ups2 ups.status", "GET VAR ups3 ups.status"}));

    statuses["ups2"] = "OB DISCHRG";
    QTRY_COMPARE_WITH_TIMEOUT(clients[1]->currentStatus()->upsStatus(), std::optional<QString>("OB DISCHRG"), 1000);
    // Every client polled once on connecting. The change of ups2 adds a second poll for it alone,
    // so the counts are 1, 2 and 1.
    QCOMPARE(fullPolls, (QHash<QByteArray, int>{{"ups1", 1}, {"ups2", 2}, {"ups3", 1}}));
    // UPSes only watched are probed once a second.
    clients[1]->disconnect();
    QCOMPARE(session->probes().period(), SessionProbes::watchedPeriod);
    for (const auto& client : clients) {
        client->disconnect();
    }
    QCOMPARE(budget.members(), 0);
    QCOMPARE(budget.rounds(), 0);
}

// One timer per period wakes its subscribers in the order they came; one may cancel another
// while they run, and one that subscribes meanwhile waits for the next grid point.
void ExchangeTest::gridTickerWakesSubscribersInTurn()
{
    // The ticker is one object for the whole program, while the callbacks below refer to locals of
    // this test. Each subscription therefore has to be cancelled before the function ends.
    GridTicker& ticker = GridTicker::instance();
    const std::chrono::milliseconds period(50);
    QStringList woken;
    GridTicker::Subscription second;
    GridTicker::Subscription late;
    const GridTicker::Subscription first = ticker.subscribe(period, [&] {
        woken << "first";
        if (second) {
            // exchange() empties the variable before the cancel, so the next wake-up finds nothing
            // to cancel. "second" is stopped before its own turn in the very first round and does
            // not appear in the list at all.
            ticker.cancel(std::exchange(second, {}));
        }
        if (!late) {
            late = ticker.subscribe(period, [&] { woken << "late"; });
        }
    });
    second = ticker.subscribe(period, [&] { woken << "second"; });
    const GridTicker::Subscription third = ticker.subscribe(period, [&] { woken << "third"; });
    QTRY_VERIFY(woken.size() >= 5);
    // The first grid point gives "first" and "third"; "late" subscribes during it and has to wait.
    // The second point gives "first", "third" and "late", which makes five entries.
    QCOMPARE(woken.mid(0, 5), (QStringList{"first", "third", "first", "third", "late"}));
    for (const GridTicker::Subscription subscription : {first, third, late}) {
        ticker.cancel(subscription);
    }
    woken.clear();
    // Three periods without an entry show that the cancelled callbacks are no longer run.
    QTest::qWait(3 * int(period.count()));
    QVERIFY(woken.isEmpty());

    // A subscriber that moves to another period as it is woken leaves no empty grid behind.
    const int gridsBefore = ticker.gridCount();
    GridTicks mover;
    int moves = 0;
    std::function<void()> move = [&] {
        ++moves;
        // The function passes itself on, each time with another period: the first call has moves =
        // 1 and asks for 30 ms, the second asks for 20 ms, and so on in turn. Each move leaves a
        // grid while that grid is waking its subscribers.
        mover.follow(std::chrono::milliseconds(20 + 10 * (moves % 2)), move);
    };
    mover.follow(period, move);
    QTRY_VERIFY(moves >= 3);
    mover.stop();
    // The count is polled rather than read once, so a grid may also disappear a little after
    // stop().
    QTRY_COMPARE(ticker.gridCount(), gridsBefore);
}

// A thousand connections' polls go out in five waves of about two hundred, not all at once; the UPSes
// of one connection stay together, and short periods and unkeyed subscribers keep phase 0.
void ExchangeTest::gridTickerSpreadsKeysOverPhases()
{
    using std::chrono::milliseconds;
    // Key 0 stands for a subscriber without a key and stays at phase 0, as does a period of 250 ms
    // whatever the key. The same key has to give the same phase each time, which keeps the UPSes
    // of one connection together.
    QCOMPARE(GridTicker::phaseOf(milliseconds(5000), 0), milliseconds(0));
    QCOMPARE(GridTicker::phaseOf(milliseconds(250), 0x5000), milliseconds(0));
    QCOMPARE(GridTicker::phaseOf(milliseconds(5000), 0x5000), GridTicker::phaseOf(milliseconds(5000), 0x5000));
    QMap<qint64, int> perPhase;
    for (quintptr i = 0; i < 1000; ++i) {
        // The keys resemble the addresses of objects lying 496 bytes apart. Such regular numbers
        // would fall into few phases if taken as they are, so this checks that they are mixed well
        // enough.
        const milliseconds phase =
            GridTicker::phaseOf(milliseconds(5000), 0x55d0a0001000 + i * 496); // session-sized steps
        QVERIFY(phase.count() % 1000 == 0 && phase < milliseconds(5000));
        ++perPhase[phase.count()];
    }
    // Whole seconds below 5000 ms leave the phases 0, 1000, 2000, 3000 and 4000. An even split of
    // 1000 keys is 200 for each, and 50 either way is allowed.
    QCOMPARE(perPhase.size(), 5);
    for (const int count : std::as_const(perPhase)) {
        QVERIFY2(count >= 150 && count <= 250, qPrintable(QString::number(count)));
    }
}

void ExchangeTest::probeBudgetSpreadsProbesOverManyClients_data()
{
    QTest::addColumn<int>("upses");
    QTest::addColumn<int>("connections");
    QTest::addColumn<int>("periodMs");
    // The expected periods fit steps of 250 ms with at most 100 rounds and 1000 probed UPSes a
    // second. 25 servers at 250 ms make exactly 100 rounds; 26 would make 104, so they go to 500
    // ms. 101 servers are just over at 1000 ms and get 1250. On one server 250 UPSes make four
    // rounds and 1000 probes, which still fits 250 ms.
    QTest::newRow("one") << 1 << 1 << 250;
    QTest::newRow("twenty-five servers") << 25 << 25 << 250;
    QTest::newRow("twenty-six servers") << 26 << 26 << 500;
    QTest::newRow("fifty servers") << 50 << 50 << 500;
    QTest::newRow("101 servers") << 101 << 101 << 1250;
    QTest::newRow("250 UPSes on one server") << 250 << 1 << 250;
    QTest::newRow("1000 UPSes on ten servers") << 1000 << 10 << 1000;
    QTest::newRow("999 servers") << 999 << 999 << 10000;
    QTest::newRow("1000 servers") << 1000 << 1000 << 10000;
}

void ExchangeTest::probeBudgetSpreadsProbesOverManyClients()
{
    QFETCH(int, upses);
    QFETCH(int, connections);
    QFETCH(int, periodMs);
    // The budget does its sums from two counts and needs no clients or sockets: join() adds a UPS,
    // joinRound() a connection.
    ProbeBudget budget;
    for (int i = 0; i < upses; ++i) {
        budget.join();
    }
    for (int i = 0; i < connections; ++i) {
        budget.joinRound();
    }
    QCOMPARE(budget.period(), std::chrono::milliseconds(periodMs));
}

void ExchangeTest::serverErrorFailsTheUpdateInWords_data()
{
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ups removed") << QByteArray("ERR UNKNOWN-UPS\n") << QString("The server has no UPS named 'ups1'");
    QTest::newRow("access refused") << QByteArray("ERR ACCESS-DENIED\n")
                                    << QString("The server refused access to 'ups1' (ACCESS-DENIED)");
    // For a code without words of its own, the message keeps ERR and the code and leaves out
    // whatever follows, here "extra words".
    QTest::newRow("any other code") << QByteArray("ERR SOMETHING-NEW extra words\n")
                                    << QString("The server refused the request for 'ups1': ERR SOMETHING-NEW");
}

// Not an empty status: the last one stays, the connection goes with the reason, and a first
// connection fails with it.
void ExchangeTest::serverErrorFailsTheUpdateInWords()
{
    QFETCH(QByteArray, err);
    QFETCH(QString, expected);
    // The first answer gives the client the status "OB", which has to outlast the refusal. From
    // then on each request gets the row's error line.
    bool answers = true;
    server->respond([&answers, err](QTcpSocket* peer, const QByteArray&) {
        peer->write(answers ? ScriptedNutServer::listVarReply("ups1", {{"ups.status", "OB"}}) : err);
    });
    NUTClient client("127.0.0.1", server->port(), "ups1");
    QVERIFY(awaitTask(client.connect()).value);

    answers = false;
    QCOMPARE(errorText(awaitTask(client.updateStatus()).error), expected);
    QCOMPARE(client.currentStatus()->upsStatus(), std::optional<QString>("OB"));
    QTRY_VERIFY(!client.isConnected());
    QCOMPARE(client.errorMessage(), std::optional<QString>(expected));

    // A new client has no earlier status to fall back on, and its connect() includes the first
    // poll. The refusal of that poll is therefore the result of connect() itself.
    NUTClient fresh("127.0.0.1", server->port(), "ups1");
    QCOMPARE(errorText(awaitTask(fresh.connect()).error), expected);
}

void ExchangeTest::replyThatDoesNotAnswerTheRequestDropsTheConnection_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QString>("expected");
    const QByteArray good = "BEGIN LIST VAR ups1\nVAR ups1 ups.status \"OL\"\nEND LIST VAR ups1\n";
    // The reply before the extra lines is complete and correct, yet none of it may be used. The
    // message quotes the first of the extra lines only.
    QTest::newRow("lines after END LIST")
        << QList<QByteArray>{good + "VAR ups1 battery.charge \"3\"\nVAR ups1 ups.status \"OB LB\"\n"}
        << QString("Invalid response: Data after the end of the reply: \"VAR ups1 battery.charge \"3\"\"");
    QTest::newRow("another UPS's list")
        << QList<QByteArray>{"BEGIN LIST VAR evil\nVAR evil ups.status \"OB LB\"\nEND LIST VAR evil\n"}
        << QString("Invalid response: Reply does not begin with \"BEGIN LIST VAR ups1\": \"BEGIN LIST VAR evil\"");
    QTest::newRow("stray lines before BEGIN")
        << QList<QByteArray>{"VAR evil ups.status \"OB LB\"\nEND LIST VAR evil\n" + good}
        << QString("Invalid response: Reply does not begin with \"BEGIN LIST VAR ups1\": \"VAR evil ups.status "
                   "\"OB LB\"\"");
    QTest::newRow("a line about another UPS")
        << QList<QByteArray>{"BEGIN LIST VAR ups1\nVAR evil ups.status \"OB LB\"\nEND LIST VAR ups1\n"}
        << QString("Invalid response: Line not about \"VAR ups1\": \"VAR evil ups.status \"OB LB\"\"");
    QTest::newRow("ends another list")
        << QList<QByteArray>{"BEGIN LIST VAR ups1\nVAR ups1 ups.status \"OB\"\nEND LIST VAR evil\n"}
        << QString("Invalid response: Line not about \"VAR ups1\": \"END LIST VAR evil\"");
    // Two chunks make this the row with a delay: the first is a good reply, and the line after it
    // belongs to no request. The expected text shows a question mark where the line sent has its
    // line feed.
    QTest::newRow("unrequested lines later")
        << QList<QByteArray>{good, "VAR ups1 ups.status \"OB LB\"\n"}
        << QString("Invalid response: Unrequested data from the server: \"VAR ups1 ups.status \"OB LB\"?\"");
}

// Anything but the reply to what was asked is a conversation out of step: nothing of it is read,
// the last status stays, and the connection goes so that nothing later is taken for a reply.
void ExchangeTest::replyThatDoesNotAnswerTheRequestDropsTheConnection()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QString, expected);
    bool first = true;
    server->respond([&](QTcpSocket* peer, const QByteArray&) {
        if (first) {
            peer->write(ScriptedNutServer::listVarReply("ups1", {{"ups.status", "OL"}, {"battery.charge", "100"}}));
        } else {
            ScriptedNutServer::sendChunks(peer, chunks, 50);
        }
    });
    // No poll of the client's own between the test's: one landing while the late lines wait
    // would find them first, and say so, before the test's second request.
    NUTClient::Timing timing = quickTiming();
    timing.pollInterval = std::chrono::hours(1);
    NUTClient client("127.0.0.1", server->port(), "ups1", std::nullopt, std::nullopt, timing);
    QVERIFY(awaitTask(client.connect()).value);

    first = false;
    // The last row alone has more than one chunk. Its first update succeeds on the good reply; 150
    // ms then covers the 50 ms after which the stray line is sent, so the next update finds it
    // waiting.
    if (chunks.size() > 1) {
        QVERIFY(awaitTask(client.updateStatus()).value);
        QTest::qWait(150); // the late lines arrive between two requests
    }
    QCOMPARE(errorText(awaitTask(client.updateStatus()).error), expected);
    // The harmful rows carry "OB LB", which reads as a critical UPS. The status has to remain "OL"
    // from the first reply.
    QCOMPARE(client.currentStatus()->upsStatus(), std::optional<QString>("OL"));
    QTRY_VERIFY(!client.isConnected());
    QCOMPARE(client.errorMessage(), std::optional<QString>(expected));
}

void ExchangeTest::probeAboutAnotherUpsDropsTheConnection()
{
    server->respond([](QTcpSocket* peer, const QByteArray& line) {
        peer->write(line.startsWith("GET VAR") ? QByteArray("VAR evil ups.status \"OB LB\"\n")
                                               : ScriptedNutServer::listVarReply("ups1", {{"ups.status", "OL"}}));
    });
    NUTClient::Timing timing;
    timing.pollInterval = std::chrono::hours(1);
    NUTClient client("127.0.0.1", server->port(), "ups1", std::nullopt, std::nullopt, timing);
    QVERIFY(awaitTask(client.connect()).value);
    // The probe is started by hand and does not wait for a timer. It ends without an error of its
    // own; the mismatch shows in the closed connection and its message.
    QVERIFY(awaitTask(client.probeTick()).value);
    QTRY_VERIFY(!client.isConnected());
    QCOMPARE(client.currentStatus()->upsStatus(), std::optional<QString>("OL"));
    QCOMPARE(client.errorMessage(),
             std::optional<QString>("Invalid response: Reply not about \"ups1 ups.status\": \"VAR evil ups.status "
                                    "\"OB LB\"\""));
}

void ExchangeTest::pipelinedExchangesGetTheirOwnRepliesInOrder()
{
    // The server answers only once it holds all three requests: they must go out without
    // waiting for each other's replies, and each must get its own, a list reply included.
    auto received = std::make_shared<QList<QByteArray>>();
    server->respond([received](QTcpSocket* peer, const QByteArray& line) {
        received->append(line);
        if (received->size() < 3) {
            return;
        }
        // The chunks cut across the replies: the first holds the whole answer to request one and
        // the start of the list, the second the list's end and the answer to request three. One
        // read can thus finish one request and begin another.
        ScriptedNutServer::sendChunks(
            peer,
            {"OK " + received->at(0) + "\nBEGIN LIST UPS\nUPS a \"A\"\n", "END LIST UPS\nOK " + received->at(2) + "\n"},
            50);
    });
    auto client = connectedClient();
    auto first = client->sendCommand("USERNAME one");
    auto list = client->sendListCommand("LIST UPS");
    auto third = client->sendCommand("USERNAME two");
    // The replies are awaited in reverse, so each must already belong to its request however late
    // somebody asks for it.
    const auto thirdReply = awaitTask(std::move(third));
    const auto listReply = awaitTask(std::move(list));
    const auto firstReply = awaitTask(std::move(first));
    QCOMPARE(firstReply.value, std::optional<QString>("OK USERNAME one\n"));
    QCOMPARE(listReply.value, std::optional<QString>("BEGIN LIST UPS\nUPS a \"A\"\nEND LIST UPS\n"));
    QCOMPARE(thirdReply.value, std::optional<QString>("OK USERNAME two\n"));
    QVERIFY(client->isConnected());
}

// An empty password counts as none: no USERNAME is sent for the given user, and the first line the
// server sees is LIST VAR. Polling starts all the same.
void ExchangeTest::connectWithoutFullCredentialsSkipsLogin()
{
    server->respond([](QTcpSocket* peer, const QByteArray&) {
        peer->write("BEGIN LIST VAR ups1\nVAR ups1 ups.status \"OL\"\nEND LIST VAR ups1\n");
    });
    NUTClient client("127.0.0.1", server->port(), "ups1", QString("monitor"), QString(""));
    QVERIFY(awaitTask(client.connect()).value);
    QCOMPARE(server->received(), (QList<QByteArray>{"LIST VAR ups1"}));
    QVERIFY(client.isPolling());
    QCOMPARE(client.currentStatus()->upsStatus(), std::optional<QString>("OL"));
}

void ExchangeTest::connectFailsOnRefusedAndInvalidPorts()
{
    QStringList lines;
    // This sink takes the place of the silent one from init() to check the log's wording. It
    // refers to a local list, and cleanup() removes it after the test.
    setLogSink([&lines](const QString& line) { lines.append(line); });
    const ClosedPort closed;
    const quint16 closedPort = closed.port();

    // A refused port ends the wait early: a minute-long wait would outlast the await's limit.
    NUTClient::Timing patient;
    patient.connectTimeout = std::chrono::minutes(1);
    NUTClient refused("127.0.0.1", closedPort, "ups1", std::nullopt, std::nullopt, patient);
    // The await gives up after 5 s, well before the client's own minute, so the outcome can be
    // there in time only if the refusal itself ended the wait.
    const auto outcome = awaitTask(refused.connect(), 5000);
    QCOMPARE(errorText(outcome.error),
             QString("Connection failed: Could not establish connection: Connection refused"));
    QVERIFY(refused.errorMessage());
    QVERIFY(
        lines.contains(QString("Connection to ups1@127.0.0.1:%1 failed: ").arg(closedPort) + *refused.errorMessage()));

    // Said as it happened: a refusal is no time-out, and neither is a host that does not exist.
    NUTClient discovery("127.0.0.1", closedPort, "");
    QCOMPARE(errorText(awaitTask(discovery.connectWithTimeout()).error),
             QString("Connection failed: Could not establish connection: Connection refused"));
    // Names under .invalid are reserved and do not resolve. The system's wording for that may
    // vary, so the test checks the beginning and the absence of the time-out text.
    NUTClient nowhere("no-such-host.invalid", 3493, "");
    const QString unresolved = errorText(awaitTask(nowhere.connectWithTimeout()).error);
    QVERIFY2(unresolved.startsWith("Connection failed: Could not establish connection: ") &&
                 !unresolved.contains("within 3 seconds"),
             qPrintable(unresolved));

    NUTClient portZero("127.0.0.1", 0, "ups1");
    QCOMPARE(errorText(awaitTask(portZero.connect()).error), QString("Connection failed: Invalid port number: 0"));
    server = std::make_unique<ScriptedNutServer>();
}

void ExchangeTest::droppedClientReleasesConnectionAndTimer()
{
    // The first update times out, so connect() fails with its timer already running. Dropping the
    // client must close the connection and stop the timer.
    auto client =
        std::make_unique<NUTClient>("127.0.0.1", server->port(), "ups1", std::nullopt, std::nullopt, quickTiming());
    // The server has no handler and stays silent, so the first update fails after 400 ms. The
    // connection is still open at that point and isPolling() is true, which is the state to clean
    // up.
    const auto outcome = awaitTask(client->connect());
    QCOMPARE(errorText(outcome.error), QString("Connection timeout"));
    QVERIFY(client->isPolling());
    QTRY_COMPARE(server->openConnectionCount(), 1);
    client.reset();
    QTRY_COMPARE(server->openConnectionCount(), 0);
}

void ExchangeTest::destroyingClientMidExchangeFailsTheWaiter()
{
    auto client = connectedClient();
    auto pending = client->sendListCommand("LIST UPS");
    // The client is destroyed after 100 ms, well before its 400 ms time-out. "Not connected to
    // server" instead of "Connection timeout" shows that the destruction ended the wait.
    QTimer::singleShot(100, [&client] { client.reset(); });
    const auto outcome = awaitTask(std::move(pending), 3000);
    QVERIFY2(outcome.finished, "the waiter must not hang");
    QCOMPARE(errorText(outcome.error), QString("Not connected to server"));
}

void ExchangeTest::logoutGoesOnTheOldConnectionOnly()
{
    server->respond([](QTcpSocket* peer, const QByteArray& line) {
        if (line == "LOGOUT") {
            peer->write("OK Goodbye\n");
            peer->disconnectFromHost();
        }
    });
    NUTClient client("127.0.0.1", server->port(), "");
    QVERIFY(awaitTask(client.connectWithTimeout()).value);
    // The client counts as disconnected as soon as the call returns, and its status is gone, while
    // the LOGOUT may still be on its way on the old socket.
    client.disconnect();
    QVERIFY(!client.isConnected());
    QVERIFY(!client.currentStatus());
    QCOMPARE(errorText(awaitTask(client.updateStatus()).error), QString("Not connected to server"));

    // Connected again at once: the LOGOUT of the first connection must not reach the second one.
    QVERIFY(awaitTask(client.connectWithTimeout()).value);
    QTRY_COMPARE(server->received(), (QList<QByteArray>{"LOGOUT"}));
    // Another 300 ms leaves time for a stray second LOGOUT. Two connections in all and a client
    // still connected mean that the farewell closed the first one and left the second alone.
    QTest::qWait(300);
    QCOMPARE(server->received(), (QList<QByteArray>{"LOGOUT"}));
    QCOMPARE(server->connectionCount(), 2);
    QVERIFY(client.isConnected());
}

// The client was never connected. A raw command, a list and an update have to fail with the same
// words at once, and not by running into a time-out.
void ExchangeTest::exchangeWithoutConnectionFailsAtOnce()
{
    NUTClient client("127.0.0.1", server->port(), "ups1");
    QCOMPARE(errorText(awaitTask(client.sendCommand("LIST UPS")).error), QString("Not connected to server"));
    QCOMPARE(errorText(awaitTask(client.listVariables()).error), QString("Not connected to server"));
    QCOMPARE(errorText(awaitTask(client.updateStatus()).error), QString("Not connected to server"));
}
