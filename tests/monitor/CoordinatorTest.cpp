#include "CoordinatorTest.h"

#include "AsyncTest.h"
#include "ClosedPort.h"
#include "monitor/ServerListings.h"
#include "MonitorFixture.h"
#include "ScriptedNutServer.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

namespace {

// A NUT server whose UPS reports `status`.
// A UPS whose status is what `status` holds at each request, so a test can change it.
std::unique_ptr<ScriptedNutServer> upsReportingFrom(std::shared_ptr<QByteArray> status, quint16 port = 0)
{
    auto server = std::make_unique<ScriptedNutServer>(port);
    server->respond([status](QTcpSocket* peer, const QByteArray& line) {
        if (line.startsWith("LIST VAR")) {
            peer->write(ScriptedNutServer::listVarReply("ups1", {{"battery.charge", "80"}, {"ups.status", *status}}));
        } else if (line.startsWith("GET VAR")) {
            peer->write("VAR ups1 ups.status \"" + *status + "\"\n");
        } else {
            peer->write("OK\n");
        }
    });
    return server;
}

std::unique_ptr<ScriptedNutServer> upsReporting(const QByteArray& status, quint16 port = 0)
{
    return upsReportingFrom(std::make_shared<QByteArray>(status), port);
}

// A scripted UPS whose status and freshness the test changes as it runs.
struct ChangingUps
{
    explicit ChangingUps(quint16 port = 0) : server(port)
    {
        server.respond([this](QTcpSocket* peer, const QByteArray& line) {
            lastPeer = peer;
            if (peer == silenced) {
                return;
            }
            const QByteArray refusal = stale ? QByteArray("ERR DATA-STALE\n") : err;
            if (line.startsWith("LIST UPS")) {
                peer->write("BEGIN LIST UPS\nUPS ups1 \"\"\nEND LIST UPS\n");
            } else if (line.startsWith("LIST VAR")) {
                peer->write(!refusal.isEmpty() ? refusal
                                               : ScriptedNutServer::listVarReply(
                                                     "ups1", {{"battery.charge", "80"}, {"ups.status", status}}));
            } else if (line.startsWith("GET VAR")) {
                peer->write(!refusal.isEmpty() ? refusal : "VAR ups1 ups.status \"" + status + "\"\n");
            } else {
                peer->write("OK\n");
            }
        });
    }
    ChangingUps(const ChangingUps&) = delete;
    ChangingUps& operator=(const ChangingUps&) = delete;

    QByteArray status = "OL";
    bool stale = false;
    QByteArray err;                // an ERR line for every request, when set
    QPointer<QTcpSocket> lastPeer; // the connection of the last request
    QPointer<QTcpSocket> silenced; // a connection that gets no answer any more
    ScriptedNutServer server;
};

} // namespace

void CoordinatorTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void CoordinatorTest::startingTwiceKeepsOneTimerAndOneClient()
{
    MonitorFixture fixture;
    auto ups = upsReporting("OL");
    const NUTServer* server = fixture.addServer("A", ups->port());
    auto first = fixture.coordinator->startMonitoring();
    auto second = fixture.coordinator->startMonitoring();
    QVERIFY(awaitTask(std::move(first)).value);
    QVERIFY(awaitTask(std::move(second)).value);
    QVERIFY(fixture.coordinator->hasTimer());
    QCOMPARE(fixture.coordinator->activeClientCount(), 1);
    QCOMPARE(ups->connectionCount(), 1);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(server->id()));
    QCOMPARE(fixture.coordinator->currentStatuses().value(server->id()).serverName(), std::optional<QString>("A"));
}

