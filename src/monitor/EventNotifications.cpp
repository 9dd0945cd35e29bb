// Power and connection events: what the monitor tells the user when a UPS's flags change or a
// server's connection comes and goes, on the desktop and (when enabled) on the phone.
#include "core/Log.h"
#include "core/Readings.h"
#include "monitor/MonitoringCoordinator.h"

namespace {

bool hasFlag(const UPSStatus& status, const char* flag)
{
    return status.upsStatus && status.upsStatus->contains(QLatin1String(flag));
}

bool becomes(const UPSStatus& previous, const UPSStatus& current, const char* flag)
{
    return !hasFlag(previous, flag) && hasFlag(current, flag);
}

bool powerRestored(const UPSStatus& previous, const UPSStatus& current)
{
    return hasFlag(previous, "OB") && !hasFlag(current, "OB") && hasFlag(current, "OL");
}

QString chargeText(double charge)
{
    return wholeNumberText(charge);
}

} // namespace

// Where pushes go, copied from the settings record when it allows a push at all: push on, a
// token, and a target (the device ID when present, even empty, else the group ID).
std::optional<MonitoringCoordinator::PushTarget> MonitoringCoordinator::pushTarget() const
{
    const AppSettings* settings = settingsRecord();
    if (!settings || !settings->enableTolvexPush() || !settings->tolvexToken() || settings->tolvexToken()->isEmpty()) {
        return std::nullopt;
    }
    if (!settings->tolvexDeviceId() && !settings->tolvexGroupId()) {
        return std::nullopt;
    }
    return PushTarget{*settings->tolvexToken(),
                      settings->tolvexDeviceId() ? *settings->tolvexDeviceId() : *settings->tolvexGroupId(),
                      settings->tolvexGroupType(),
                      settings->tolvexIconUrl(),
                      settings->notifyOnPowerFailure(),
                      settings->notifyOnPowerRestored(),
                      settings->notifyOnLowBattery(),
                      settings->notifyOnServerDisconnect(),
                      settings->notifyOnServerReconnect()};
}

namespace {

const QString statusCategory = QStringLiteral("UPS_STATUS");
const QString serverCategory = QStringLiteral("SERVER_STATUS");

} // namespace

QCoro::Task<void> MonitoringCoordinator::postEvent(QString prefix, QUuid serverId, QString title, QString body,
                                                   bool critical, QString category, QString failurePrefix)
{
    LocalNotification notification;
    // Ends in the time with its fraction, so every event is a new notification.
    const double seconds = double(services_.clock.now().toMSecsSinceEpoch()) / 1000.0;
    notification.identifier = prefix + Record::uuidText(serverId) + QLatin1Char('-') +
                              QString::number(seconds, 'f', QLocale::FloatingPointShortest);
    notification.title = title;
    notification.body = body;
    notification.criticalSound = critical;
    notification.categoryIdentifier = category;
    const std::optional<QString> error = co_await services_.notifications.post(notification);
    if (error) {
        logLine(failurePrefix + *error);
    }
}

QCoro::Task<void> MonitoringCoordinator::sendPush(PushTarget target, QString title, QString message,
                                                  QString defaultGroupType, QString failurePrefix)
{
    const QString groupType = target.groupType ? *target.groupType : defaultGroupType;
    try {
        co_await services_.push.sendNotification(target.token, target.targetId, title, message, groupType,
                                                 target.iconUrl);
    } catch (const TolvexError& error) {
        logLine(failurePrefix + error.localizedDescription());
    } catch (const HttpTransportError& error) {
        logLine(failurePrefix + error.localizedDescription());
    }
}

