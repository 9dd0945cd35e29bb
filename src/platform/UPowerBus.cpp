/*
 * Asks UPower over D-Bus for its device paths and then, one device after another, for all
 * properties of each, and returns them as one snapshot. Each call is awaited, so the event loop
 * keeps running meanwhile. A failed first call ends the read with a problem in words and no
 * devices; a failed call for a single device only leaves that device out. An empty list without a
 * problem is therefore a valid result.
 */
#include "platform/UPowerBus.h"

#include <QCoreApplication>
#include <QCoroDBusPendingCall>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>

namespace {

constexpr int callTimeoutMs = 5000;

QString problemOf(const QDBusMessage& reply)
{
    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        return QCoreApplication::translate("UPowerBus", "UPower is not running");
    }
    if (name == QLatin1String("org.freedesktop.DBus.Error.Disconnected")) {
        return QStringLiteral("there is no system bus to ask UPower on");
    }
    return QCoreApplication::translate("UPowerBus", "UPower did not answer: %1").arg(reply.errorMessage());
}

// A reply without arguments counts as failed too, because the reader takes constFirst() of the
// arguments, which needs at least one.
bool failed(const QDBusMessage& reply)
{
    return reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty();
}

} // namespace

QCoro::Task<UPowerDevices> readUPowerDevices(QDBusConnection bus)
{
    UPowerDevices result;
    const QDBusMessage enumerate = QDBusMessage::createMethodCall(
        UPowerNames::service, UPowerNames::path, UPowerNames::service, QStringLiteral("EnumerateDevices"));
    const QDBusMessage paths = co_await bus.asyncCall(enumerate, callTimeoutMs);
    if (failed(paths)) {
        result.problem = problemOf(paths);
        co_return result;
    }
    const auto devicePaths = qdbus_cast<QList<QDBusObjectPath>>(paths.arguments().constFirst());
    for (const QDBusObjectPath& path : devicePaths) {
        QDBusMessage getAll =
            QDBusMessage::createMethodCall(UPowerNames::service, path.path(),
                                           QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
        getAll << UPowerNames::deviceInterface;
        // The timeout covers one call, not the whole read: with three silent devices this loop can
        // last 3 × 5 = 15 s.
        const QDBusMessage properties = co_await bus.asyncCall(getAll, callTimeoutMs);
        if (failed(properties)) {
            continue; // gone between the two calls
        }
        const auto map = qdbus_cast<QVariantMap>(properties.arguments().constFirst());
        result.devices.append({path.path(), map});
    }
    co_return result;
}