void CoordinatorTest::refreshIntervalIsTheTickAndThePoll()
{
    using namespace std::chrono_literals;
    MonitorFixture fixture(0);
    auto ups = upsReporting("OL");
    const NUTServer* server = fixture.addServer("A", ups->port());
    fixture.store->mainContext().currentSettings()->setRefreshInterval(30);
    fixture.store->mainContext().save();
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    const NUTClient* client = fixture.coordinator->activeClient(server->id());
    QVERIFY(client && client->isPolling());
    QCOMPARE(fixture.coordinator->tickInterval(), 30s);
    QCOMPARE(client->timing().pollInterval, 30s);

    // Saved while monitoring: the running client and the tick follow; below 5 s nothing changes.
    fixture.coordinator->applyRefreshInterval(3);
    QCOMPARE(fixture.coordinator->tickInterval(), 30s);
    fixture.coordinator->applyRefreshInterval(10);
    QCOMPARE(fixture.coordinator->tickInterval(), 10s);
    QCOMPARE(client->timing().pollInterval, 10s);
    QCOMPARE(fixture.coordinator->activeClientCount(), 1);
    QVERIFY(fixture.log.contains("Refresh interval: 10 seconds"));
    // A stored value beyond a day (another program wrote it) is a day: the timers take no more.
    fixture.coordinator->applyRefreshInterval(536870912);
    QCOMPARE(fixture.coordinator->tickInterval(), 86400s);
    QCOMPARE(client->timing().pollInterval, 86400s);
    QVERIFY(fixture.log.contains("Refresh interval of 536870912 seconds is beyond the longest (86400 seconds): using "
                                 "86400"));
}

void CoordinatorTest::invalidPortsGetNoClientAndNoRetry()
{
    MonitorFixture fixture(100);
    auto ups = upsReporting("OL");
    fixture.addServer("Zero", 0);
    fixture.addServer("Too big", 0)->setPort(70000);
    fixture.store->mainContext().save();
    fixture.addServer("Good", ups->port());
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QCOMPARE(fixture.coordinator->activeClientCount(), 1);
    QVERIFY(fixture.waitForTicks(4));
    QCOMPARE(fixture.log.count("Invalid port number: 0"), 1);
    QCOMPARE(fixture.log.count("Invalid port number: 70000"), 1);
}

void CoordinatorTest::serverThatFailsFirstGetsItsClientOnceItAnswers()
{
    MonitorFixture fixture(200);
    ClosedPort closed;
    const quint16 port = closed.port();
    const NUTServer* server = fixture.addServer("Late", port);
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QVERIFY(!fixture.coordinator->activeClient(server->id()));
    QVERIFY(fixture.waitForTicks(3)); // retries fail meanwhile, quietly
    QCOMPARE(fixture.log.filter("Failed to connect to Late").size(), 1);

    closed.release();
    auto ups = upsReporting("OL", port);
    QVERIFY(ups->isListening());
    QTRY_VERIFY_WITH_TIMEOUT(fixture.coordinator->activeClient(server->id()) &&
                                 fixture.coordinator->activeClient(server->id())->isConnected(),
                             5000);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(server->id()));
    QVERIFY(fixture.waitForTicks(2));
    // Its first client: no connection event.
    QCOMPARE(fixture.countTitle("✅ Server Reconnected") + fixture.countTitle("🔌 Server Disconnected"), 0);
    QCOMPARE(fixture.log.filter("Failed to connect to Late").size(), 1);
}

void CoordinatorTest::ruleWithoutHoldTimeTriggersOnTheFirstStatus()
{
    MonitorFixture fixture(3600 * 1000); // ticks only when asked (besides the first, before any status)
    auto ups = upsReporting("OB DISCHRG");
    NUTServer* server = fixture.addServer("Rack", ups->port());
    ShutdownRule* rule = fixture.addOnBatteryScriptRule(server, "Battery script");

    // The first status decides the rule at once: no tick has seen it.
    const int ticks = fixture.coordinator->tickCount();
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_COMPARE(fixture.scriptRuns(), 1);
    QVERIFY(fixture.coordinator->tickCount() <= ticks + 1); // at most the first, which had no status
    QVERIFY(fixture.log.contains("Rule 'Battery script' triggered for server 'Rack'"));
    QVERIFY(rule->lastTriggeredAt());
}

