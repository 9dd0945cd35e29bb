#pragma once

#include "monitor/MonitorAccess.h"
#include "monitor/MonitorEvents.h"

#include <chrono>
#include <optional>
#include <QList>
#include <QUuid>

// What the running monitor publishes to the services that follow it (the history, event
// delivery, critical power): besides what a window reads (MonitorView), every status read, the
// power events decided from it, connection changes and the tick's moments.
class MonitorPublisher : public MonitorView
{
    Q_OBJECT
public:
    using MonitorView::MonitorView;

    // How often the statuses held are looked at again (the tick).
    virtual std::chrono::milliseconds tickInterval() const = 0;

Q_SIGNALS:
    // Every status a server's client read; `previous` is absent for its first.
    void statusChanged(const QUuid& serverId, const std::optional<UPSStatus>& previous, const UPSStatus& current);
    // The power events of a status change, in the order they are told.
    void powerEvents(const QUuid& serverId, const QList<MonitorEvent>& events, const UPSStatus& current);
    // A server's connection was lost, or is back and steady.
    void connectionChanged(const QUuid& serverId, bool connected);
    // At every tick, once the freshness of every status is known: what depends on time is
    // judged again (a UPS that went quiet while on battery).
    void freshnessChecked();
    // A server is watched no more: removed, disabled, or monitoring stopped other than for a
    // shutdown. What is kept about it goes.
    void serverReleased(const QUuid& serverId);
    void tickIntervalChanged(std::chrono::milliseconds interval);
    void tickFinished();
};
