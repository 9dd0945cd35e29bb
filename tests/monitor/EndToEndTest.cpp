#include "EndToEndTest.h"

#include "AsyncTest.h"
#include "MonitorFixture.h"
#include "UpsdFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
constexpr int eventTimeoutMs = 15000;

QJsonObject pushBody(const MonitorFixture& fixture, qsizetype index)
{
    return QJsonDocument::fromJson(fixture.pushService.requests().value(index).body).object();
}

// Established TCP connections to `port` on this machine, as the kernel lists them: the server's
// count of its clients, seen from outside.
int connectionsTo(quint16 port)
{
    QFile table("/proc/net/tcp");
    if (!table.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QString remote = QString(":%1").arg(port, 4, 16, QChar('0')).toUpper();
    int count = 0;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // sl local_address rem_address st ...; 01 is ESTABLISHED
        if (fields.size() > 3 && fields[2].endsWith(remote.toLatin1()) && fields[3] == "01") {
            ++count;
        }
    }
    return count;
}

} // namespace

void EndToEndTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void EndToEndTest::powerAndConnectionEventsFlowEndToEnd()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    MonitorFixture fixture(300);

    NUTServer* server = fixture.addServer("Demo", upsd.port(), upsd.upsName());
    server->storeCredentials(upsd.username(), upsd.password(), fixture.keychain);
    AppSettings* settings = fixture.store->mainContext().currentSettings();
    settings->setEnableTolvexPush(true);
    settings->setTolvexToken(QString("secret-token-1"));
    settings->setTolvexDeviceId(QString("phone 1"));
    fixture.addOnBatteryScriptRule(server, "On battery");
    const QUuid id = server->id();

    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(id));
    QVERIFY(fixture.waitForTicks(3));
    QVERIFY2(fixture.notifications().isEmpty(), "the first ticks raise no event");

    // OL -> OB: one local notification, one push with exactly the expected body.
    QVERIFY(upsd.set("ups.status", "OB DISCHRG"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.countTitle("⚠️ Power Failure"), 1, eventTimeoutMs);
    QTRY_COMPARE(fixture.pushService.requests().size(), 1);
    QCOMPARE(fixture.notifications().first().second, QString("Demo is now running on battery power (100% remaining)"));
    QCOMPARE(fixture.pushService.requests().first().target, QByteArray("/tolvex-json/phone%201?token=secret-token-1"));
    QCOMPARE(pushBody(fixture, 0),
             (QJsonObject{{"title", "⚠️ Power Failure Detected"},
                          {"text", "UPS 'Demo' is running on battery power.\nBattery: 100% (30m 0s remaining)"},
                          {"groupType", "orvik-power-alerts"}}));
    // The rule's script ran once (hold time 0: on the first status with the condition).
    QTRY_COMPARE(fixture.scriptRuns(), 1);

    // OB -> OB: nothing more.
    QVERIFY(fixture.waitForTicks(5));
    QCOMPARE(fixture.notifications().size(), 1);
    QCOMPARE(fixture.scriptRuns(), 1); // the cooldown holds it

    // OB -> OL: power restored.
    QVERIFY(upsd.set("ups.status", "OL CHRG"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.countTitle("✓ Power Restored"), 1, eventTimeoutMs);
    QCOMPARE(fixture.notifications().last().second, QString("Demo is back on utility power"));
    QTRY_COMPARE(fixture.pushService.requests().size(), 2);
    QCOMPARE(pushBody(fixture, 1).value("text").toString(), QString("UPS 'Demo' is back on AC power."));

    // OL -> OB LB at 18.7 % and 125 s.
    QVERIFY(upsd.set("battery.charge", "18.7", "battery.runtime", "125", "ups.status", "OB LB"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.countTitle("🔴 Low Battery Warning"), 1, eventTimeoutMs);
    QCOMPARE(fixture.countTitle("⚠️ Power Failure"), 2);
    const auto posted = fixture.notifications();
    QCOMPARE(posted.at(posted.size() - 2).second, QString("Demo is now running on battery power (18% remaining)"));
    QCOMPARE(posted.last().second,
             QString("Demo battery is critically low at 18% (approximately 2 minutes remaining)"));
    QTRY_COMPARE(fixture.pushService.requests().size(), 4);
    QCOMPARE(pushBody(fixture, 2).value("text").toString(),
             QString("UPS 'Demo' is running on battery power.\nBattery: 18% (2m 5s remaining)"));
    QCOMPARE(pushBody(fixture, 3).value("text").toString(),
             QString("UPS 'Demo' battery is at 18%. Consider shutting down soon."));
    QCOMPARE(pushBody(fixture, 3).value("groupType").toString(), QString("orvik-battery-alerts"));
    const qsizetype eventsBeforeOutage = fixture.notifications().size();

    // upsd goes away: one disconnection event, and one log line for all the failed retries.
    QVERIFY(upsd.stopUpsd());
    QTRY_COMPARE_WITH_TIMEOUT(fixture.countTitle("🔌 Server Disconnected"), 1, eventTimeoutMs);
    QCOMPARE(fixture.notifications().last().second, QString("Lost connection to NUT server 'Demo'"));
    QVERIFY(fixture.waitForTicks(6)); // and the retries
    QCOMPARE(fixture.countTitle("🔌 Server Disconnected"), 1);
    QCOMPARE(fixture.notifications().size(), eventsBeforeOutage + 1);
    QCOMPARE(fixture.log.filter("Failed to connect to Demo").size(), 1);
    QVERIFY(fixture.coordinator->currentStatuses().contains(id)); // the last status stays
    QTRY_COMPARE(fixture.pushService.requests().size(), 5);

    // upsd is back: reconnected by itself, statuses flow again.
    QVERIFY(upsd.startUpsd());
    QTRY_COMPARE_WITH_TIMEOUT(fixture.countTitle("✅ Server Reconnected"), 1, eventTimeoutMs);
    QCOMPARE(fixture.notifications().last().second, QString("Connection restored to NUT server 'Demo'"));
    const QDateTime seen = fixture.coordinator->currentStatuses().value(id).lastUpdated();
    QTRY_VERIFY(fixture.coordinator->currentStatuses().value(id).lastUpdated() > seen);

    // The driver alone stops: the last status stays and no power event follows.
    const qsizetype eventsBeforeDriverStop = fixture.notifications().size();
    const UPSStatus before = fixture.coordinator->currentStatuses().value(id);
    QVERIFY(upsd.stopDriver());
    QVERIFY(fixture.waitForTicks(8));
    QCOMPARE(fixture.notifications().size(), eventsBeforeDriverStop);
    QCOMPARE(fixture.coordinator->currentStatuses().value(id).upsStatus(), before.upsStatus());
    QCOMPARE(fixture.coordinator->currentStatuses().value(id).batteryCharge(), before.batteryCharge());
    QVERIFY(upsd.startDriver());

    // The token never reached the log.
    QVERIFY(!fixture.log.join('\n').contains("secret-token-1"));
}

void EndToEndTest::upsAlreadyOnBatteryIsReportedOnce()
{
    UpsdFixture upsd(true); // "backup" is on battery from the start
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    MonitorFixture fixture(300);
    const QUuid backup = fixture.addServer("Backup", upsd.port(), "backup")->id();
    const QUuid demo = fixture.addServer("Demo", upsd.port(), upsd.upsName())->id();
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(backup));
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(demo));
    QTRY_COMPARE(fixture.countTitle("⚠️ Power Failure"), 1);
    QVERIFY(fixture.waitForTicks(4));
    QCOMPARE(fixture.notifications(),
             (QList<QPair<QString, QString>>{
                 {"⚠️ Power Failure", "Backup is now running on battery power (64% remaining)"}}));
}