void CoordinatorTest::failedSaveAfterARuleIsLogged()
{
    MonitorFixture fixture(3600 * 1000);
    auto ups = upsReporting("OB DISCHRG");
    NUTServer* server = fixture.addServer("Rack", ups->port());
    fixture.addOnBatteryScriptRule(server, "Battery script");
    // The store stops taking writes while Orvik runs.
    QSqlQuery(QSqlDatabase::database(QSqlDatabase::connectionNames().filter("orvik-store").first()))
        .exec("PRAGMA query_only = 1");

    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_COMPARE(fixture.scriptRuns(), 1);
    QTRY_COMPARE(fixture.log.filter("ERROR: Failed to save changes: attempt to write a readonly database").size(), 1);
    QVERIFY(fixture.store->mainContext().hasChanges()); // lastTriggeredAt waits for the next save

    // Stopping (as at quit) tries once more and says when that fails too; once the store takes
    // writes again, the rule's last run reaches the file.
    fixture.coordinator->stopMonitoring();
    QCOMPARE(fixture.log
                 .filter("ERROR: Changes not saved when monitoring stopped: attempt to write a readonly "
                         "database")
                 .size(),
             1);
    QSqlQuery(QSqlDatabase::database(QSqlDatabase::connectionNames().filter("orvik-store").first()))
        .exec("PRAGMA query_only = 0");
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    fixture.coordinator->stopMonitoring();
    QVERIFY(!fixture.store->mainContext().hasChanges());
    QSqlQuery stored(QSqlDatabase::database(QSqlDatabase::connectionNames().filter("orvik-store").first()));
    QVERIFY(stored.exec("SELECT lastTriggeredAt FROM ShutdownRule") && stored.next());
    QVERIFY(!stored.value(0).isNull());
}

void CoordinatorTest::powerEventIsRaisedAsSoonAsAPollSeesIt()
{
    MonitorFixture fixture(3600 * 1000); // no tick after the first: events must not wait for one
    NUTClient::Timing timing;
    timing.pollInterval = std::chrono::milliseconds(100);
    fixture.coordinator->setClientTiming(timing);
    ChangingUps ups;
    fixture.addServer("Rack", ups.server.port());
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);

    ups.status = "OB DISCHRG";
    QTRY_COMPARE_WITH_TIMEOUT(fixture.countTitle("⚠️ Power Failure"), 1, 3000);
    QVERIFY(!fixture.menuBar.shown.isEmpty() && fixture.menuBar.shown.last());
    QCOMPARE(fixture.menuBar.shown.last()->upsStatus(), std::optional<QString>("OB DISCHRG"));
    // Three more polls read the same status: no news.
    auto polls = [&ups] { return ups.server.received().count("LIST VAR ups1"); };
    const qsizetype pollsBefore = polls();
    QTRY_VERIFY(polls() >= pollsBefore + 3);
    QCOMPARE(fixture.countTitle("⚠️ Power Failure"), 1);
}

void CoordinatorTest::staleDataIsSaidOnceAndSoIsItsEnd()
{
    MonitorFixture fixture(100);
    ChangingUps ups;
    const NUTServer* server = fixture.addServer("Rack", ups.server.port());
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_COMPARE(int(fixture.coordinator->freshness(server->id()).state), int(MonitoringCoordinator::DataState::Live));

    ups.stale = true;
    QTRY_COMPARE_WITH_TIMEOUT(int(fixture.coordinator->freshness(server->id()).state),
                              int(MonitoringCoordinator::DataState::Stale), 3000);
    const MonitoringCoordinator::Freshness stale = fixture.coordinator->freshness(server->id());
    QCOMPARE(stale.reason, QString("Data is stale"));
    QVERIFY(stale.since.isValid());
    QVERIFY(fixture.waitForTicks(2));
    const QStringList staleLines = fixture.log.filter("Data from Rack is stale since ");
    QCOMPARE(staleLines.size(), 1);
    QVERIFY2(staleLines.first().endsWith(": Data is stale"), qPrintable(staleLines.first()));
    QVERIFY2(fixture.coordinator->currentStatuses().contains(server->id()), "the last status is kept");

    ups.stale = false;
    QTRY_COMPARE(int(fixture.coordinator->freshness(server->id()).state), int(MonitoringCoordinator::DataState::Live));
    QCOMPARE(fixture.log.filter("Data from Rack is fresh again").size(), 1);
}

