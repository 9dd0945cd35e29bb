#pragma once

#include "core/Error.h"
#include "services/HistorySamples.h"

#include <algorithm>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>

// A failed history operation; the description is SQLite's own text.
class HistoryError : public Error
{
public:
    explicit HistoryError(const QString& description, bool busy = false) : busy_(busy) { setDescription(description); }
    QString category() const override { return QStringLiteral("HistoryError"); }
    // Another connection holds the file's lock: the same work may succeed later.
    bool isBusy() const { return busy_; }

private:
    bool busy_ = false;
};

// One line of the event log. `serverId` is null for Orvik's own events; `serverName` is the name
// the server had then, so the line reads the same after the server is renamed or removed.
struct HistoryEvent
{
    enum class Kind {
        onBattery,
        powerRestored,
        lowBattery,
        replaceBattery,
        overload,
        forcedShutdown,
        connectionLost,
        connectionRestored,
        dataStale,
        dataFresh,
        ruleTriggered,
        orvikStarted,
        orvikStopped,
        selfTest,        // a battery self-test ran (or was skipped), and how it ended
        batteryReplaced, // the user recorded a new battery
    };
    QDateTime at;
    Kind kind = Kind::orvikStarted;
    QUuid serverId;
    QString serverName;
    QString detail;

    bool operator==(const HistoryEvent&) const = default;
};

// "onBattery", as stored and as the CSV says it; and back (nullopt for an unknown word).
QString eventKindKey(HistoryEvent::Kind kind);
std::optional<HistoryEvent::Kind> eventKindFromKey(const QString& key);
QList<HistoryEvent::Kind> allEventKinds();

// A power outage of one UPS: from the first status on battery to the first back on line power.
// `end` is absent while it lasts; `lastSeen` is the last status seen during it, where it ends
// when Orvik was not watching as the power came back.
struct Outage
{
    QUuid serverId;
    QDateTime start;
    std::optional<QDateTime> end;
    QDateTime lastSeen;
    std::optional<double> lowestCharge;
    std::optional<qint64> shortestRuntime;
    bool computerShutDown = false;
    bool test = false; // the spell a battery self-test caused, not a power failure

    // Never negative, whatever a file from before durations were measured on steady time holds.
    qint64 durationSeconds() const { return std::max<qint64>(0, start.secsTo(end.value_or(lastSeen))); }
    bool operator==(const Outage&) const = default;
};

// What one flush writes, in one transaction.
struct HistoryBatch
{
    QList<HistorySample> samples; // a span already stored is combined with, not replaced
    QList<HistoryEvent> events;
    QList<Outage> outages; // by server and start: replaces the stored one

    bool isEmpty() const { return samples.isEmpty() && events.isEmpty() && outages.isEmpty(); }
};

// An alert a channel has not taken yet. `message` is the alert's JSON.
struct QueuedAlert
{
    qint64 id = 0;
    QUuid channelId;
    QByteArray message;
    int attempts = 0;
    QDateTime nextAttempt; // invalid: at once
    QString lastError;
};

// History.sqlite, beside the store: per-minute samples for 7 days, hourly ones for 400 days, the
// event log and the outages for 400 days. Every method throws HistoryError.
class HistoryStore
{
public:
    static constexpr qint64 minuteRetentionSeconds = 7 * 86400;
    static constexpr qint64 retentionSeconds = 400 * 86400;
    static QString fileName() { return QStringLiteral("History.sqlite"); }
    // Where the history of the store at `storePath` lives: beside it.
    static QString pathBeside(const QString& storePath);

    // Opens (or creates) the file; a file that is not a history, or cannot be written, throws.
    explicit HistoryStore(const QString& path);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    QString path() const { return path_; }
    void write(const HistoryBatch& batch);

    // The stored spans (minutes and hours) of a server starting in [from, to), by start.
    QList<HistorySample> samples(const QUuid& serverId, qint64 from, qint64 to) const;
    // The same folded into spans of `seconds`, for a chart.
    QList<HistorySample> series(const QUuid& serverId, qint64 from, qint64 to, int seconds) const;
    // Events in [from, to), newest first, at most `limit` (all when negative); of one server, or
    // of every server and Orvik itself when `serverId` is null.
    QList<HistoryEvent> events(const QUuid& serverId, const QDateTime& from, const QDateTime& to, int limit = -1) const;
    // Outages overlapping [from, to), oldest first; of every server when `serverId` is null.
    QList<Outage> outages(const QUuid& serverId, const QDateTime& from, const QDateTime& to) const;
    // The outage of a server that has no end yet.
    std::optional<Outage> openOutage(const QUuid& serverId) const;

    // Minutes older than 7 days become hours (combined with any hour already there); anything
    // older than 400 days goes. In steps that each hold the file briefly, whatever its size: one
    // server's spans, then the events and outages. The servers with spans are found one after
    // another along the primary key (the first one after a null id).
    std::optional<QUuid> nextSampledServer(const QUuid& after) const;
    void rollUpAndPrune(const QUuid& serverId, const QDateTime& now);
    void pruneEvents(const QDateTime& now);
    // All the steps at once.
    void rollUpAndPrune(const QDateTime& now);

    // The alerts channels have not taken: queued, read back oldest first, deferred after a failed
    // try, removed once delivered (or dropped by the channel's bound).
    qint64 queueAlert(const QUuid& channelId, const QByteArray& message, const QDateTime& at);
    QList<QueuedAlert> queuedAlerts() const;
    void deferAlert(qint64 id, int attempts, const QDateTime& next, const QString& error);
    void removeAlerts(const QList<qint64>& ids);

private:
    // The tables, made once the file can be written to: a file another program holds locked at
    // start is opened all the same, and the first write after the lock goes makes them.
    void ensureSchema();
    bool schemaReady_ = false;
    std::optional<QVariant> nextKey(const QString& column, const QString& where, const QVariantList& whereValues,
                                    const QVariant& after) const;

    QString connectionName_;
    QString path_;
};