// Three records of one server as one user share one connection; a fourth, which logs in (it
// powers this computer), has its own. A UPS the server does not have is said and leaves the others
// alone; the shared connection lost and made again serves every UPS on it.
void EndToEndTest::upsesOfOneServerShareOneConnection()
{
    UpsdFixture upsd(true);
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    MonitorFixture fixture(300);
    QList<NUTServer*> watched;
    for (const auto& [name, ups] : {std::pair{"Demo", "demo"}, {"Backup", "backup"}, {"Gone", "gone"}}) {
        NUTServer* record = fixture.addServer(name, upsd.port(), ups);
        record->storeCredentials(upsd.username(), upsd.password(), fixture.keychain);
        watched.append(record);
    }
    NUTServer* powering = fixture.addServer("Rack", upsd.port(), upsd.upsName());
    powering->setPowerValue(1);
    fixture.store->mainContext().save();
    powering->storeCredentials(upsd.username(), upsd.password(), fixture.keychain);
    const auto connected = [&](NUTServer* record) {
        const NUTClient* client = fixture.coordinator->activeClient(record->id());
        return client && client->isConnected() && fixture.coordinator->currentStatuses().contains(record->id());
    };

    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(connected(watched[0]) && connected(watched[1]) && connected(powering));
    QCOMPARE(fixture.coordinator->currentStatuses().value(watched[1]->id()).batteryCharge(), std::optional(64.5));
    QTRY_VERIFY(fixture.coordinator->connectionProblem(watched[2]->id()).value_or("").contains("no UPS named 'gone'"));
    QCOMPARE(fixture.coordinator->activeClient(watched[0]->id())->session(),
             fixture.coordinator->activeClient(watched[1]->id())->session());
    QCOMPARE(fixture.coordinator->sessionCount(), 2);
    QTRY_COMPARE(connectionsTo(upsd.port()), 2);
    QCOMPARE(upsd.numLogins(), 1);
    // A change of one UPS reaches its record alone.
    QVERIFY(upsd.set("ups.status", "OB DISCHRG"));
    const auto flags = [&](NUTServer* record) {
        return fixture.coordinator->currentStatuses().value(record->id()).upsStatus().value_or("");
    };
    QTRY_COMPARE(flags(watched[0]), "OB DISCHRG");
    QTRY_COMPARE(flags(powering), "OB DISCHRG");
    QCOMPARE(flags(watched[1]), "OB DISCHRG"); // "backup" was on battery from the start

    // The shared connection drops: both of its UPSes are lost and come back on one new connection.
    const QDateTime dropped = QDateTime::currentDateTimeUtc();
    fixture.coordinator->activeClient(watched[0]->id())->dropConnection("dropped by the test");
    QTRY_VERIFY(!connected(watched[0]) || !fixture.coordinator->activeClient(watched[0]->id())->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(connected(watched[0]) && connected(watched[1]), 15000);
    for (NUTServer* record : {watched[0], watched[1]}) {
        QTRY_VERIFY(fixture.coordinator->currentStatuses().value(record->id()).lastUpdated() >= dropped);
    }
    QCOMPARE(fixture.coordinator->activeClient(watched[0]->id())->session(),
             fixture.coordinator->activeClient(watched[1]->id())->session());
    QCOMPARE(fixture.coordinator->sessionCount(), 2);
    QTRY_COMPARE(connectionsTo(upsd.port()), 2);
    QCOMPARE(upsd.numLogins(), 1);
    fixture.coordinator->stopMonitoring();
    QTRY_COMPARE(connectionsTo(upsd.port()), 0);
}
