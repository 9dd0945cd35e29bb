/*
 * Runs the monitoring coordinator against a mocked UPower and checks what the user and logind
 * would notice. A test pairs a UPowerMock, whose device carries a serial number, with a
 * MonitorFixture, whose record names the same serial; that serial ties the two together. Changes
 * are pushed into the mock as property updates, pass through the coordinator, and are read back as
 * status flags, freshness, notification titles, script runs, log lines or PowerOff calls. Updates
 * arrive asynchronously, so expected results are polled for with the QTRY macros, while several
 * checks for something unwanted first let ticks or a fixed wait pass.
 */
#include "UPowerMonitorTest.h"

#include "DBusMock.h"
#include "monitor/HistoryRecorder.h"
#include "MonitorFixture.h"
#include "UPowerMock.h"
#include "UpsdFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The numbers go straight into the mock device's State property and follow UPower's own
// enumeration. In the tests below 1 comes out as "OL CHRG", 2 as "OB DISCHRG" and 4 as plain "OL".
enum State { charging = 1, discharging = 2, fullyCharged = 4 };
// UPower's WarningLevel values. In the table below low and action both add LB to the flags, but
// just while the device is discharging.
enum Warning { none = 1, low = 3, action = 5 };

// The mock's log may already hold calls from earlier tests, so a caller takes the count before
// acting and compares differences.
int powerOffCalls()
{
    return int(DBusMock::logind().calls("PowerOff").size());
}

// A rule "charge below `percent` -> script", which appends a line to the fixture's runs file.
void addChargeScriptRule(MonitorFixture& fixture, NUTServer* server, double percent)
{
    ShutdownRule* rule = fixture.addOnBatteryScriptRule(server, "Low charge");
    rule->setConditionType(ShutdownConditionType::batteryCharge);
    rule->setComparisonOperator(ComparisonOperator::lessThan);
    rule->setThresholdValue(percent);
    fixture.store->mainContext().save();
}

std::optional<UPSStatus> statusOf(MonitorFixture& fixture, const NUTServer* server)
{
    const auto found = fixture.coordinator->currentStatuses().constFind(server->id());
    return found == fixture.coordinator->currentStatuses().cend() ? std::nullopt : std::optional(*found);
}

// An unknown server or a status without flags gives an empty string, which equals none of the
// flags expected here; a QTRY_COMPARE on it therefore keeps waiting until the first reading
// arrives.
QString flagsOf(MonitorFixture& fixture, const NUTServer* server)
{
    const std::optional<UPSStatus> status = statusOf(fixture, server);
    return status && status->upsStatus() ? *status->upsStatus() : QString();
}

} // namespace

void UPowerMonitorTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

// One outage from start to end: on battery, a rule at 50 %, back on line power with the outage in
// the history; then a second one where UPower warns: the computer is powered off once.
void UPowerMonitorTest::outageDrivesEventsRulesHistoryAndPowerOff()
{
    UPowerMock upower;
    QVERIFY(upower.start());
    QVERIFY(upower.addDevice("ups_hiddev0", UPowerMock::ups("AB12", charging, 100)));
    MonitorFixture fixture;
    HistoryStore history(fixture.dataHome.filePath("History.sqlite"));
    HistoryRecorder recorder(history, Clock::system(), fixture.store->mainContext());
    recorder.attach(*fixture.coordinator, fixture.shutdownManager);
    NUTServer* record = fixture.addUPowerRecord("Desk UPS", "AB12", true);
    addChargeScriptRule(fixture, record, 50);
    const int powerOffsBefore = powerOffCalls();
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-1);

    QCoro::waitFor(fixture.coordinator->startMonitoring());
    QTRY_COMPARE(flagsOf(fixture, record), QString("OL CHRG"));
    QCOMPARE(statusOf(fixture, record)->batteryCharge(), 100.0);
    QCOMPARE(statusOf(fixture, record)->upsSerial(), QString("AB12"));
    QCOMPARE(fixture.coordinator->freshness(record->id()).state, DataState::Live);

    // 60 % is still above the rule's threshold of 50, so the outage is announced while the script
    // count stays at 0.
    QVERIFY(upower.setProperties("ups_hiddev0", "{'State': <uint32 2>, 'Percentage': <60.0>}"));
    QTRY_COMPARE(fixture.countTitle("⚠️ Power Failure"), 1);
    QCOMPARE(flagsOf(fixture, record), QString("OB DISCHRG"));
    QCOMPARE(fixture.scriptRuns(), 0);
    // All three values lie below 50, yet they belong to one outage and may start the script just
    // once. The last, 38, is also the lowest charge the history has to report.
    for (const char* percent : {"45.0", "40.0", "38.0"}) {
        QVERIFY(upower.setProperties("ups_hiddev0", QString("{'Percentage': <%1>}").arg(percent)));
    }
    QTRY_COMPARE(statusOf(fixture, record)->batteryCharge(), 38.0);
    QTRY_COMPARE(fixture.scriptRuns(), 1);
    QVERIFY(fixture.waitForTicks(2));
    QCOMPARE(fixture.scriptRuns(), 1); // once per episode

    QVERIFY(upower.setProperties("ups_hiddev0", "{'State': <uint32 1>}"));
    QTRY_COMPARE(fixture.countTitle("✓ Power Restored"), 1);
    QVERIFY(recorder.flush(true));
    const QList<Outage> outages = history.outages(record->id(), start, QDateTime::currentDateTimeUtc().addSecs(5));
    QCOMPARE(outages.size(), 1);
    QVERIFY(outages[0].end.has_value());
    QCOMPARE(outages[0].lowestCharge, 38.0);
    QCOMPARE(powerOffCalls(), powerOffsBefore);

    // A charge of 20 % alone orders no power-off; the count moves when WarningLevel goes to 3
    // while the device discharges.
    QVERIFY(upower.setProperties("ups_hiddev0", "{'State': <uint32 2>, 'Percentage': <20.0>}"));
    QTRY_COMPARE(fixture.countTitle("⚠️ Power Failure"), 2);
    QCOMPARE(powerOffCalls(), powerOffsBefore);
    QVERIFY(upower.setProperties("ups_hiddev0", "{'WarningLevel': <uint32 3>}"));
    QTRY_COMPARE(powerOffCalls(), powerOffsBefore + 1);
    // Worse values in the same outage must not order a second power-off; the half-second wait
    // leaves room for one to show up.
    QVERIFY(upower.setProperties("ups_hiddev0", "{'Percentage': <15.0>, 'WarningLevel': <uint32 4>}"));
    QTest::qWait(500);
    QCOMPARE(powerOffCalls(), powerOffsBefore + 1);
    QVERIFY(fixture.log.join('\n').contains("UPower warns that the battery of Desk UPS is low"));
}

