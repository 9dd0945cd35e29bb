/*
 * Takes what the monitor decided about one server and tells it to the desktop, the alert channels
 * and the phone. deliver starts a detached coroutine that hands the alerts to the channels' queue,
 * posts the desktop notifications one after another, and then sends the pushes that the settings
 * allow. A failed post or push is logged and does not stop the next one. Between calls the code
 * keeps the time each server went on battery, so that the alert for returning power can tell how
 * long the outage lasted.
 */
#include "monitor/EventDelivery.h"

#include "core/Detach.h"
#include "core/Log.h"

#include <QTimer>

EventDelivery::EventDelivery(ModelContext& context, NotificationService& notifications, TolvexPushManager& push,
                             Clock& clock, QObject* parent)
    : QObject(parent), context_(context), notifications_(notifications), push_(push), clock_(clock)
{}

void EventDelivery::deliver(const QUuid& serverId, const QList<MonitorEvent>& events,
                            const std::optional<UPSStatus>& status)
{
    if (!events.isEmpty()) {
        // The coroutine takes its arguments by value, so the caller's references may end while it
        // is suspended. Order holds within one call only: a second call may run between the awaits
        // of the first.
        detach(deliverEvents(serverId, events, status), QStringLiteral("Event delivery"));
    }
}

// Where pushes go, copied from the settings record when it allows a push at all: push on, a
// token, and a target (the device ID when present, even empty, else the group ID).
std::optional<EventDelivery::PushTarget> EventDelivery::pushTarget() const
{
    const AppSettings* settings = context_.settingsRecord();
    if (!settings || !settings->enableTolvexPush() || !settings->tolvexToken() || settings->tolvexToken()->isEmpty()) {
        return std::nullopt;
    }
    if (!settings->tolvexDeviceId() && !settings->tolvexGroupId()) {
        return std::nullopt;
    }
    return PushTarget{*settings->tolvexToken(),
                      settings->tolvexDeviceId() ? *settings->tolvexDeviceId() : *settings->tolvexGroupId(),
                      settings->tolvexGroupType(), settings->tolvexIconUrl()};
}

// The desktop hears of every event first, then the phone, each in the order of the events.
QCoro::Task<void> EventDelivery::deliverEvents(QUuid serverId, QList<MonitorEvent> events,
                                               std::optional<UPSStatus> status)
{
    // This object may be destroyed while the coroutine waits for the desktop, so self is tested
    // before members are used again.
    QPointer<EventDelivery> self(this);
    const NUTServer* server = context_.server(serverId);
    if (!server) {
        co_return;
    }
    // Copied before the first await: the server record may be gone afterwards. readings points
    // into the coroutine's own copy of the status and stays valid.
    const QString name = server->name();
    const bool localDevice = server->isUPower();
    const UPSStatus* readings = status ? &*status : nullptr;
    alertChannels(*server, events, readings);
    for (const MonitorEvent event : std::as_const(events)) {
        DesktopMessage message = desktopMessage(event, name, readings);
        if (localDevice) {
            sayAsLocalDevice(event, name, message);
        }
        co_await postEvent(serverId, message);
        if (!self) {
            co_return;
        }
    }
    // Read only now, so a setting changed while the desktop was being asked already counts.
    const std::optional<PushTarget> target = pushTarget();
    const AppSettings* settings = context_.settingsRecord();
    if (!target || !settings) {
        co_return;
    }
    // All pushes are built before the first is sent, so the settings pointer is not used after an
    // await. The target is a copy and may be.
    QList<PushMessage> pushes;
    for (const MonitorEvent event : std::as_const(events)) {
        std::optional<PushMessage> push = pushMessage(event, name, readings);
        if (push && pushAllowed(event, *settings)) {
            if (localDevice) {
                sayAsLocalDevice(event, name, *push);
            }
            pushes << *push;
        }
    }
    for (const PushMessage& push : std::as_const(pushes)) {
        logLine(push.logLine);
        // A push without send leaves only its log line.
        if (push.send) {
            co_await sendPush(*target, push);
        }
    }
}

