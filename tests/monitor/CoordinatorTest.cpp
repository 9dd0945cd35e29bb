#include "CoordinatorTest.h"

#include "AsyncTest.h"
#include "MonitorFixture.h"
#include "ScriptedNutServer.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTest>

namespace {

// A NUT server whose UPS reports `status`.
std::unique_ptr<ScriptedNutServer> upsReporting(const QByteArray& status, quint16 port = 0)
{
    auto server = std::make_unique<ScriptedNutServer>(port);
    server->respond([status](QTcpSocket* peer, const QByteArray& line) {
        if (line.startsWith("LIST VAR")) {
            peer->write(ScriptedNutServer::listVarReply("ups1", {{"battery.charge", "80"}, {"ups.status", status}}));
        } else {
            peer->write("OK\n");
        }
    });
    return server;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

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
    QCOMPARE(fixture.coordinator->currentStatuses().value(server->id()).serverName, std::optional<QString>("A"));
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
    QTest::qWait(500); // several ticks
    QCOMPARE(fixture.log.count("Invalid port number: 0"), 1);
    QCOMPARE(fixture.log.count("Invalid port number: 70000"), 1);
}

void CoordinatorTest::serverThatFailsFirstGetsItsClientOnceItAnswers()
{
    MonitorFixture fixture(200);
    const quint16 port = freePort();
    const NUTServer* server = fixture.addServer("Late", port);
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QVERIFY(!fixture.coordinator->activeClient(server->id()));
    QTest::qWait(700); // retries fail meanwhile, quietly
    QCOMPARE(fixture.log.filter("Failed to connect to Late").size(), 1);

    auto ups = upsReporting("OL", port);
    QVERIFY(ups->isListening());
    QTRY_VERIFY_WITH_TIMEOUT(fixture.coordinator->activeClient(server->id()) &&
                                 fixture.coordinator->activeClient(server->id())->isConnected(),
                             5000);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(server->id()));
    QTest::qWait(500);
    // Its first client: no connection event.
    QCOMPARE(fixture.countTitle("✅ Server Reconnected") + fixture.countTitle("🔌 Server Disconnected"), 0);
    QCOMPARE(fixture.log.filter("Failed to connect to Late").size(), 1);
}

void CoordinatorTest::ruleWithoutHoldTimeTriggersOnTheSecondTick()
{
    MonitorFixture fixture(3600 * 1000); // ticks only when asked (besides the first)
    auto ups = upsReporting("OB DISCHRG");
    NUTServer* server = fixture.addServer("Rack", ups->port());
    ShutdownRule* rule = fixture.addOnBatteryScriptRule(server, "Battery script");

    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(rule->conditionMetSince()); // the first tick saw the condition
    QCOMPARE(fixture.scriptRuns(), 0);
    QVERIFY(awaitTask(fixture.coordinator->refresh()).value); // the second tick
    QCOMPARE(fixture.scriptRuns(), 1);
    QVERIFY(fixture.log.contains("Rule 'Battery script' triggered for server 'Rack'"));
    QVERIFY(rule->lastTriggeredAt());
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
    QCOMPARE(fixture.menuBar.shown.last()->serverName, alarming->name());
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
    QCOMPARE(fixture.coordinator->currentStatuses().value(server->id()).upsStatus, std::optional<QString>("OB"));
    QTRY_COMPARE(first->openConnectionCount(), 0); // the old client said goodbye

    QVERIFY(awaitTask(fixture.coordinator->setServerEnabled(server, false)).value);
    QCOMPARE(fixture.coordinator->activeClientCount(), 0);
    QVERIFY(!fixture.coordinator->currentStatuses().contains(server->id()));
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
