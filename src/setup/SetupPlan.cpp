/*
 * Checks the JSON plan and turns it into a SetupPlan, or into a sentence that says why it is
 * refused. The checks go from size to syntax, then to keys and types, then to the text of the
 * values, and the first problem ends them.
 */
#include "setup/SetupPlan.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

bool matches(const QString& value, const QString& pattern)
{
    // The anchored pattern must cover the value to its very end: "ups\n" fails, whereas a plain $
    // would accept the line break.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch();
}

} // namespace

bool isSetupName(const QString& name)
{
    return matches(name, setupNamePattern);
}

bool isWritableSerial(const QString& serial)
{
    // An empty serial passes, as a device may report none. Blanks are allowed inside but not at
    // the ends, because findDevice compares with trimmed text.
    return matches(serial, QStringLiteral("[A-Za-z0-9 ._:/+-]{0,64}")) && serial.trimmed() == serial;
}

std::variant<SetupPlan, QString> SetupPlan::parse(const QByteArray& json)
{
    if (json.size() > maxPlanBytes) {
        return QStringLiteral("The plan is larger than %1 bytes").arg(maxPlanBytes);
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return QStringLiteral("The plan is not a JSON object");
    }
    const QJsonObject object = document.object();
    const QSet<QString> strings{"vendorId", "productId", "serial", "upsName"};
    const QSet<QString> switches{"share", "orvikControls", "restartAfterOutage"};
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A text key must hold a string; any other key must be a known switch and hold a bool. So
        // {"share": "yes"} is refused for its type and {"port": 1} for its name.
        if (strings.contains(it.key()) ? !it.value().isString()
                                       : !switches.contains(it.key()) || !it.value().isBool()) {
            return QStringLiteral("The plan's key \"%1\" is unknown or of the wrong type").arg(it.key().left(40));
        }
    }
    for (const QSet<QString>& keys : {strings, switches}) {
        for (const QString& key : keys) {
            if (!object.contains(key)) {
                return QStringLiteral("The plan has no \"%1\"").arg(key);
            }
        }
    }
    SetupPlan plan;
    plan.vendorId = object.value("vendorId").toString();
    plan.productId = object.value("productId").toString();
    plan.serial = object.value("serial").toString();
    plan.upsName = object.value("upsName").toString();
    plan.share = object.value("share").toBool();
    plan.orvikControls = object.value("orvikControls").toBool();
    plan.restartAfterOutage = object.value("restartAfterOutage").toBool();
    // "051D" is refused here, because findDevice compares the ids exactly with the lower-case ones
    // of sysfs.
    if (!matches(plan.vendorId, QStringLiteral("[0-9a-f]{4}")) ||
        !matches(plan.productId, QStringLiteral("[0-9a-f]{4}"))) {
        return QStringLiteral("The device's vendor and product ids must be four hexadecimal digits each");
    }
    if (!isWritableSerial(plan.serial)) {
        return QStringLiteral("The device's serial number has characters the set-up does not write");
    }
    if (!isSetupName(plan.upsName)) {
        return QStringLiteral("The UPS name must be 1 to 32 of a-z, 0-9, _ and -");
    }
    return plan;
}