QCoro::Task<void> MonitoringCoordinator::handleStatusChange(QUuid serverId, UPSStatus previous, UPSStatus current)
{
    QPointer<MonitoringCoordinator> self(this);
    const NUTServer* server = fetchServer(serverId);
    if (!server) {
        co_return;
    }
    const QString name = server->name();
    const QString failed = QStringLiteral("Failed to send notification: ");

    if (becomes(previous, current, "OB")) {
        QString body = name + QStringLiteral(" is now running on battery power");
        if (current.batteryCharge) {
            body += QStringLiteral(" (%1% remaining)").arg(chargeText(*current.batteryCharge));
        }
        co_await postEvent(QStringLiteral("power-failure-"), serverId, QStringLiteral("⚠️ Power Failure"), body,
                           false, statusCategory, failed);
    }
    if (powerRestored(previous, current)) {
        co_await postEvent(QStringLiteral("power-restored-"), serverId, QStringLiteral("✓ Power Restored"),
                           name + QStringLiteral(" is back on utility power"), false, statusCategory, failed);
    }
    if (becomes(previous, current, "LB")) {
        QString body =
            current.batteryCharge
                ? QStringLiteral("%1 battery is critically low at %2%").arg(name, chargeText(*current.batteryCharge))
                : name + QStringLiteral(" battery is critically low");
        if (current.batteryRuntime) {
            body += QStringLiteral(" (approximately %1 minutes remaining)").arg(*current.batteryRuntime / 60);
        }
        co_await postEvent(QStringLiteral("low-battery-"), serverId, QStringLiteral("🔴 Low Battery Warning"), body,
                           true, statusCategory, failed);
    }
    if (becomes(previous, current, "RB")) {
        co_await postEvent(
            QStringLiteral("replace-battery-"), serverId, QStringLiteral("⚠️ Battery Replacement Needed"),
            name + QStringLiteral(" reports that the battery needs replacement"), false, statusCategory, failed);
    }
    if (becomes(previous, current, "OVER")) {
        co_await postEvent(QStringLiteral("overload-"), serverId, QStringLiteral("🔴 UPS Overload"),
                           name + QStringLiteral(" is overloaded - reduce power consumption immediately"), true,
                           statusCategory, failed);
    }
    if (!self) {
        co_return;
    }

    const std::optional<PushTarget> push = pushTarget();
    if (!push) {
        co_return;
    }
    if (becomes(previous, current, "OB") && push->onPowerFailure) {
        logLine(QStringLiteral("Power failure detected, sending Tolvex push notification"));
        QString message = QStringLiteral("UPS '%1' is running on battery power.\n").arg(name);
        if (current.batteryCharge) {
            message += QStringLiteral("Battery: %1%").arg(chargeText(*current.batteryCharge));
        }
        if (current.batteryRuntime) {
            message += QStringLiteral(" (%1m %2s remaining)")
                           .arg(*current.batteryRuntime / 60)
                           .arg(*current.batteryRuntime % 60);
        }
        co_await sendPush(*push, QStringLiteral("⚠️ Power Failure Detected"), message,
                          QStringLiteral("orvik-power-alerts"),
                          QStringLiteral("Failed to send power failure notification: "));
    }
    if (powerRestored(previous, current) && push->onPowerRestored) {
        logLine(QStringLiteral("Power restored, sending Tolvex push notification"));
        co_await sendPush(
            *push, QStringLiteral("✅ Power Restored"), QStringLiteral("UPS '%1' is back on AC power.").arg(name),
            QStringLiteral("orvik-power-alerts"), QStringLiteral("Failed to send power restored notification: "));
    }
    if (becomes(previous, current, "LB") && push->onLowBattery) {
        logLine(QStringLiteral("Low battery detected, sending Tolvex push notification"));
        if (current.batteryCharge) {
            co_await sendPush(*push, QStringLiteral("🔋 Low Battery Warning"),
                              QStringLiteral("UPS '%1' battery is at %2%. Consider shutting down soon.")
                                  .arg(name, chargeText(*current.batteryCharge)),
                              QStringLiteral("orvik-battery-alerts"),
                              QStringLiteral("Failed to send low battery notification: "));
        }
    }
}

QCoro::Task<void> MonitoringCoordinator::handleConnectionChange(QUuid serverId, bool connected)
{
    QPointer<MonitoringCoordinator> self(this);
    const NUTServer* server = fetchServer(serverId);
    if (!server) {
        co_return;
    }
    const QString name = server->name();
    if (connected) {
        co_await postEvent(QStringLiteral("server-reconnect-"), serverId, QStringLiteral("✅ Server Reconnected"),
                           QStringLiteral("Connection restored to NUT server '%1'").arg(name), false, serverCategory,
                           QStringLiteral("Failed to send server connection notification: "));
    } else {
        co_await postEvent(QStringLiteral("server-disconnect-"), serverId, QStringLiteral("🔌 Server Disconnected"),
                           QStringLiteral("Lost connection to NUT server '%1'").arg(name), false, serverCategory,
                           QStringLiteral("Failed to send server connection notification: "));
    }
    if (!self) {
        co_return;
    }
    const std::optional<PushTarget> push = pushTarget();
    if (!push || !(connected ? push->onServerReconnect : push->onServerDisconnect)) {
        co_return;
    }
    if (connected) {
        logLine(QStringLiteral("Server reconnected, sending Tolvex push notification"));
        co_await sendPush(
            *push, QStringLiteral("✅ Server Reconnected"),
            QStringLiteral("Connection restored to NUT server '%1'. UPS monitoring has resumed.").arg(name),
            QStringLiteral("orvik-server-alerts"), QStringLiteral("Failed to send server reconnected notification: "));
    } else {
        logLine(QStringLiteral("Server disconnected, sending Tolvex push notification"));
        co_await sendPush(
            *push, QStringLiteral("🔌 Server Disconnected"),
            QStringLiteral("Lost connection to NUT server '%1'. UPS monitoring is temporarily unavailable.").arg(name),
            QStringLiteral("orvik-server-alerts"), QStringLiteral("Failed to send server disconnected notification: "));
    }
}
