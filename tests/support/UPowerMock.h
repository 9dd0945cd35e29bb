#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// python-dbusmock's UPower on the test's private system bus, started and stopped by the test, and
// the power devices it lists. Properties are written in GVariant text, as gdbus reads them, for
// example "{'Type': <uint32 3>, 'Percentage': <71.0>, 'Serial': <'AB12'>}".
class UPowerMock
{
public:
    static inline const QString devicesPath = QStringLiteral("/org/freedesktop/UPower/devices/");

    UPowerMock() = default;
    ~UPowerMock() { stop(); }
    UPowerMock(const UPowerMock&) = delete;
    UPowerMock& operator=(const UPowerMock&) = delete;

    // Starts UPower and waits until it owns its name.
    bool start();
    void stop();

    // A device at devicesPath + `name`, announced with DeviceAdded as UPower announces one.
    bool addDevice(const QString& name, const QString& properties) const;
    // Changes properties of the device; each change is a PropertiesChanged.
    bool setProperties(const QString& name, const QString& properties) const;
    // The device is gone, with DeviceRemoved.
    bool removeDevice(const QString& name) const;
    // A method of the mock's own interface on UPower's object.
    static bool call(const QString& method, const QStringList& arguments);

    // A UPS's properties: present, of `serial`, with its state, charge and warning level.
    static QString ups(const QString& serial, int state, double percentage, int warningLevel = 1);

private:
    QProcess process_;
};
