/*
 * Runs python-dbusmock's UPower as a child process and steers it by running gdbus once per call.
 * start() has to succeed before devices are added, changed or removed, since those methods address
 * the service by its bus name. Waiting for that name to come or go keeps the event loop turning,
 * while call() blocks.
 */
#include "UPowerMock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

bool UPowerMock::start()
{
    process_.start("/usr/bin/python3", {"-m", "dbusmock", "--system", "--template", "upower"});
    // A started process does not own its name yet, so the bus is asked repeatedly for up to 15 s.
    return QTest::qWaitFor(
        [] { return QDBusConnection::systemBus().interface()->isServiceRegistered("org.freedesktop.UPower").value(); },
        15000);
}

void UPowerMock::stop()
{
    // A second stop, such as the destructor's after the test's own, ends here without waiting.
    if (process_.state() == QProcess::NotRunning) {
        return;
    }
    process_.terminate();
    process_.waitForFinished(5000);
    // Its name goes with it; a later start must not find the old owner.
    static_cast<void>(QTest::qWaitFor(
        [] { return !QDBusConnection::systemBus().interface()->isServiceRegistered("org.freedesktop.UPower").value(); },
        5000));
}

bool UPowerMock::call(const QString& method, const QStringList& arguments)
{
    QProcess call;
    // The arguments go to gdbus as a list with no shell between, so quotes and brackets in
    // GVariant text arrive unchanged.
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

bool UPowerMock::addDevice(const QString& name, const QString& properties) const
{
    // The object must exist before it is announced, because a listener may read its properties as
    // soon as the signal arrives. If adding fails, no signal is sent.
    return call("AddObject", {devicesPath + name, "org.freedesktop.UPower.Device", properties, "@a(ssss) []"}) &&
           call("EmitSignal",
                {"org.freedesktop.UPower", "DeviceAdded", "o", "[<objectpath '" + devicesPath + name + "'>]"});
}

bool UPowerMock::setProperties(const QString& name, const QString& properties) const
{
    return call("SetDeviceProperties", {devicesPath + name, properties});
}

bool UPowerMock::removeDevice(const QString& name) const
{
    return call("RemoveDevice", {devicesPath + name});
}

QString UPowerMock::ups(const QString& serial, int state, double percentage, int warningLevel)
{
    return QStringLiteral("{'Type': <uint32 3>, 'State': <uint32 %1>, 'Percentage': <%2>, 'TimeToEmpty': <int64 1800>, "
                          "'WarningLevel': <uint32 %3>, 'IsPresent': <true>, 'Vendor': <'Maker'>, "
                          "'Model': <'Model 1500'>, 'Serial': <'%4'>, 'NativePath': <'hiddev0'>}")
        .arg(state)
        .arg(percentage, 0, 'f', 1)
        .arg(warningLevel)
        .arg(serial);
}
