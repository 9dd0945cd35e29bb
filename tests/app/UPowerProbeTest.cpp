#include "UPowerProbeTest.h"

#include "ProbeRun.h"
#include "TestPaths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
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

// A method of the mock's own interface on UPower's object, called with gdbus (which reads its
// arguments in GVariant text).
bool callMock(const QString& method, const QStringList& arguments)
{
    QProcess call;
    call.start("gdbus", QStringList{"call", "--system", "--dest", "org.freedesktop.UPower", "--object-path",
                                    "/org/freedesktop/UPower", "--method", "org.freedesktop.DBus.Mock." + method} +
                            arguments);
    call.waitForFinished(10000);
    if (call.exitStatus() != QProcess::NormalExit || call.exitCode() != 0) {
        qWarning("%s", call.readAllStandardError().constData());
        return false;
    }
    return true;
}

// A power device added to the mock with `properties` (in GVariant text), as UPower adds one.
bool addDevice(const QString& name, const QString& properties)
{
    return callMock("AddObject", {"/org/freedesktop/UPower/devices/" + name, "org.freedesktop.UPower.Device",
                                  properties, "@a(ssss) []"});
}

} // namespace

void UPowerProbeTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void UPowerProbeTest::listsUpsDevicesAndPrintsOneAsStatus()
{
    const Run absent = probe({"--upower"});
    QCOMPARE(absent.exitCode, 1);
    QCOMPARE(absent.err, "orvik-probe: UPower is not running\n");

    QProcess upower;
    upower.start("/usr/bin/python3", {"-m", "dbusmock", "--system", "--template", "upower"});
    const auto stop = qScopeGuard([&upower] {
        upower.terminate();
        upower.waitForFinished(5000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(
        QDBusConnection::systemBus().interface()->isServiceRegistered("org.freedesktop.UPower").value(), 15000);
    const Run none = probe({"--upower"});
    QCOMPARE(none.exitCode, 0);
    QCOMPARE(none.out, "");
    QCOMPARE(none.err, "orvik-probe: UPower lists no UPS device\n");

    // A laptop's battery is not a UPS.
    QVERIFY(addDevice("battery_BAT0", "{'Type': <uint32 2>, 'State': <uint32 2>, 'Percentage': <50.0>, "
                                      "'IsPresent': <true>, 'Model': <'Laptop'>}"));
    QVERIFY(addDevice("ups_hiddev0", "{'Type': <uint32 3>, 'State': <uint32 2>, 'Percentage': <71.0>, "
                                     "'TimeToEmpty': <int64 1800>, 'WarningLevel': <uint32 2>, 'IsPresent': <true>, "
                                     "'Vendor': <'Maker'>, 'Model': <'Model 1500'>, 'Serial': <'AB12'>, "
                                     "'NativePath': <'hiddev0'>}"));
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
    const auto stopWatching = qScopeGuard([&watch] {
        watch.terminate();
        watch.waitForFinished(5000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(watch.canReadLine(), 10000);
    QCOMPARE(QJsonDocument::fromJson(watch.readLine()).object().value("batteryCharge").toDouble(), 71.0);
    QVERIFY(callMock("SetDeviceProperties", {"/org/freedesktop/UPower/devices/ups_hiddev0",
                                             "{'Percentage': <64.0>, 'WarningLevel': <uint32 3>}"}));
    QTRY_VERIFY_WITH_TIMEOUT(watch.canReadLine(), 10000);
    const QJsonObject changed = QJsonDocument::fromJson(watch.readLine()).object();
    QCOMPARE(changed.value("batteryCharge").toDouble(), 64.0);
    QCOMPARE(changed.value("upsStatus").toString(), "OB DISCHRG LB");

    const Run missing = probe({"--upower", "ZZ99"});
    QCOMPARE(missing.exitCode, 1);
    QCOMPARE(missing.err, "orvik-probe: UPower has no UPS device ZZ99\n");
    QCOMPARE(probe({"--upower", "--watch"}).exitCode, 2); // a device to watch is needed
}