// A server that stops telling about the UPS (renamed or removed on the NUT host) is lost, said
// with its reason, and found again; the status of before stays, so a rule's hold goes on and the
// same power state afterwards is no second event.
void CoordinatorTest::errorSpellIsALostServerNotAnEmptyStatus()
{
    MonitorFixture fixture(100);
    ChangingUps ups;
    NUTServer* server = fixture.addServer("Rack", ups.server.port());
    ShutdownRule* rule = fixture.addOnBatteryScriptRule(server, "Battery script");
    rule->setMinimumDuration(2);
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(server->id()));
    ups.status = "OB DISCHRG";
    QTRY_VERIFY(rule->conditionMetSince());
    QTRY_COMPARE(fixture.countTitle("⚠️ Power Failure"), 1);

    ups.err = "ERR UNKNOWN-UPS\n";
    QTRY_COMPARE(int(fixture.coordinator->freshness(server->id()).state),
                 int(MonitoringCoordinator::DataState::Offline));
    QCOMPARE(fixture.coordinator->freshness(server->id()).reason, QString("The server has no UPS named 'ups1'"));
    QTRY_COMPARE(fixture.countTitle("🔌 Server Disconnected"), 1);
    QCOMPARE(fixture.coordinator->currentStatuses().value(server->id()).upsStatus(),
             std::optional<QString>("OB DISCHRG"));
    QVERIFY(rule->conditionMetSince());

    ups.err.clear();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.countTitle("✅ Server Reconnected"), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.scriptRuns(), 1, 5000);
    QCOMPARE(fixture.countTitle("⚠️ Power Failure"), 1);
}

// A connection that a router forgot: the old one gets no answer while new ones do. It is given
// up after its exchange's time-out, and the server is watched again on a new one.
void CoordinatorTest::wedgedConnectionIsReplaced()
{
    MonitorFixture fixture(100);
    NUTClient::Timing timing;
    timing.pollInterval = std::chrono::milliseconds(100);
    timing.exchangeTimeout = std::chrono::milliseconds(300);
    fixture.coordinator->setClientTiming(timing);
    ChangingUps ups;
    const NUTServer* server = fixture.addServer("Rack", ups.server.port());
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_COMPARE(int(fixture.coordinator->freshness(server->id()).state), int(MonitoringCoordinator::DataState::Live));

    ups.silenced = ups.lastPeer;
    QTRY_COMPARE_WITH_TIMEOUT(ups.server.connectionCount(), 2, 3000);
    QTRY_COMPARE(int(fixture.coordinator->freshness(server->id()).state), int(MonitoringCoordinator::DataState::Live));
    QVERIFY2(fixture.log.filter("No reply within 0.3 s").size() >= 1, qPrintable(fixture.log.join('\n')));
}

void CoordinatorTest::lostServerIsLoggedBackNotCancelled()
{
    MonitorFixture fixture(100);
    auto ups = std::make_unique<ChangingUps>();
    const quint16 port = ups->server.port();
    const NUTServer* server = fixture.addServer("Rack", port);
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(server->id()));

    ups.reset(); // the server goes away
    QTRY_COMPARE(int(fixture.coordinator->freshness(server->id()).state),
                 int(MonitoringCoordinator::DataState::Offline));
    QTRY_COMPARE(fixture.log.filter("Failed to connect to Rack").size(), 1);
    ups = std::make_unique<ChangingUps>(port);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.log.filter("✓ Reconnected to Rack: monitoring resumed").size(), 1, 5000);
    QTRY_COMPARE(int(fixture.coordinator->freshness(server->id()).state), int(MonitoringCoordinator::DataState::Live));
    QVERIFY2(fixture.log.filter(" cancelled").isEmpty(), qPrintable(fixture.log.join('\n')));
}

