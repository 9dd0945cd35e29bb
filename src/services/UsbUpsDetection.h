#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// The UPSes plugged into this computer's USB ports, found without root: every USB device in
// sysfs whose ids NUT's udev rules list (the rules give those devices to NUT's group, so they are
// the ones NUT's drivers serve).
struct UsbUps
{
    QString device; // the sysfs name, such as 1-2
    QString vendorId;
    QString productId;
    QString serial;
    QString manufacturer;
    QString product;
    QString driverHint; // the driver the rules file's comment names; empty when it names none
    int bus = 0;        // where its node is: /dev/bus/usb/BUS/ADDRESS (0: unknown)
    int address = 0;

    // "Eaton 5E (051d:0002, serial AS1234)"
    QString description() const;
};

namespace UsbUpsDetection {

inline const QString nutRulesFile = QStringLiteral("/lib/udev/rules.d/62-nut-usbups.rules");

// "vendor:product" (lower-case hex) -> the driver named by the comment above the rule.
QHash<QString, QString> nutUsbIds(const QByteArray& rulesText);
// The USB UPSes under `sysfs` (normally /sys) that `rulesFile` lists; empty when NUT's rules are
// not installed.
QList<UsbUps> detect(const QString& sysfs = QStringLiteral("/sys"), const QString& rulesFile = nutRulesFile);

} // namespace UsbUpsDetection
