/*
 * Runs the probe program as a child process and compares its exit code, standard output and
 * standard error with exact text, while UPower is first absent, then empty, then holds a battery
 * and a UPS. The one test is a sequence: later steps rely on the devices that earlier steps added,
 * and the watching part changes the charge that the steps before it read as 71.
 */
#include "UPowerProbeTest.h"

#include "ProbeRun.h"
#include "TestPaths.h"
#include "UPowerMock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

namespace {

using Run = ProbeRun;

Run probe(const QStringList& arguments)
{
    return runProbeProgram(arguments);
}

} // namespace

void UPowerProbeTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void UPowerProbeTest::listsUpsDevicesAndPrintsOneAsStatus()
{
    // Has to come before the mock starts, because it needs a bus on which UPower does not answer.
    const Run absent = probe({"--upower"});
    QCOMPARE(absent.exitCode, 1);
    QCOMPARE(absent.err, "orvik-probe: UPower is not running\n");

    UPowerMock upower;
    QVERIFY(upower.start());
    const Run none = probe({"--upower"});
    // An empty list counts as success: the note goes to standard error and standard output stays
    // empty.
    QCOMPARE(none.exitCode, 0);
    QCOMPARE(none.out, "");
    QCOMPARE(none.err, "orvik-probe: UPower lists no UPS device\n");

    // A laptop's battery is not a UPS.
    QVERIFY(upower.addDevice("battery_BAT0", "{'Type': <uint32 2>, 'State': <uint32 2>, 'Percentage': <50.0>, "
                                             "'IsPresent': <true>, 'Model': <'Laptop'>}"));
    QVERIFY(upower.addDevice("ups_hiddev0", UPowerMock::ups("AB12", 2, 71.0, 2)));
    const Run listed = probe({"--upower"});
    QCOMPARE(listed.exitCode, 0);
    QCOMPARE(listed.out, "AB12\tMaker Model 1500\t71 %\tOB DISCHRG\n");

    const Run one = probe({"--upower", "AB12"});
    QCOMPARE(one.exitCode, 0);
    const QJsonObject status = QJsonDocument::fromJson(one.out.toUtf8()).object();
    QCOMPARE(status.value("name").toString(), "AB12");
    QCOMPARE(status.value("upsStatus").toString(), "OB DISCHRG");
    QCOMPARE(status.value("batteryCharge").toDouble(), 71.0);
    QCOMPARE(status.value("batteryRuntime").toInteger(), 1800);
    QCOMPARE(status.value("upsManufacturer").toString(), "Maker");

    // Watched: a line at once, and one for each change UPower announces.
    QProcess watch;
    watch.start(probeProgram(), {"--upower", "AB12", "--watch"});
    // A failed check returns from the test at once, so the guard ends the watching process on
    // those paths too. It is declared after watch and so runs before the QProcess is destroyed.
    const auto stopWatching = qScopeGuard([&watch] {
        watch.terminate();
        watch.waitForFinished(5000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(watch.canReadLine(), 10000);
    QCOMPARE(QJsonDocument::fromJson(watch.readLine()).object().value("batteryCharge").toDouble(), 71.0);
    // Both properties change in one call and the next line must show both: the charge falls from
    // 71 to 64, and warning level 3 turns OB DISCHRG into OB DISCHRG LB.
    QVERIFY(upower.setProperties("ups_hiddev0", "{'Percentage': <64.0>, 'WarningLevel': <uint32 3>}"));
    QTRY_VERIFY_WITH_TIMEOUT(watch.canReadLine(), 10000);
    const QJsonObject changed = QJsonDocument::fromJson(watch.readLine()).object();
    QCOMPARE(changed.value("batteryCharge").toDouble(), 64.0);
    QCOMPARE(changed.value("upsStatus").toString(), "OB DISCHRG LB");

    const Run missing = probe({"--upower", "ZZ99"});
    QCOMPARE(missing.exitCode, 1);
    QCOMPARE(missing.err, "orvik-probe: UPower has no UPS device ZZ99\n");
    QCOMPARE(probe({"--upower", "--watch"}).exitCode, 2); // a device to watch is needed
}