void CoordinatorTest::flappingServerIsOneSpellAndCountedOnceAnHour()
{
    // Each tick stands for its own 300 ms; the hour is moved on by the test.
    MonitorFixture fixture(300, std::chrono::milliseconds(300));
    ChangingUps ups;
    const NUTServer* server = fixture.addServer("Rack", ups.server.port());
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(server->id()));
    QVERIFY(fixture.waitForTicks(2));

    // The server drops every connection faster than the tick: each reconnection works, and is
    // dropped again before the next tick.
    QTimer flap;
    QObject::connect(&flap, &QTimer::timeout, &ups.server, &ScriptedNutServer::closeConnections);
    flap.start(120);
    const int connectionsBefore = ups.server.connectionCount();
    QVERIFY(fixture.waitForTicks(12));
    flap.stop();
    QVERIFY2(ups.server.connectionCount() >= connectionsBefore + 5, "the monitor reconnected at every tick");
    QTRY_COMPARE(fixture.countTitle("✅ Server Reconnected"), 1);
    QVERIFY(fixture.waitForTicks(3));
    // One spell: one of each, however many times it flapped.
    QCOMPARE(fixture.countTitle("🔌 Server Disconnected"), 1);
    QCOMPARE(fixture.countTitle("✅ Server Reconnected"), 1);
    // The first loss is said in full, the others only counted...
    const QString logText = fixture.log.join('\n');
    QCOMPARE(fixture.log.filter(QRegularExpression("^Connection to .* failed")).size(), 1);
    QVERIFY2(fixture.log.filter(" failed connections in the last hour").isEmpty(), qPrintable(logText));

    // ... and said as a count once the hour is over.
    fixture.manualClock.advance(std::chrono::minutes(60));
    QVERIFY(fixture.waitForTicks(2));
    const QStringList summary =
        fixture.log.filter(QRegularExpression("^Rack: \\d+ failed connections in the last hour$"));
    QCOMPARE(summary.size(), 1);
    QVERIFY2(summary.first().section(' ', 1, 1).toInt() >= 5, qPrintable(summary.first()));
}

void CoordinatorTest::ruleRunsAgainOnceThePowerCameBack()
{
    MonitorFixture fixture(100);
    auto status = std::make_shared<QByteArray>("OB DISCHRG");
    auto ups = upsReportingFrom(status);
    NUTServer* server = fixture.addServer("Rack", ups->port());
    fixture.addOnBatteryScriptRule(server, "Battery script");
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_COMPARE(fixture.scriptRuns(), 1);
    QVERIFY(fixture.waitForTicks(4)); // the same outage: the rule rests, saying so once at most
    QCOMPARE(fixture.scriptRuns(), 1);
    QVERIFY(fixture.log.filter("triggered again but did not run").size() <= 1);

    // Power back for a poll, then cut again, well within the 300 s rest: the rule runs again.
    *status = "OL CHRG";
    QTRY_VERIFY(fixture.log.contains("Rule 'Battery script' is ready again: its condition has cleared"));
    *status = "OB DISCHRG";
    QTRY_COMPARE(fixture.scriptRuns(), 2);
}

void CoordinatorTest::lostServerIsRetriedEveryTickThenOnceAMinute()
{
    // Each tick stands for 10 s: the first minute of the outage is six ticks.
    MonitorFixture fixture(100, std::chrono::seconds(10));
    const ClosedPort closed;
    fixture.addServer("Rack", closed.port());
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    const ServerConnections& connections = fixture.coordinator->connections();
    QCOMPARE(connections.attemptCount(), 1);
    QVERIFY(fixture.waitForTicks(3));
    QTRY_VERIFY(connections.attemptCount() >= 3); // every tick within the first minute
    QVERIFY(fixture.waitForTicks(6));             // past the first minute
    QTest::qWait(50);                             // the last attempt ends
    const int afterFirstMinute = connections.attemptCount();
    QVERIFY(fixture.waitForTicks(12)); // two minutes
    QTest::qWait(50);
    QCOMPARE(connections.attemptCount() - afterFirstMinute, 2);
    QCOMPARE(fixture.log.filter("Failed to connect to Rack").size(), 1);
}