void UPowerMonitorTest::powerOffOnlyWhenCritical_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("warning");
    QTest::addColumn<bool>("powersThisComputer");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("powerOffs");
    // Reading across a row: state 2 with warning 3 gives LB and one PowerOff call when the UPS
    // powers this computer. The same device with powersThisComputer false keeps its LB but orders
    // nothing.
    QTest::newRow("discharging, warned") << int(discharging) << int(low) << true << "OB DISCHRG LB" << 1;
    QTest::newRow("discharging, action") << int(discharging) << int(action) << true << "OB DISCHRG LB" << 1;
    QTest::newRow("discharging, no warning") << int(discharging) << int(none) << true << "OB DISCHRG" << 0;
    QTest::newRow("charging, warned") << int(charging) << int(low) << true << "OL CHRG" << 0;
    QTest::newRow("fully charged, warned") << int(fullyCharged) << int(action) << true << "OL" << 0;
    QTest::newRow("another computer's UPS") << int(discharging) << int(low) << false << "OB DISCHRG LB" << 0;
}

void UPowerMonitorTest::powerOffOnlyWhenCritical()
{
    QFETCH(int, state);
    QFETCH(int, warning);
    QFETCH(bool, powersThisComputer);
    QFETCH(QString, flags);
    QFETCH(int, powerOffs);
    UPowerMock upower;
    QVERIFY(upower.start());
    QVERIFY(upower.addDevice("ups_hiddev0", UPowerMock::ups("AB12", state, 30, warning)));
    MonitorFixture fixture;
    fixture.addUPowerRecord("Desk UPS", "AB12", powersThisComputer);
    const int before = powerOffCalls();
    // The spy exists before monitoring starts; otherwise the first statusChanged could be missed,
    // and the check of first() depends on it.
    QSignalSpy statuses(fixture.coordinator.get(), &MonitoringCoordinator::statusChanged);
    QCoro::waitFor(fixture.coordinator->startMonitoring());
    QTRY_VERIFY(!statuses.isEmpty()); // and again at every tick, from what UPower said last
    QCOMPARE(statuses.first().at(2).value<UPSStatus>().upsStatus(), flags);
    // Two ticks give an unwanted power-off time to happen. The rows that expect one skip this,
    // since monitoring stops there and the ticks might not come.
    if (powerOffs == 0) {
        QVERIFY(fixture.waitForTicks(2));
    }
    // A power-off stops monitoring on its way out (as NUT's own monitor logs out).
    QTRY_COMPARE(powerOffCalls(), before + powerOffs);
    QTest::qWait(300);
    QCOMPARE(powerOffCalls(), before + powerOffs);
}

