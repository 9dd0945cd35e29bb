#include "monitor/MonitorEvents.h"

#include "core/Readings.h"

#include <QCoreApplication>

namespace {

// The context of the desktop notifications' texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MonitorEvents)
};

bool hasFlag(const UPSStatus& status, const char* flag)
{
    return status.upsStatus() && status.upsStatus()->contains(QLatin1String(flag));
}

bool becomes(const UPSStatus& previous, const UPSStatus& current, const char* flag)
{
    return !hasFlag(previous, flag) && hasFlag(current, flag);
}

// The readings an event's texts quote, when the event comes with a status.
struct Readings
{
    explicit Readings(const UPSStatus* status)
    {
        if (status) {
            charge = status->batteryCharge();
            runtime = status->batteryRuntime();
        }
    }
    std::optional<double> charge;
    std::optional<qint64> runtime;
};

const QString statusCategory = QStringLiteral("UPS_STATUS");
const QString serverCategory = QStringLiteral("SERVER_STATUS");
const QString notificationFailed = QStringLiteral("Failed to send notification: ");
const QString connectionNotificationFailed = QStringLiteral("Failed to send server connection notification: ");

} // namespace

QList<MonitorEvent> powerEvents(const UPSStatus& previous, const UPSStatus& current)
{
    QList<MonitorEvent> events;
    if (becomes(previous, current, "OB")) {
        events << MonitorEvent::powerFailure;
    }
    if (hasFlag(previous, "OB") && !hasFlag(current, "OB") && hasFlag(current, "OL")) {
        events << MonitorEvent::powerRestored;
    }
    if (becomes(previous, current, "LB")) {
        events << MonitorEvent::lowBattery;
    }
    if (becomes(previous, current, "RB")) {
        events << MonitorEvent::replaceBattery;
    }
    if (becomes(previous, current, "OVER")) {
        events << MonitorEvent::overload;
    }
    if (becomes(previous, current, "FSD")) {
        events << MonitorEvent::forcedShutdown;
    }
    return events;
}

QList<MonitorEvent> firstStatusEvents(const UPSStatus& first)
{
    UPSStatus online;
    online.setUpsStatus(QStringLiteral("OL"));
    QList<MonitorEvent> events = powerEvents(online, first);
    events.removeIf([](MonitorEvent event) {
        return event != MonitorEvent::powerFailure && event != MonitorEvent::lowBattery &&
               event != MonitorEvent::forcedShutdown;
    });
    return events;
}

DesktopMessage desktopMessage(MonitorEvent event, const QString& server, const UPSStatus* status)
{
    const Readings readings(status);
    const std::optional<double>& charge = readings.charge;
    const std::optional<qint64>& runtime = readings.runtime;
    switch (event) {
    case MonitorEvent::powerFailure: {
        const QString body =
            charge
                ? Text::tr("%1 is now running on battery power (%2% remaining)").arg(server, wholeNumberText(*charge))
                : Text::tr("%1 is now running on battery power").arg(server);
        return {QStringLiteral("power-failure-"),
                Text::tr("⚠️ Power Failure"),
                body,
                false,
                statusCategory,
                notificationFailed};
    }
    case MonitorEvent::powerRestored:
        return {QStringLiteral("power-restored-"),
                Text::tr("✓ Power Restored"),
                Text::tr("%1 is back on utility power").arg(server),
                false,
                statusCategory,
                notificationFailed};
    case MonitorEvent::lowBattery: {
        QString body = charge ? Text::tr("%1 battery is critically low at %2%").arg(server, wholeNumberText(*charge))
                              : Text::tr("%1 battery is critically low").arg(server);
        if (runtime) {
            body += Text::tr(" (approximately %n minutes remaining)", nullptr, int(*runtime / 60));
        }
        return {QStringLiteral("low-battery-"),
                Text::tr("🔴 Low Battery Warning"),
                body,
                true,
                statusCategory,
                notificationFailed};
    }
    case MonitorEvent::replaceBattery:
        return {QStringLiteral("replace-battery-"),
                Text::tr("⚠️ Battery Replacement Needed"),
                Text::tr("%1 reports that the battery needs replacement").arg(server),
                false,
                statusCategory,
                notificationFailed};
    case MonitorEvent::overload:
        return {QStringLiteral("overload-"),
                Text::tr("🔴 UPS Overload"),
                Text::tr("%1 is overloaded - reduce power consumption immediately").arg(server),
                true,
                statusCategory,
                notificationFailed};
    case MonitorEvent::forcedShutdown:
        return {QStringLiteral("forced-shutdown-"),
                Text::tr("🛑 Forced Shutdown"),
                Text::tr("%1 ordered every computer on the UPS to shut down (FSD)").arg(server),
                true,
                statusCategory,
                notificationFailed};
    case MonitorEvent::serverDisconnected:
        return {QStringLiteral("server-disconnect-"),
                Text::tr("🔌 Server Disconnected"),
                Text::tr("Lost connection to NUT server '%1'").arg(server),
                false,
                serverCategory,
                connectionNotificationFailed};
    case MonitorEvent::serverReconnected:
        return {QStringLiteral("server-reconnect-"),
                Text::tr("✅ Server Reconnected"),
                Text::tr("Connection restored to NUT server '%1'").arg(server),
                false,
                serverCategory,
                connectionNotificationFailed};
    }
    return {};
}