namespace {

AlertEvent alertEvent(MonitorEvent event)
{
    switch (event) {
    case MonitorEvent::powerFailure:
        return AlertEvent::powerFailure;
    case MonitorEvent::powerRestored:
        return AlertEvent::powerRestored;
    case MonitorEvent::lowBattery:
        return AlertEvent::lowBattery;
    case MonitorEvent::replaceBattery:
        return AlertEvent::replaceBattery;
    case MonitorEvent::overload:
        return AlertEvent::overload;
    case MonitorEvent::forcedShutdown:
        return AlertEvent::forcedShutdown;
    case MonitorEvent::serverDisconnected:
        return AlertEvent::serverDisconnected;
    case MonitorEvent::serverReconnected:
        return AlertEvent::serverReconnected;
    }
    // Reached only by a value that matches no case above.
    return AlertEvent::test;
}

} // namespace

// The channels get the desktop's words, in English as every alert, with the readings as fields of their own, and the
// length of the outage when the power returns.
void EventDelivery::alertChannels(const NUTServer& server, const QList<MonitorEvent>& events, const UPSStatus* readings)
{
    const QDateTime now = clock_.now();
    QList<AlertMessage> messages;
    for (const MonitorEvent event : events) {
        if (event == MonitorEvent::powerFailure) {
            // Noted before the test for channels, so channels set during an outage can still tell
            // its length.
            onBatterySince_.insert(server.id(), now);
        }
        if (!channels_) {
            continue;
        }
        DesktopMessage desktop = desktopMessage(event, server.name(), readings, Translations::Audience::record);
        if (server.isUPower()) {
            sayAsLocalDevice(event, server.name(), desktop, Translations::Audience::record);
        }
        AlertMessage message;
        message.event = alertEvent(event);
        message.at = now;
        message.title = desktop.title;
        message.text = desktop.body;
        message.server = server.name();
        message.ups = server.upsName();
        if (readings) {
            message.charge = readings->batteryCharge();
            message.runtime = readings->batteryRuntime();
        }
        // With powerFailure at 10:00:00 and powerRestored at 10:14:00, spanText gets 840 seconds.
        // Without a known start the text stays as it is.
        if (event == MonitorEvent::powerRestored && onBatterySince_.contains(server.id())) {
            message.text +=
                QStringLiteral(" after %1 on battery").arg(spanText(onBatterySince_.value(server.id()).secsTo(now)));
        }
        messages << message;
    }
    // Outside the loop, which skips the rest of its body when no channels are set: the start must
    // go then too, or a later return of power would count from an old outage.
    if (events.contains(MonitorEvent::powerRestored)) {
        onBatterySince_.remove(server.id());
    }
    // In the next turn of the loop: the desktop is asked first, and keeping the alerts in the
    // history file never holds it up.
    if (!messages.isEmpty()) {
        // channels_ is also the timer's context object: if it is destroyed before the next turn,
        // the call is dropped.
        QTimer::singleShot(0, channels_, [channels = channels_, messages] {
            for (const AlertMessage& message : messages) {
                channels->alert(message);
            }
        });
    }
}

QCoro::Task<void> EventDelivery::postEvent(QUuid serverId, DesktopMessage message)
{
    LocalNotification notification;
    // Ends in the time with its fraction, so every event is a new notification.
    const double seconds = double(clock_.now().toMSecsSinceEpoch()) / 1000.0;
    // 1700000000123 ms since the epoch makes the identifier end in 1700000000.123.
    notification.identifier = message.identifierPrefix + Record::uuidText(serverId) + QLatin1Char('-') +
                              QString::number(seconds, 'f', QLocale::FloatingPointShortest);
    notification.title = message.title;
    notification.body = message.body;
    notification.criticalSound = message.critical;
    notification.categoryIdentifier = message.category;
    const std::optional<QString> error = co_await notifications_.post(notification);
    if (error) {
        logLine(message.failurePrefix + *error);
    }
}

QCoro::Task<void> EventDelivery::sendPush(PushTarget target, PushMessage push)
{
    // A group type in the settings wins over the one the message brings.
    const QString groupType = target.groupType ? *target.groupType : push.groupType;
    try {
        co_await push_.sendNotification(target.token, target.targetId, push.title, push.text, groupType,
                                        target.iconUrl);
    } catch (const Error& error) { // TolvexError or HttpTransportError, secrets already out
        logLine(push.failurePrefix + error.localizedDescription());
    }
}