void CoordinatorTest::serversConnectSideBySideAndTheTickStartsAtOnce()
{
    // The server holds every first poll until the test lets it answer: the servers must be
    // connecting side by side (up to the bound), and the tick must already run meanwhile.
    MonitorFixture fixture(100);
    ScriptedNutServer slow;
    QList<QPointer<QTcpSocket>> held;
    bool holding = true;
    const QByteArray reply = ScriptedNutServer::listVarReply("ups1", {{"ups.status", "OL"}});
    slow.respond([&](QTcpSocket* peer, const QByteArray& line) {
        if (!line.startsWith("LIST VAR")) {
            peer->write("OK\n");
        } else if (holding) {
            held.append(peer);
        } else {
            peer->write(reply);
        }
    });
    for (int i = 0; i < 40; ++i) {
        fixture.addServer(QString("Server %1").arg(i), slow.port());
    }
    auto start = fixture.coordinator->startMonitoring();
    QTRY_COMPARE(held.size(), MonitoringCoordinator::maxConcurrentConnections);
    QTRY_VERIFY(!fixture.menuBar.shown.isEmpty()); // ticks run during start-up
    QVERIFY(fixture.waitForTicks(1));
    QCOMPARE(held.size(), MonitoringCoordinator::maxConcurrentConnections); // never more at once

    holding = false;
    for (const QPointer<QTcpSocket>& peer : std::as_const(held)) {
        if (peer) {
            peer->write(reply);
        }
    }
    QVERIFY(awaitTask(std::move(start)).value);
    QCOMPARE(fixture.coordinator->currentStatuses().size(), 40);
}

void CoordinatorTest::preferredServerWithoutStatusDoesNotBlockTheChoice()
{
    MonitorFixture fixture;
    auto online = upsReporting("OL");
    auto onBattery = upsReporting("OB LB");
    fixture.addServer("A online", online->port());
    const NUTServer* alarming = fixture.addServer("B on battery", onBattery->port());
    fixture.store->mainContext().currentSettings()->setPreferredServerId(QUuid::createUuid());
    fixture.store->mainContext().save();
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QVERIFY(awaitTask(fixture.coordinator->refresh()).value);
    QVERIFY(!fixture.menuBar.shown.isEmpty() && fixture.menuBar.shown.last());
    QCOMPARE(fixture.menuBar.shown.last()->serverName(), alarming->name());
}

void CoordinatorTest::settingPreferredServerCreatesTheSettingsRecord()
{
    MonitorFixture fixture;
    QVERIFY(fixture.store->mainContext().fetch<AppSettings>().isEmpty());
    const QUuid id = QUuid::createUuid();
    fixture.coordinator->setPreferredServer(id);
    QCOMPARE(fixture.store->mainContext().fetch<AppSettings>().size(), 1);
    QCOMPARE(fixture.store->mainContext().currentSettings()->preferredServerId(), std::optional<QUuid>(id));
    QVERIFY(!fixture.store->mainContext().hasChanges());
    QVERIFY(fixture.log.contains("Set preferred server to: " + Record::uuidText(id)));
}

void CoordinatorTest::removingAServerWithoutClientDoesNothing()
{
    MonitorFixture fixture;
    const qsizetype before = fixture.menuBar.shown.size();
    fixture.coordinator->removeServer(QUuid::createUuid());
    QCOMPARE(fixture.menuBar.shown.size(), before);
}

void CoordinatorTest::enablingEditingAndDisablingMoveTheClient()
{
    MonitorFixture fixture;
    auto first = upsReporting("OL");
    auto second = upsReporting("OB");
    NUTServer* server = fixture.addServer("Moving", first->port());
    server->setIsEnabled(false);
    fixture.store->mainContext().save();

    // While stopped, enabling only changes the record.
    QVERIFY(awaitTask(fixture.coordinator->setServerEnabled(server, true)).value);
    QCOMPARE(fixture.coordinator->activeClientCount(), 0);
    QVERIFY(awaitTask(fixture.coordinator->setServerEnabled(server, false)).value);
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QCOMPARE(fixture.coordinator->activeClientCount(), 0);

    QVERIFY(awaitTask(fixture.coordinator->setServerEnabled(server, true)).value);
    QVERIFY(fixture.coordinator->activeClient(server->id()));
    QCOMPARE(first->connectionCount(), 1);

    // An edit takes effect through a fresh client.
    server->setPort(second->port());
    fixture.store->mainContext().save();
    QVERIFY(awaitTask(fixture.coordinator->reconnectServer(server)).value);
    QCOMPARE(second->connectionCount(), 1);
    QCOMPARE(fixture.coordinator->currentStatuses().value(server->id()).upsStatus(), std::optional<QString>("OB"));
    QTRY_COMPARE(first->openConnectionCount(), 0); // the old client said goodbye

    QVERIFY(awaitTask(fixture.coordinator->setServerEnabled(server, false)).value);
    QCOMPARE(fixture.coordinator->activeClientCount(), 0);
    QVERIFY(!fixture.coordinator->currentStatuses().contains(server->id()));
}

