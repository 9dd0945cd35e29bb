// Delivery of the monitor's events: each event's texts come from the one table of
// MonitorEvents.cpp; here they go to the desktop and, when the settings allow, to the phone.
#include "core/Detach.h"
#include "core/Log.h"
#include "monitor/MonitorEvents.h"
#include "monitor/MonitoringCoordinator.h"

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
                      settings->tolvexGroupType(), settings->tolvexIconUrl()};
}

void MonitoringCoordinator::handleStatusChange(const QUuid& serverId, const UPSStatus& previous,
                                               const UPSStatus& current)
{
    const QList<MonitorEvent> events = powerEvents(previous, current);
    if (!events.isEmpty()) {
        // Not awaited: a slow desktop or push service never holds up monitoring.
        detach(deliverEvents(serverId, events, current), QStringLiteral("Power event delivery"));
    }
}

void MonitoringCoordinator::handleConnectionChange(const QUuid& serverId, bool connected)
{
    const MonitorEvent event = connected ? MonitorEvent::serverReconnected : MonitorEvent::serverDisconnected;
    detach(deliverEvents(serverId, {event}, std::nullopt), QStringLiteral("Connection event delivery"));
}

// The desktop hears of every event first, then the phone, each in the order of the events.
QCoro::Task<void> MonitoringCoordinator::deliverEvents(QUuid serverId, QList<MonitorEvent> events,
                                                       std::optional<UPSStatus> status)
{
    QPointer<MonitoringCoordinator> self(this);
    const NUTServer* server = fetchServer(serverId);
    if (!server) {
        co_return;
    }
    const QString name = server->name();
    const UPSStatus* readings = status ? &*status : nullptr;
    for (const MonitorEvent event : std::as_const(events)) {
        co_await postEvent(serverId, desktopMessage(event, name, readings));
        if (!self) {
            co_return;
        }
    }
    const std::optional<PushTarget> target = pushTarget();
    const AppSettings* settings = settingsRecord();
    if (!target || !settings) {
        co_return;
    }
    QList<PushMessage> pushes;
    for (const MonitorEvent event : std::as_const(events)) {
        const std::optional<PushMessage> push = pushMessage(event, name, readings);
        if (push && pushAllowed(event, *settings)) {
            pushes << *push;
        }
    }
    for (const PushMessage& push : std::as_const(pushes)) {
        logLine(push.logLine);
        if (push.send) {
            co_await sendPush(*target, push);
        }
    }
}

QCoro::Task<void> MonitoringCoordinator::postEvent(QUuid serverId, DesktopMessage message)
{
    LocalNotification notification;
    // Ends in the time with its fraction, so every event is a new notification.
    const double seconds = double(services_.clock.now().toMSecsSinceEpoch()) / 1000.0;
    notification.identifier = message.identifierPrefix + Record::uuidText(serverId) + QLatin1Char('-') +
                              QString::number(seconds, 'f', QLocale::FloatingPointShortest);
    notification.title = message.title;
    notification.body = message.body;
    notification.criticalSound = message.critical;
    notification.categoryIdentifier = message.category;
    const std::optional<QString> error = co_await services_.notifications.post(notification);
    if (error) {
        logLine(message.failurePrefix + *error);
    }
}

QCoro::Task<void> MonitoringCoordinator::sendPush(PushTarget target, PushMessage push)
{
    const QString groupType = target.groupType ? *target.groupType : push.groupType;
    try {
        co_await services_.push.sendNotification(target.token, target.targetId, push.title, push.text, groupType,
                                                 target.iconUrl);
    } catch (const Error& error) { // TolvexError or HttpTransportError, secrets already out
        logLine(push.failurePrefix + error.localizedDescription());
    }
}