// Unplugged, then plugged in again under a new object path: the same record goes offline, is
// said lost once in words for a device, and comes back.
void UPowerMonitorTest::replugGivesTheSameRecordLostThenBack()
{
    UPowerMock upower;
    QVERIFY(upower.start());
    QVERIFY(upower.addDevice("ups_hiddev0", UPowerMock::ups("AB12", charging, 90)));
    MonitorFixture fixture;
    const NUTServer* record = fixture.addUPowerRecord("Desk UPS", "AB12", true);
    QCoro::waitFor(fixture.coordinator->startMonitoring());
    QTRY_COMPARE(flagsOf(fixture, record), QString("OL CHRG"));

    QVERIFY(upower.removeDevice("ups_hiddev0"));
    QTRY_COMPARE(fixture.coordinator->freshness(record->id()).state, DataState::Offline);
    QVERIFY(fixture.coordinator->connectionProblem(record->id())->contains("not plugged in"));
    QTRY_COMPARE(fixture.countTitle("🔌 UPS Disconnected"), 1);
    QCOMPARE(fixture.notifications().last().second,
             QString("The UPS 'Desk UPS' of this computer is unplugged, or UPower no longer reads it"));
    QCOMPARE(flagsOf(fixture, record), QString("OL CHRG")); // the last reading stays, greyed

    // The path differs and the serial is the same, so it is the serial that leads back to the
    // record. The charge goes from 90 to 91 to tell a new reading from the kept one.
    QVERIFY(upower.addDevice("ups_hiddev1", UPowerMock::ups("AB12", charging, 91)));
    QTRY_COMPARE(statusOf(fixture, record)->batteryCharge(), 91.0);
    QCOMPARE(fixture.coordinator->freshness(record->id()).state, DataState::Live);
    QTRY_COMPARE(fixture.countTitle("✅ UPS Reconnected"), 1);
    QCOMPARE(fixture.coordinator->currentStatuses().size(), 1);
    QCOMPARE(fixture.countTitle("🔌 UPS Disconnected"), 1);
}

void UPowerMonitorTest::upowerStartedLaterIsPickedUp()
{
    MonitorFixture fixture;
    const NUTServer* record = fixture.addUPowerRecord("Desk UPS", "AB12", true);
    QCoro::waitFor(fixture.coordinator->startMonitoring());
    QTRY_COMPARE(fixture.coordinator->connectionProblem(record->id()), QString("UPower is not running"));
    QCOMPARE(fixture.coordinator->freshness(record->id()).state, DataState::Offline);
    // Later ticks find UPower still absent, and the log must not repeat the line for each of them.
    QVERIFY(fixture.waitForTicks(2));
    QCOMPARE(fixture.log.filter("UPower is not running").size(), 1);

    UPowerMock upower;
    QVERIFY(upower.start());
    // The device is already discharging when first seen, and that alone has to raise the power
    // failure notice; no change from line power precedes it.
    QVERIFY(upower.addDevice("ups_hiddev0", UPowerMock::ups("AB12", discharging, 80)));
    QTRY_COMPARE(flagsOf(fixture, record), QString("OB DISCHRG"));
    QCOMPARE(fixture.coordinator->freshness(record->id()).state, DataState::Live);
    QTRY_COMPARE(fixture.countTitle("⚠️ Power Failure"), 1);
    QVERIFY(fixture.log.contains("UPower answers again"));
}

// A NUT driver takes the USB device from UPower: the NUT server of this computer that now serves
// the same serial is found and offered, and switching keeps the record (its rules and history).
void UPowerMonitorTest::nutDriverTakingTheDeviceOffersItsServer()
{
    UpsdFixture upsd; // its demo UPS has the serial DEMO-0001
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    UPowerMock upower;
    QVERIFY(upower.start());
    QVERIFY(upower.addDevice("ups_hiddev0", UPowerMock::ups("DEMO-0001", charging, 90)));
    MonitorFixture fixture;
    // Points the search for a NUT server on this computer at the fixture's host and port, so that
    // its upsd is the one found.
    fixture.coordinator->setLocalNutServerForTesting(upsd.host(), upsd.port());
    NUTServer* record = fixture.addUPowerRecord("Desk UPS", "DEMO-0001", false);
    const QUuid id = record->id();
    QCoro::waitFor(fixture.coordinator->startMonitoring());
    QTRY_COMPARE(flagsOf(fixture, record), QString("OL CHRG"));
    // The server is reachable from the start, yet nothing is offered as long as UPower itself
    // still has the device.
    QCOMPARE(fixture.coordinator->localNutTwin(id), std::nullopt);

    QVERIFY(upower.removeDevice("ups_hiddev0"));
    const LocalNutTwin expected{upsd.host(), upsd.port(), upsd.upsName()};
    QTRY_COMPARE_WITH_TIMEOUT(fixture.coordinator->localNutTwin(id), std::optional(expected), 10000);
    QVERIFY(fixture.log.filter("a NUT driver has taken the UPS from UPower").size() == 1);

    QCoro::waitFor(fixture.coordinator->switchToLocalNut(record));
    QCOMPARE(record->id(), id);
    QVERIFY(!record->isUPower());
    QCOMPARE(record->upsName(), upsd.upsName());
    // The connected client may appear some time after the switch, so each attempt tests the
    // pointer before asking it for its connection.
    QTRY_VERIFY_WITH_TIMEOUT(
        fixture.coordinator->activeClient(id) && fixture.coordinator->activeClient(id)->isConnected(), 10000);
    QTRY_COMPARE(fixture.coordinator->freshness(id).state, DataState::Live);
    QVERIFY(statusOf(fixture, record)->upsSerial() == QString("DEMO-0001"));
}
