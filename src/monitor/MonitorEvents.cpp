/*
 * Turns a change between two UPS statuses into events, and an event into the words of a desktop
 * notification or a push message. powerEvents() compares the flags of the two statuses, and
 * firstStatusEvents() runs the same comparison against a made-up online status when there is
 * nothing earlier to compare with. desktopMessage() and pushMessage() then build the texts,
 * quoting charge and runtime where the status has them. For a UPS attached to this computer,
 * sayAsLocalDevice() rewrites a message that is already built, so it has to come after them.
 * pushAllowed() looks up the user's setting for an event. Nothing is remembered between calls: the
 * caller keeps the previous status.
 */
#include "monitor/MonitorEvents.h"

#include "core/Readings.h"
#include "core/Translations.h"

#include <QCoreApplication>

namespace {

// A status that carries no flags at all answers false for every flag, so a missing value reads the
// same as a cleared flag.
bool hasFlag(const UPSStatus& status, const char* flag)
{
    return status.upsStatus() && status.upsStatus()->contains(QLatin1String(flag));
}

// Looks for the moment a flag appears, not for the flag itself: "OB" followed by "OB" gives false,
// so a condition that lasts over many polls is told once. A previous status without flags counts
// as clear, and the flag then counts as new.
bool becomes(const UPSStatus& previous, const UPSStatus& current, const char* flag)
{
    return !hasFlag(previous, flag) && hasFlag(current, flag);
}

// The readings an event's texts quote, when the event comes with a status.
struct Readings
{
    // Without a status both readings stay empty, as they do when the UPS reports neither. The
    // texts test each one before quoting it, so the pointer needs no check of its own in the
    // functions below.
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

// The first category and the first failure text go with what happens to the UPS itself, the second
// ones with losing and regaining the connection to its server.
const QString statusCategory = QStringLiteral("UPS_STATUS");
const QString serverCategory = QStringLiteral("SERVER_STATUS");
const QString notificationFailed = QStringLiteral("Failed to send notification: ");
const QString connectionNotificationFailed = QStringLiteral("Failed to send server connection notification: ");

} // namespace

// One pair of statuses can give several events, in the order of the checks: from "OL" to "OB LB"
// comes powerFailure, then lowBattery. Two statuses with the same flags give an empty list.
QList<MonitorEvent> powerEvents(const UPSStatus& previous, const UPSStatus& current)
{
    QList<MonitorEvent> events;
    if (becomes(previous, current, "OB")) {
        events << MonitorEvent::powerFailure;
    }
    // Losing OB is not enough, OL has to be there as well: a status with neither flag, or with no
    // flags at all, does not say that the power is back.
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

// With "OL" standing in for the previous status, whatever the first status already reports counts
// as new. A first status of "OB LB RB" gives powerFailure and lowBattery, while the replaceBattery
// that powerEvents() also finds is dropped.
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

// The status may be null; the body then leaves out the numbers. Only powerFailure and lowBattery
// quote readings. The fourth value of the result is true for lowBattery, overload and
// forcedShutdown, and false for the others.
DesktopMessage desktopMessage(MonitorEvent event, const QString& server, const UPSStatus* status,
                              Translations::Audience audience)
{
    // The source text arrives here as a variable, which Qt's lupdate cannot follow. Each literal
    // is therefore wrapped in QT_TRANSLATE_NOOP where it stands, with the same "MonitorEvents"
    // context as the lookup; a text without the wrapper would not be collected for translation.
    // The count matters only to texts with %n.
    const auto say = [audience](const char* source, int count = -1) {
        return Translations::textFor(audience, "MonitorEvents", source, count);
    };
    const Readings readings(status);
    const std::optional<double>& charge = readings.charge;
    const std::optional<qint64>& runtime = readings.runtime;
    switch (event) {
    case MonitorEvent::powerFailure: {
        // Name and number go into one arg() call, which fills both places in a single pass. With
        // two chained calls, a server name that contains "%2" would have the charge put into it.
        const QString body =
            charge ? say(QT_TRANSLATE_NOOP("MonitorEvents", "%1 is now running on battery power (%2% remaining)"))
                         .arg(server, wholeNumberText(*charge))
                   : say(QT_TRANSLATE_NOOP("MonitorEvents", "%1 is now running on battery power")).arg(server);
        return {QStringLiteral("power-failure-"),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "⚠️ Power Failure")),
                body,
                false,
                statusCategory,
                notificationFailed};
    }
    case MonitorEvent::powerRestored:
        return {QStringLiteral("power-restored-"),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "✓ Power Restored")),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "%1 is back on utility power")).arg(server),
                false,
                statusCategory,
                notificationFailed};
    case MonitorEvent::lowBattery: {
        QString body = charge ? say(QT_TRANSLATE_NOOP("MonitorEvents", "%1 battery is critically low at %2%"))
                                    .arg(server, wholeNumberText(*charge))
                              : say(QT_TRANSLATE_NOOP("MonitorEvents", "%1 battery is critically low")).arg(server);
        // The runtime is in seconds and the division drops the remainder: 359 seconds reads as 5
        // minutes, and anything under 60 as 0. The whole number also picks the plural form of the
        // translation.
        if (runtime) {
            body +=
                say(QT_TRANSLATE_N_NOOP("MonitorEvents", " (approximately %n minutes remaining)"), int(*runtime / 60));
        }
        return {QStringLiteral("low-battery-"),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "🔴 Low Battery Warning")),
                body,
                true,
                statusCategory,
                notificationFailed};
    }
    case MonitorEvent::replaceBattery:
        return {QStringLiteral("replace-battery-"),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "⚠️ Battery Replacement Needed")),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "%1 reports that the battery needs replacement")).arg(server),
                false,
                statusCategory,
                notificationFailed};
    case MonitorEvent::overload:
        return {QStringLiteral("overload-"),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "🔴 UPS Overload")),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "%1 is overloaded - reduce power consumption immediately"))
                    .arg(server),
                true,
                statusCategory,
                notificationFailed};
    case MonitorEvent::forcedShutdown:
        return {QStringLiteral("forced-shutdown-"),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "🛑 Forced Shutdown")),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "%1 ordered every computer on the UPS to shut down (FSD)"))
                    .arg(server),
                true,
                statusCategory,
                notificationFailed};
    case MonitorEvent::serverDisconnected:
        return {QStringLiteral("server-disconnect-"),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "🔌 Server Disconnected")),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "Lost connection to NUT server '%1'")).arg(server),
                false,
                serverCategory,
                connectionNotificationFailed};
    case MonitorEvent::serverReconnected:
        return {QStringLiteral("server-reconnect-"),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "✅ Server Reconnected")),
                say(QT_TRANSLATE_NOOP("MonitorEvents", "Connection restored to NUT server '%1'")).arg(server),
                false,
                serverCategory,
                connectionNotificationFailed};
    }
    // Reached only by a value that is none of the events above. The switch has no default, so a
    // compiler that warns about unhandled enumerators points here when an event is added.
    return {};
}