std::optional<PushMessage> pushMessage(MonitorEvent event, const QString& server, const UPSStatus* status)
{
    const Readings readings(status);
    const std::optional<double>& charge = readings.charge;
    const std::optional<qint64>& runtime = readings.runtime;
    switch (event) {
    case MonitorEvent::powerFailure: {
        QString text = QStringLiteral("UPS '%1' is running on battery power.\n").arg(server);
        if (charge) {
            text += QStringLiteral("Battery: %1%").arg(wholeNumberText(*charge));
        }
        if (runtime) {
            text += QStringLiteral(" (%1m %2s remaining)").arg(*runtime / 60).arg(*runtime % 60);
        }
        return PushMessage{QStringLiteral("Power failure detected, sending Tolvex push notification"),
                           QStringLiteral("⚠️ Power Failure Detected"), text, QStringLiteral("orvik-power-alerts"),
                           QStringLiteral("Failed to send power failure notification: ")};
    }
    case MonitorEvent::powerRestored:
        return PushMessage{
            QStringLiteral("Power restored, sending Tolvex push notification"), QStringLiteral("✅ Power Restored"),
            QStringLiteral("UPS '%1' is back on AC power.").arg(server), QStringLiteral("orvik-power-alerts"),
            QStringLiteral("Failed to send power restored notification: ")};
    case MonitorEvent::lowBattery:
        return PushMessage{QStringLiteral("Low battery detected, sending Tolvex push notification"),
                           QStringLiteral("🔋 Low Battery Warning"),
                           charge ? QStringLiteral("UPS '%1' battery is at %2%. Consider shutting down soon.")
                                        .arg(server, wholeNumberText(*charge))
                                  : QString(),
                           QStringLiteral("orvik-battery-alerts"),
                           QStringLiteral("Failed to send low battery notification: "),
                           charge.has_value()};
    case MonitorEvent::forcedShutdown:
        return PushMessage{
            QStringLiteral("Forced shutdown ordered, sending Tolvex push notification"),
            QStringLiteral("🛑 Forced Shutdown"),
            QStringLiteral("The server of UPS '%1' ordered every computer on it to shut down.").arg(server),
            QStringLiteral("orvik-power-alerts"), QStringLiteral("Failed to send forced shutdown notification: ")};
    case MonitorEvent::serverDisconnected:
        return PushMessage{
            QStringLiteral("Server disconnected, sending Tolvex push notification"),
            QStringLiteral("🔌 Server Disconnected"),
            QStringLiteral("Lost connection to NUT server '%1'. UPS monitoring is temporarily unavailable.")
                .arg(server),
            QStringLiteral("orvik-server-alerts"), QStringLiteral("Failed to send server disconnected notification: ")};
    case MonitorEvent::serverReconnected:
        return PushMessage{
            QStringLiteral("Server reconnected, sending Tolvex push notification"),
            QStringLiteral("✅ Server Reconnected"),
            QStringLiteral("Connection restored to NUT server '%1'. UPS monitoring has resumed.").arg(server),
            QStringLiteral("orvik-server-alerts"), QStringLiteral("Failed to send server reconnected notification: ")};
    case MonitorEvent::replaceBattery:
    case MonitorEvent::overload:
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {
// The title and text of a local device's connection event.
// The desktop's are in the user's language; a push goes in English, as the other pushes do.
std::optional<std::pair<QString, QString>> localDeviceTexts(MonitorEvent event, const QString& ups, bool translated)
{
    const auto text = [translated](const char* source) {
        return translated ? Text::tr(source) : QString::fromUtf8(source);
    };
    if (event == MonitorEvent::serverDisconnected) {
        return std::pair{
            text(QT_TRANSLATE_NOOP("MonitorEvents", "🔌 UPS Disconnected")),
            text(QT_TRANSLATE_NOOP("MonitorEvents",
                                   "The UPS '%1' of this computer is unplugged, or UPower no longer reads it"))
                .arg(ups)};
    }
    if (event == MonitorEvent::serverReconnected) {
        return std::pair{
            text(QT_TRANSLATE_NOOP("MonitorEvents", "✅ UPS Reconnected")),
            text(QT_TRANSLATE_NOOP("MonitorEvents", "The UPS '%1' of this computer is plugged in and read again"))
                .arg(ups)};
    }
    return std::nullopt;
}
} // namespace

void sayAsLocalDevice(MonitorEvent event, const QString& ups, DesktopMessage& message)
{
    if (const auto texts = localDeviceTexts(event, ups, true)) {
        std::tie(message.title, message.body) = *texts;
    }
}

void sayAsLocalDevice(MonitorEvent event, const QString& ups, PushMessage& message)
{
    if (const auto texts = localDeviceTexts(event, ups, false)) {
        std::tie(message.title, message.text) = *texts;
    }
}

bool pushAllowed(MonitorEvent event, const AppSettings& settings)
{
    switch (event) {
    case MonitorEvent::powerFailure:
        return settings.notifyOnPowerFailure();
    case MonitorEvent::powerRestored:
        return settings.notifyOnPowerRestored();
    case MonitorEvent::lowBattery:
        return settings.notifyOnLowBattery();
    case MonitorEvent::serverDisconnected:
        return settings.notifyOnServerDisconnect();
    case MonitorEvent::serverReconnected:
        return settings.notifyOnServerReconnect();
    case MonitorEvent::forcedShutdown:
        return settings.notifyOnForcedShutdown();
    case MonitorEvent::replaceBattery:
    case MonitorEvent::overload:
        return false;
    }
    return false;
}