// Each server is asked what it serves once per period: the ticks in between do not look at the
// clients at all, a connection made meanwhile is asked at the next one, and a server is asked
// again once its period has run out.
void CoordinatorTest::listingsAskEachServerOncePerPeriod()
{
    ScriptedNutServer first;
    ScriptedNutServer second;
    for (ScriptedNutServer* server : {&first, &second}) {
        server->respond([](QTcpSocket* peer, const QByteArray& line) {
            if (line == "LIST UPS") {
                peer->write("BEGIN LIST UPS\nUPS ups1 \"\"\nEND LIST UPS\n");
            } else if (line == "LIST VAR ups1") {
                peer->write(ScriptedNutServer::listVarReply("ups1", {{"ups.status", "OL"}}));
            } else {
                peer->write("ERR UNKNOWN-COMMAND\n");
            }
        });
    }
    const auto asked = [](const ScriptedNutServer& server) { return server.received().count("LIST UPS"); };
    ManualClock clock;
    ServerListings listings(clock);
    NUTClient a("127.0.0.1", first.port(), "ups1");
    QVERIFY(awaitTask(a.connect()).value);
    quint64 connectionsMade = 1;

    QVERIFY(listings.mayBeDue(connectionsMade));
    listings.listDue({&a}, connectionsMade);
    QTRY_COMPARE(asked(first), 1);
    clock.advance(ServerListings::period - std::chrono::milliseconds(1));
    QVERIFY(!listings.mayBeDue(connectionsMade));

    NUTClient b("127.0.0.1", second.port(), "ups1");
    QVERIFY(awaitTask(b.connect()).value);
    ++connectionsMade;
    QVERIFY(listings.mayBeDue(connectionsMade));
    listings.listDue({&a, &b}, connectionsMade);
    QTRY_COMPARE(asked(second), 1);
    QVERIFY(!listings.mayBeDue(connectionsMade));

    clock.advance(std::chrono::milliseconds(1)); // the first server's period is over, not the second's
    QVERIFY(listings.mayBeDue(connectionsMade));
    listings.listDue({&a, &b}, connectionsMade);
    QTRY_COMPARE(asked(first), 2);
    QVERIFY(!listings.mayBeDue(connectionsMade));
    QCOMPARE(asked(second), 1);
}

void CoordinatorTest::discoversTheUpsOfAServer()
{
    ScriptedNutServer server;
    server.respond([](QTcpSocket* peer, const QByteArray& line) {
        peer->write(line == "LIST UPS" ? "BEGIN LIST UPS\nUPS rack \"Rack UPS\"\nEND LIST UPS\n" : "OK\n");
    });
    const auto found =
        awaitTask(MonitoringCoordinator::discoverUPS("127.0.0.1", server.port(), QString("u"), QString("p")));
    QVERIFY2(found.value, qPrintable(errorText(found.error)));
    QCOMPARE(*found.value, (UPSTable{{"rack", "Rack UPS"}}));
    QCOMPARE(server.received(), (QList<QByteArray>{"USERNAME u", "PASSWORD p", "LIST UPS"}));
    QTRY_COMPARE(server.openConnectionCount(), 0);

    const auto refused = awaitTask(MonitoringCoordinator::discoverUPS("127.0.0.1", 70000, std::nullopt, std::nullopt));
    QCOMPARE(errorText(refused.error), QString("Connection failed: Invalid port number: 70000"));
}
