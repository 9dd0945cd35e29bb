#pragma once

#include "core/Clock.h"
#include "core/NotificationService.h"
#include "model/ModelContext.h"
#include "monitor/ChannelDelivery.h"
#include "monitor/MonitorEvents.h"
#include "services/TolvexPushManager.h"

#include <optional>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>

// Tells the user what the monitor decided: each event's texts come from the one table of
// MonitorEvents.cpp and go to the desktop and, when the settings allow, to the phone. Delivery is
// never awaited by the monitor: a slow desktop or push service never holds it up.
class EventDelivery : public QObject
{
    Q_OBJECT
public:
    EventDelivery(ModelContext& context, NotificationService& notifications, TolvexPushManager& push, Clock& clock,
                  QObject* parent = nullptr);

    // `status` is the new status of power events, absent for connection events.
    void deliver(const QUuid& serverId, const QList<MonitorEvent>& events, const std::optional<UPSStatus>& status);
    // The user's alert channels hear of every event too, right after the desktop is asked.
    void setChannels(ChannelDelivery* channels) { channels_ = channels; }

private:
    struct PushTarget
    {
        QString token;
        QString targetId;
        std::optional<QString> groupType;
        std::optional<QString> iconUrl;
    };
    std::optional<PushTarget> pushTarget() const;
    void alertChannels(const NUTServer& server, const QList<MonitorEvent>& events, const UPSStatus* readings);
    QCoro::Task<void> deliverEvents(QUuid serverId, QList<MonitorEvent> events, std::optional<UPSStatus> status);
    QCoro::Task<void> postEvent(QUuid serverId, DesktopMessage message);
    QCoro::Task<void> sendPush(PushTarget target, PushMessage push);

    ModelContext& context_;
    NotificationService& notifications_;
    TolvexPushManager& push_;
    Clock& clock_;
    QPointer<ChannelDelivery> channels_;
    QHash<QUuid, QDateTime> onBatterySince_; // for "after 14 min" when the power returns
};
