/*
 * Wires the monitor's signals to two services: power events and connection changes go to delivery,
 * statuses and freshness checks to critical. Control flows back when critical orders a shutdown
 * and the monitor is stopped. Each connection ends when its context object is destroyed.
 */
#include "monitor/MonitorResponders.h"

MonitorResponders::MonitorResponders(MonitorPublisher& monitor, MonitorCommands& commands, ModelContext& context,
                                     Services services)
    : delivery(context, services.notifications, services.push, services.clock),
      critical(context, services.shutdownManager, services.notifications, services.clock)
{
    QObject::connect(&monitor, &MonitorPublisher::powerEvents, &delivery,
                     [this](const QUuid& id, const QList<MonitorEvent>& events, const UPSStatus& status) {
                         delivery.deliver(id, events, status);
                     });
    QObject::connect(
        &monitor, &MonitorPublisher::connectionChanged, &delivery, [this](const QUuid& id, bool connected) {
            // A connection change has no status to pass on; connected = false becomes a list
            // holding just serverDisconnected.
            delivery.deliver(id, {connected ? MonitorEvent::serverReconnected : MonitorEvent::serverDisconnected},
                             std::nullopt);
        });

    // The signal tells only of later changes, so the interval in force (5000 ms by default) is
    // handed over first.
    critical.setPollInterval(monitor.tickInterval());
    QObject::connect(&monitor, &MonitorPublisher::tickIntervalChanged, &critical,
                     [this](std::chrono::milliseconds interval) { critical.setPollInterval(interval); });
    QObject::connect(&monitor, &MonitorPublisher::statusChanged, &critical,
                     [this, &monitor](const QUuid& id, const std::optional<UPSStatus>&, const UPSStatus& status) {
                         critical.statusRead(id, status, monitor.freshness(id).state);
                     });
    // A UPS that stopped answering while on battery becomes critical once its grace has passed.
    // A live status was judged as it was read, and is read again at every poll: only the others
    // (stale, offline) are judged again as their grace runs.
    QObject::connect(&monitor, &MonitorPublisher::freshnessChecked, &critical, [this, &monitor] {
        // A copy, not a reference: should statusRead lead to shutdownOrdered, stopForShutdown
        // clears the monitor's own hash, which would invalidate the iterators.
        const QHash<QUuid, UPSStatus> statuses = monitor.currentStatuses();
        for (auto it = statuses.cbegin(); it != statuses.cend(); ++it) {
            if (const DataState state = monitor.freshness(it.key()).state; state != DataState::Live) {
                critical.statusRead(it.key(), it.value(), state);
            }
        }
    });
    // A reconnect also comes through here, as it disconnects the server first.
    QObject::connect(&monitor, &MonitorPublisher::serverReleased, &critical,
                     [this](const QUuid& id) { critical.forget(id); });
    // The captured commands must outlive this connection, which ends with critical or the monitor.
    QObject::connect(&critical, &CriticalPower::shutdownOrdered, &monitor, [&commands] { commands.stopForShutdown(); });
}
