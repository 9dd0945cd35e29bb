#pragma once

#include "core/Clock.h"
#include "model/ModelContext.h"
#include "monitor/DataFreshness.h"
#include "monitor/MonitorEvents.h"
#include "services/HistoryReader.h"
#include "services/HistoryStore.h"

#include <optional>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

class MonitorPublisher;
class ShutdownManager;
struct ActionOutcome;

// Keeps what the monitor publishes: every status folds into its server's minute, power and
// connection events and rule outcomes become lines of the event log, and the statuses on battery
// make up outages. Nothing is polled for it. Ended minutes and new lines are written together once
// a minute (run()); a failed write keeps them for the next one and says why, once a minute.
class HistoryRecorder : public HistoryReader
{
    Q_OBJECT
public:
    // What is kept in memory while the file cannot be written; the oldest minutes go first.
    static constexpr qsizetype maxPendingSamples = 100000;
    // After a failed write, the next is tried this long after, then twice as long, up to the most.
    static constexpr std::chrono::milliseconds firstRetryWait = std::chrono::minutes(1);
    static constexpr std::chrono::milliseconds maxRetryWait = std::chrono::minutes(16);

    HistoryRecorder(HistoryStore& store, Clock& clock, ModelContext& context, QObject* parent = nullptr);

    void attach(MonitorPublisher& monitor, ShutdownManager& shutdowns);

    // A poll of a server: into its minute, and into its outage when the UPS is on battery.
    void record(const QUuid& serverId, const UPSStatus& status);
    void addEvent(HistoryEvent::Kind kind, const QUuid& serverId = {}, const QString& detail = {});
    void recordPowerEvents(const QUuid& serverId, const QList<MonitorEvent>& events, const UPSStatus& status);
    void recordAction(const ActionOutcome& outcome);
    // While a battery self-test runs, the spell on battery it causes is stored as a test.
    void setSelfTest(const QUuid& serverId, bool running);

    // Writes the minutes that have ended (all of them, the current one too, with `everything`),
    // the new events and the changed outages, in one transaction. Returns whether it was written.
    bool flush(bool everything = false);
    // A flush a minute, a roll-up and pruning an hour, until the recorder goes.
    QCoro::Task<void> run();
    // The roll-up and pruning, a server at a time in later turns of the event loop.
    QCoro::Task<void> maintain();

    HistoryStore& store() const { return store_; }
    Clock& clock() const { return clock_; }
    // What is not in the file yet: the current minute and any unwritten ones of a server.
    QList<HistorySample> unsavedSamples(const QUuid& serverId) const;
    // What is known of a server from `from` to `to`, in spans of `seconds`: the file and what is
    // not in it yet. A file that cannot be read gives what is in memory (and logs why).
    QList<HistorySample> series(const QUuid& serverId, qint64 from, qint64 to, int seconds) const override;
    QDateTime now() const override { return clock_.now(); }
    QList<HistoryEvent> events(const QUuid& serverId, const QDateTime& from, const QDateTime& to,
                               int limit = -1) const override
    {
        return store_.events(serverId, from, to, limit);
    }
    QList<Outage> outages(const QUuid& serverId, const QDateTime& from, const QDateTime& to) const override
    {
        return store_.outages(serverId, from, to);
    }

private:
    void followOutage(const QUuid& serverId, const UPSStatus& status, const QDateTime& now);
    void changedOutage(const Outage& outage);
    QDateTime timeIntoOutage(const Outage& outage) const;
    void recordFreshness(const QUuid& serverId, DataState state, const QString& reason);
    QString serverName(const QUuid& serverId) const;

    HistoryStore& store_;
    Clock& clock_;
    ModelContext& context_;
    QHash<QUuid, HistorySample> currentMinutes_;
    QList<HistorySample> pendingSamples_;
    QList<HistoryEvent> pendingEvents_;
    QHash<QPair<QUuid, qint64>, Outage> pendingOutages_;
    QHash<QUuid, Outage> openOutages_;
    QSet<QUuid> selfTests_;
    QHash<QUuid, std::chrono::milliseconds> outageBootStarts_; // each open outage's start, since boot
    QHash<QUuid, Outage> justEnded_;                           // told with the power-restored event that follows
    QSet<QUuid> outagesLookedUp_; // servers whose outage left open in the file was looked for
    QHash<QUuid, DataState> dataStates_;
    std::optional<std::chrono::milliseconds> lastFailureSaid_;
    std::optional<std::chrono::milliseconds> retryAt_; // a file that failed is not tried before
    std::chrono::milliseconds retryWait_{0};
    // New events go to the file within a second, not at the next minute: the window shows them,
    // and a crash does not lose them.
    QTimer eventFlush_;
};
