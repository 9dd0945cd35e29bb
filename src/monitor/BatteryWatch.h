#pragma once

#include "core/Clock.h"
#include "core/NotificationService.h"
#include "monitor/MonitorAccess.h"
#include "monitor/MonitorPublisher.h"
#include "services/BatteryCare.h"

#include <chrono>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>

class ChannelDelivery;
class HistoryRecorder;
class ModelContext;
class NUTServer;

// Looks after the batteries of the watched UPSes: says, by a notification, when one is due for
// replacement (30 days before, on the day, then monthly until the user records a new one), and
// runs each record's scheduled self-test through the UPS controls when it is due and safe, so that
// the spell on battery it causes announces nothing and starts no rule, and its result is recorded.
class BatteryWatch : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        ModelContext& context;
        MonitorPublisher& monitor;
        MonitorCommands& commands;
        NotificationService& notifications;
        Clock& clock;
    };
    // How often the schedules are looked at, and how long a test may keep the UPS on battery.
    static constexpr std::chrono::minutes checkEvery{10};
    static constexpr std::chrono::minutes longestTest{5};

    explicit BatteryWatch(Services services, QObject* parent = nullptr);

    // The history the tests and replacements go to (may stay unset).
    void setRecorder(HistoryRecorder* recorder) { recorder_ = recorder; }
    // The alert channels hear of a battery due for replacement and of a failed test, as their
    // "Battery needs replacing" event (may stay unset).
    void setChannels(ChannelDelivery* channels) { channels_ = channels; }
    // Looks at every record's schedule and battery every `checkEvery`, until this object goes.
    QCoro::Task<void> run();
    // One look at every record now (what run() does each time).
    QCoro::Task<void> checkAll();

    // "I Replaced the Battery": today is the battery's first day; the reminders start again.
    void recordReplacement(NUTServer& server);
    // The battery's age and replace-by date as the latest status and the record say.
    BatteryCare::BatteryAge ageOf(const NUTServer& server) const;
    bool isTesting(const QUuid& serverId) const { return testing_.contains(serverId); }

Q_SIGNALS:
    // A self-test ended (or could not start), with what the UPS said.
    void selfTestEnded(const QUuid& serverId, bool passed, const QString& result);

private:
    void remindIfDue(NUTServer& server);
    QCoro::Task<void> considerTest(QUuid serverId);
    QCoro::Task<void> runTest(QUuid serverId, QString command);
    QCoro::Task<std::optional<QString>> batteryTestCommand(QUuid serverId);
    void note(HistoryEvent::Kind kind, const QUuid& serverId, const QString& detail);
    void save();

    Services services_;
    QPointer<HistoryRecorder> recorder_;
    QPointer<ChannelDelivery> channels_;
    QHash<QUuid, QDateTime> lastOnBattery_; // when each UPS was last seen on battery
    QHash<QUuid, QDateTime> lastSkip_;
    QHash<QUuid, std::optional<QString>> testCommands_; // what LIST CMD offered, asked once
    QSet<QUuid> testing_;
};
