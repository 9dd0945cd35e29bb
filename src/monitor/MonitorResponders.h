#pragma once

#include "monitor/CriticalPower.h"
#include "monitor/EventDelivery.h"
#include "monitor/MonitorPublisher.h"

class MonitorCommands;

// What answers the monitor's news: the user is told of its events (EventDelivery), and the
// computer is powered off when too few of its supplies are safe (CriticalPower), after which
// the monitor logs out of every server. Built beside the monitor by whoever builds it, before
// the other subscribers, so the user hears of an event first.
class MonitorResponders
{
public:
    struct Services
    {
        NotificationService& notifications;
        ShutdownManager& shutdownManager;
        TolvexPushManager& push;
        Clock& clock;
    };

    MonitorResponders(MonitorPublisher& monitor, MonitorCommands& commands, ModelContext& context, Services services);

    EventDelivery delivery;
    CriticalPower critical;
};
