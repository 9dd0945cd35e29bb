/*
 * Finds USB UPSes by their ids: the text of the udev rules becomes a table from id pair to driver,
 * and each device in sysfs is looked up in it. Both sides are put in lower case, since the lookup
 * compares text exactly. When the rules file cannot be opened, detect returns an empty list before
 * it looks at sysfs.
 */
#include "services/UsbUpsDetection.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QString attribute(const QDir& device, const char* name)
{
    QFile file(device.filePath(QLatin1String(name)));
    // sysfs attributes are short; a bound keeps a strange one from being read whole.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(256)).trimmed() : QString();
}

} // namespace

QString UsbUps::description() const
{
    // The trim drops the blank left when one of the names is empty; with both empty the text
    // becomes "USB UPS (051d:0002)".
    const QString name = QStringList{manufacturer, product}.join(QLatin1Char(' ')).trimmed();
    QString ids = vendorId + QLatin1Char(':') + productId;
    if (!serial.isEmpty()) {
        ids += QStringLiteral(", serial ") + serial;
    }
    return name.isEmpty() ? QStringLiteral("USB UPS (%1)").arg(ids) : QStringLiteral("%1 (%2)").arg(name, ids);
}

namespace UsbUpsDetection {

QHash<QString, QString> nutUsbIds(const QByteArray& rulesText)
{
    static const QRegularExpression rule(
        QStringLiteral(R"re(ATTR\{idVendor\}=="([0-9a-fA-F]{4})",\s*ATTR\{idProduct\}=="([0-9a-fA-F]{4})")re"));
    static const QRegularExpression driver(QStringLiteral(R"re(\s-\s+([a-z0-9_-]+)\s*$)re"));
    QHash<QString, QString> ids;
    QString lastDriver;
    for (const QByteArray& rawLine : rulesText.split('\n')) {
        const QString line = QString::fromUtf8(rawLine);
        if (line.startsWith(QLatin1Char('#'))) {
            // "#  T500  - bcmxcp_usb": the model and its driver, above the rule of its ids.
            const QRegularExpressionMatch named = driver.match(line);
            // A comment that names no driver clears the last one, so the rules below it get an
            // empty hint. Several rules under one comment share its driver.
            lastDriver = named.hasMatch() ? named.captured(1) : QString();
            continue;
        }
        const QRegularExpressionMatch match = rule.match(line);
        if (match.hasMatch()) {
            // When an id pair occurs twice, the later rule's driver replaces the earlier one.
            ids.insert(match.captured(1).toLower() + QLatin1Char(':') + match.captured(2).toLower(), lastDriver);
        }
    }
    return ids;
}

QList<UsbUps> detect(const QString& sysfs, const QString& rulesFile)
{
    QFile rules(rulesFile);
    if (!rules.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QHash<QString, QString> known = nutUsbIds(rules.read(1024 * 1024));
    QList<UsbUps> found;
    const QDir devices(QDir(sysfs).filePath(QStringLiteral("bus/usb/devices")));
    for (const QString& name : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir device(devices.filePath(name));
        UsbUps ups;
        ups.device = name;
        ups.vendorId = attribute(device, "idVendor").toLower();
        ups.productId = attribute(device, "idProduct").toLower();
        const auto driver = known.constFind(ups.vendorId + QLatin1Char(':') + ups.productId);
        // Interface entries such as 1-2:1.0 have no idVendor, so their key is just ":" and they
        // drop out here along with the unlisted devices.
        if (driver == known.cend()) {
            continue;
        }
        ups.serial = attribute(device, "serial");
        ups.manufacturer = attribute(device, "manufacturer");
        ups.product = attribute(device, "product");
        ups.driverHint = *driver;
        // toInt gives 0 for a missing or unreadable number, which stands for unknown.
        ups.bus = attribute(device, "busnum").toInt();
        ups.address = attribute(device, "devnum").toInt();
        found.append(ups);
    }
    return found;
}

} // namespace UsbUpsDetection