// These texts are fixed English and do not go through Translations, which is why no audience is
// passed, unlike desktopMessage().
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
            // Minutes and the seconds left over: 754 seconds reads as "12m 34s". Chaining arg()
            // does no harm here, as a number brings no place marker with it.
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
        // Without a charge the text is empty and the last value is false, yet a message is still
        // returned. Having a message therefore does not mean having a text.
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
    // Shown on the desktop only. pushAllowed() refuses the same two events, so giving one of them
    // a push message takes a change in both functions.
    case MonitorEvent::replaceBattery:
    case MonitorEvent::overload:
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {
// The title and text of a local device's connection event.
// The title and text of a local device's connection event.
std::optional<std::pair<QString, QString>> localDeviceTexts(MonitorEvent event, const QString& ups,
                                                            Translations::Audience audience)
{
    const auto say = [audience](const char* source) {
        return Translations::textFor(audience, "MonitorEvents", source);
    };
    if (event == MonitorEvent::serverDisconnected) {
        return std::pair{
            say(QT_TRANSLATE_NOOP("MonitorEvents", "🔌 UPS Disconnected")),
            say(QT_TRANSLATE_NOOP("MonitorEvents",
                                  "The UPS '%1' of this computer is unplugged, or UPower no longer reads it"))
                .arg(ups)};
    }
    if (event == MonitorEvent::serverReconnected) {
        return std::pair{
            say(QT_TRANSLATE_NOOP("MonitorEvents", "✅ UPS Reconnected")),
            say(QT_TRANSLATE_NOOP("MonitorEvents", "The UPS '%1' of this computer is plugged in and read again"))
                .arg(ups)};
    }
    // The other events are about the UPS and not the connection, so their wording fits a local
    // device too; the empty result leaves their message as it was.
    return std::nullopt;
}
} // namespace

// Expects a message already filled by desktopMessage(). Title and body are replaced together,
// while the category and the other values stay those of the server event.
void sayAsLocalDevice(MonitorEvent event, const QString& ups, DesktopMessage& message, Translations::Audience audience)
{
    if (const auto texts = localDeviceTexts(event, ups, audience)) {
        std::tie(message.title, message.body) = *texts;
    }
}

// Uses the same two texts as the desktop message, but the caller cannot choose the audience: it is
// fixed to the record one.
void sayAsLocalDevice(MonitorEvent event, const QString& ups, PushMessage& message)
{
    if (const auto texts = localDeviceTexts(event, ups, Translations::Audience::record)) {
        std::tie(message.title, message.text) = *texts;
    }
}

// Answers for the user's settings alone; whether there is a message to send is decided by
// pushMessage().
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
    // No setting can turn these on, as pushMessage() has nothing to send for them.
    case MonitorEvent::replaceBattery:
    case MonitorEvent::overload:
        return false;
    }
    return false;
}
